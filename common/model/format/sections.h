// Every section's stored form. Include this before defining an `io`, which has to see all the Layout functions.
#pragma once

#include "common/model/format/feeding.h"
#include "common/model/format/finishing.h"
#include "common/model/format/fixed.h"
#include "common/model/format/rendering.h"
#include "common/model/format/tables.h"

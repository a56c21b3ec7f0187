// Every section's stored form. Include this before defining an `io`, which has to see all the Layout functions.
#pragma once

#include "common/model_format/feeding.h"
#include "common/model_format/finishing.h"
#include "common/model_format/fixed.h"
#include "common/model_format/rendering.h"
#include "common/model_format/tables.h"

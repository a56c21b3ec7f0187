// Everything the model library can be asked, and the records in which it answers.
//
// Each record lists in `kQuestions` the infos and modes that it answers, so that the queries of model_query.h need
// only its type. Fields called `unused` are padding; `reserved` ones are copied from the data file but read by nobody.
#pragma once

#include "common/model/info/basics.h"
#include "common/model/info/dependencies.h"
#include "common/model/info/finishing.h"
#include "common/model/info/jobs.h"
#include "common/model/info/layouts.h"
#include "common/model/info/options.h"
#include "common/model/info/papers.h"
#include "common/model/info/product.h"
#include "common/model/info/rendering.h"
#include "common/model/info/sources.h"

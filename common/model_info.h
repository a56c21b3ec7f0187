// Everything the model library can be asked, and the records in which it answers.
//
// Each record lists in `kQuestions` the infos and modes that it answers, so that the queries of model_query.h need
// only its type. Fields called `unused` are padding; `reserved` ones are copied from the data file but read by nobody.
#pragma once

#include "common/model_info/basics.h"
#include "common/model_info/dependencies.h"
#include "common/model_info/finishing.h"
#include "common/model_info/jobs.h"
#include "common/model_info/layouts.h"
#include "common/model_info/options.h"
#include "common/model_info/papers.h"
#include "common/model_info/product.h"
#include "common/model_info/rendering.h"
#include "common/model_info/sources.h"

// ./kt show JOB.prn [--pages DIR]
#pragma once

#include "host/show/job.h"
#include "host/system/arguments.h"

namespace kt::host {

void RunShow(Arguments& arguments);

/// Writes the raster pages as page-001.png and so on, in place of those of an earlier job, and says so. `folder` is
/// a Linux path.
void WritePages(const Job& job, const std::wstring& folder);

} // namespace kt::host

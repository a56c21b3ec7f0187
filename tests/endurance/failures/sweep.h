// Prints one job again and again, and has another call of Windows fail each time.
#pragma once

#include "host/system/failure_sweep.h"
#include "tests/endurance/small_jobs.h"

namespace kt::test {

/// Makes one run for each call that `sweep` fails in the job, in the application and in a despool program. Each must
/// print the whole job or tell the application (or end the despool program with a failure) that it has not, and must
/// leave no file behind.
///
/// Where a job makes hundreds of such calls, a short run fails only every `every`-th, from the first on.
/// KT_SWEEP_EVERY=1 in the environment fails each of them all the same.
void FailEachCallInTurn(host::FailureSweep& sweep, JobKind kind, int every = 1);

} // namespace kt::test

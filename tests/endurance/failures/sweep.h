// Prints one job again and again, and has another call of Windows fail each time.
#pragma once

#include "tests/endurance/small_jobs.h"

namespace kt::test {

/// A redirected function asks this at every call. True for the one call of a run that is to fail, which a failed check
/// then names by `what`.
bool IsTurnToFail(std::wstring_view what);

/// Makes one run for each call of `IsTurnToFail` in the job. Each must print the whole job or tell the application that
/// it has not, and must leave no file behind.
///
/// Where a job makes hundreds of such calls, a short run fails only every `every`-th, from the first on.
/// KT_SWEEP_EVERY=1 in the environment fails each of them all the same.
void FailEachCallInTurn(JobKind kind, int every = 1);

} // namespace kt::test

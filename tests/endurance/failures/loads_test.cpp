// No job is lost in silence when a library cannot be loaded, or lacks an export.
#include "tests/endurance/failures/sweep.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("whichever library fails to load, the job is whole or reported")
{
    host::FailureSweep sweep(host::FailingCalls::FirstLoads);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(sweep, kind);
    for (const JobKind kind : kOtherJobKinds)
        FailEachCallInTurn(sweep, kind);
}

TEST_CASE("whichever export of a companion library is missing, the job is whole or reported")
{
    host::FailureSweep sweep(host::FailingCalls::CompanionExports);
    for (const JobKind kind : {JobKind::Raster, JobKind::Colour, JobKind::FourUpToFile, JobKind::Despooled})
        FailEachCallInTurn(sweep, kind);
}

TEST_CASE("whichever library fails to load again, the job is whole or reported")
{
    // Each job loads the model library again for nearly every question that it puts, some 170 times.
    host::FailureSweep sweep(host::FailingCalls::LoadsAgain);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(sweep, kind, 7);
    for (const JobKind kind : kOtherJobKinds)
        FailEachCallInTurn(sweep, kind, 7);
}

} // namespace kt::test

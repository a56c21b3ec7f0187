// No job is lost in silence when the spooler or the disk refuses a write.
#include "tests/endurance/failures/sweep.h"

#include <doctest.h>

namespace kt::test {

TEST_CASE("whichever WritePrinter fails, the job is whole or reported")
{
    host::FailureSweep sweep(host::FailingCalls::PrinterWrites);
    for (const JobKind kind : kJobKinds)
        FailEachCallInTurn(sweep, kind);
    for (const JobKind kind : kOtherJobKinds)
        FailEachCallInTurn(sweep, kind);
}

TEST_CASE("whichever write to a job file fails, the job is whole or reported")
{
    // Recorded jobs write the files: pages, their index and fonts, the slot of a job to a file, the information
    // for the despool program.
    host::FailureSweep sweep(host::FailingCalls::FileWrites);
    for (const JobKind kind : {JobKind::FourUp, JobKind::FourUpToFile, JobKind::Despooled})
        FailEachCallInTurn(sweep, kind);
}

} // namespace kt::test

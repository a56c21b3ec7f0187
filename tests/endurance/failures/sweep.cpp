#include "tests/endurance/failures/sweep.h"

#include "host/system/error.h"

#include <doctest.h>

#include <cstdlib>

namespace kt::test {
namespace {

/// All that decides what comes out on paper. The PJL lines hold the time of day.
std::string Contents(const PrintedJob& job)
{
    std::string contents;
    for (const host::JobItem& item : job.items)
        if (!std::holds_alternative<host::PjlLine>(item.content)) contents += host::Describe(item) + '\n';
    for (const host::JobPage& page : job.pages)
        contents += AsText(page.image);
    return contents;
}

/// Nothing when the application is told of a failure.
std::optional<std::string> PrintWithFailure(host::FailureSweep& sweep, const SmallJob& job, int failingCall)
{
    sweep.BeginRun(failingCall);
    try {
        return Contents(job.Print());
    } catch (const host::Error&) {
        return std::nullopt;
    }
}

} // namespace

void FailEachCallInTurn(host::FailureSweep& sweep, JobKind kind, int every)
{
    if (const char* chosen = std::getenv("KT_SWEEP_EVERY")) every = std::atoi(chosen);
    REQUIRE(every > 0);
    const SmallJob job(kind);
    const std::string whole = PrintWithFailure(sweep, job, 0).value();

    int call = 1;
    for (;; call += every) {
        const std::optional<std::string> printed = PrintWithFailure(sweep, job, call);
        const std::string failed = sweep.Failed();
        INFO(NameOf(kind), " job, call ", call, ": ", failed);
        CHECK((!printed || *printed == whole));
        REQUIRE(LeftJobFiles() == "");
        if (failed.empty()) {
            // The job has no call left to fail, and the failures before have done no lasting harm.
            CHECK(printed.has_value());
            break;
        }
    }
    CHECK(call > 1);
}

} // namespace kt::test

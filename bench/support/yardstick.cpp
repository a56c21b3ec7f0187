#include "bench/support/yardstick.h"

#include "common/base/byte_writer.h"
#include "common/base/format.h"
#include "common/system/files.h"
#include "host/system/error.h"
#include "host/system/unix.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace kt::bench {
namespace {

struct Encoded {
    double milliseconds;
    size_t size;
};

// Starting a Linux program from Wine takes tens of milliseconds, and how many varies from start to start, so the
// encoder is timed where it runs: a shell reads the clock around each run and leaves the nanoseconds in a file.
constexpr wchar_t kTimedRuns[] =
    LR"(times=$1 runs=$2; shift 2; while [ "$runs" -gt 0 ]; do start=$(date +%s%N); "$@" || exit 1; )"
    LR"(echo $(($(date +%s%N) - start)) >>"$times"; runs=$((runs - 1)); done)";

Encoded Encode(std::vector<std::wstring> command, const host::PageImage& page, int runs)
{
    const host::TemporaryFile input, output, times;
    const std::string header = Format("P4\n%d %d\n", page.width, page.height);
    ReplaceWholeFile(input.Path(), ByteWriter().Append(TextBytes(header)).Append(page.bits).Span());
    command.insert(command.begin(), {L"sh", L"-c", kTimedRuns, L"sh", host::UnixPath(times.Path()), std::to_wstring(runs)});
    command.insert(command.end(), {host::UnixPath(input.Path()), host::UnixPath(output.Path())});
    if (host::RunUnixProgram(command) != 0) throw host::Error("the reference encoder failed");

    double best = HUGE_VAL;
    std::istringstream lines(std::string(AsText(ReadWholeFile(times.Path()).value_or(Bytes()))));
    for (long long nanoseconds; lines >> nanoseconds;)
        best = std::min(best, nanoseconds / 1e6);
    if (best == HUGE_VAL) throw host::Error("the reference encoder was not timed");
    return {best, ReadWholeFile(output.Path()).value().size()};
}

} // namespace

double ReferenceEncoderMilliseconds(const host::PageImage& page)
{
    const host::PageImage dot{1, 1, {0}};
    return Encode({L"pbmtojbg85"}, page, kReferenceRuns).milliseconds -
           Encode({L"pbmtojbg85"}, dot, kReferenceRuns).milliseconds;
}

size_t ReferenceEncoderSize(const host::PageImage& page)
{
    return Encode({L"pbmtojbg", L"-q", L"-s", L"128", L"-m", L"0", L"-p", L"8", L"-o", L"0"}, page, 1).size;
}

} // namespace kt::bench

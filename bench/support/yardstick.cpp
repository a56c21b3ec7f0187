#include "bench/support/yardstick.h"

#include "bench/support/goals.h"
#include "common/base/byte_writer.h"
#include "common/base/format.h"
#include "common/system/files.h"
#include "host/system/error.h"
#include "host/system/unix.h"

namespace kt::bench {
namespace {

struct Encoded {
    double milliseconds;
    size_t size;
};

Encoded Encode(std::vector<std::wstring> command, const host::PageImage& page, int runs)
{
    const host::TemporaryFile input, output;
    const std::string header = Format("P4\n%d %d\n", page.width, page.height);
    ReplaceWholeFile(input.Path(), ByteWriter().Append(TextBytes(header)).Append(page.bits).Span());
    command.insert(command.end(), {host::UnixPath(input.Path()), host::UnixPath(output.Path())});
    const double milliseconds = BestMilliseconds(runs, [&] {
        if (host::RunUnixProgram(command) != 0) throw host::Error("the reference encoder failed");
    });
    return {milliseconds, ReadWholeFile(output.Path()).value().size()};
}

} // namespace

double ReferenceEncoderMilliseconds(const host::PageImage& page)
{
    const host::PageImage dot{1, 1, {0}};
    return Encode({L"pbmtojbg85"}, page, 3).milliseconds - Encode({L"pbmtojbg85"}, dot, 3).milliseconds;
}

size_t ReferenceEncoderSize(const host::PageImage& page)
{
    return Encode({L"pbmtojbg", L"-q", L"-s", L"128", L"-m", L"0", L"-p", L"8", L"-o", L"0"}, page, 1).size;
}

} // namespace kt::bench

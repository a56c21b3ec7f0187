// DrvEscape: what applications and our own libraries ask of a printer DC besides drawing.
#include "common/base/byte_reader.h"
#include "common/interfaces/escapes.h"
#include "pclscript/job/recording.h"
#include "pclscript/render/hook_guard.h"

#include <algorithm>

namespace kt::render {
namespace {

constexpr uint32_t kMaxCopies = 999;

using Output = std::span<uint8_t>;

/// Stores the answer if the caller left room for all of it.
bool Answer(Output output, const auto& answer)
{
    if (output.size() < sizeof answer) return false;
    std::ranges::copy(BytesOf(answer), output.begin());
    return true;
}

int SetCopyCount(PDEV& pdev, ByteReader input, Output output)
{
    const uint32_t wanted = input.U32();
    if (!input.Ok()) return SP_ERROR;
    const uint32_t copies = std::clamp(wanted, 1u, kMaxCopies);
    pdev.devmode.dmCopies = static_cast<short>(copies);
    Answer(output, copies);
    return TRUE;
}

int GetDevmode(PDEV& pdev, ByteReader, Output output)
{
    return Answer(output, pdev.devmode);
}

int GetJobState(PDEV& pdev, ByteReader, Output output)
{
    const bool started = Has(pdev.jobFlags, JobState::DocStarted);
    RuntimeFlags state{};
    Set(state, RuntimeFlags::JobStarted, started);
    Set(state, RuntimeFlags::PagesPrinted, started && pdev.document.pageCount > 0);
    Set(state, RuntimeFlags::EmfMode, pdev.outputMode == OutputMode::EmfRecord);
    Answer(output, state);
    return TRUE;
}

int Abort(PDEV& pdev, ByteReader, Output)
{
    AbortJob(pdev);
    return TRUE;
}

int CompleteOutputFile(PDEV& pdev, ByteReader input, Output output)
{
    if (input.AtEnd() && output.empty()) MoveOutputFile(pdev);
    return TRUE;
}

int SetOutputName(PDEV& pdev, ByteReader input, Output)
{
    std::wstring& name = pdev.document.outputName;
    name.clear();
    while (const wchar_t character = input.U16())
        name += character;
    return TRUE;
}

struct EscapeHandler {
    ULONG code;
    int (*run)(PDEV&, ByteReader input, Output output);
};

constexpr EscapeHandler kEscapes[] = {
    {SETCOPYCOUNT, SetCopyCount},
    {Raw(DriverEscape::GetDevmode), GetDevmode},
    {Raw(DriverEscape::GetJobState), GetJobState},
    {Raw(DriverEscape::AbortJob), Abort},
    {Raw(DriverEscape::CompleteOutputFile), CompleteOutputFile},
    {Raw(DriverEscape::SetOutputName), SetOutputName},
};

const EscapeHandler* FindEscape(ULONG code)
{
    const EscapeHandler* found = std::ranges::find(kEscapes, code, &EscapeHandler::code);
    return found == std::end(kEscapes) ? nullptr : found;
}

ULONG QueryEscapeSupport(ULONG code)
{
    if (code == SETCOPYCOUNT) return kMaxCopies;
    return code == QUERYESCSUPPORT || FindEscape(code);
}

} // namespace
} // namespace kt::render

using namespace kt;
using namespace kt::render;

ULONG APIENTRY DrvEscape(SURFOBJ* surface, ULONG code, ULONG inSize, PVOID in, ULONG outSize, PVOID out)
{
    ByteReader input(in, in ? inSize : 0);
    if (code == QUERYESCSUPPORT) return QueryEscapeSupport(input.U16());

    const EscapeHandler* escape = FindEscape(code);
    if (!escape) return 0;
    const Output output(static_cast<uint8_t*>(out), out ? outSize : 0);
    return RunHook(PdevOf(surface), [&](PDEV& pdev) { return escape->run(pdev, input, output); });
}

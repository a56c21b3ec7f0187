// KTPROMPT.EXE <name of a shared block>: shows a job's prompt, or runs its pre-print check, on the user's desktop.
// The exit code is 0 when the block holds the outcome, be it the user's Cancel.
#include "common/base/byte_reader.h"
#include "common/base/guard.h"
#include "common/base/strings.h"
#include "common/interfaces/print_time_api.h"
#include "common/interfaces/sheets_api.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/spooler.h"

#include <cstdlib>

namespace kt {
namespace {

using Block = std::span<uint8_t>;

/// The printer, and those of its driver's files that a block names.
struct Driver {
    /// Another process can make a block too, so it only chooses among the files of the driver's own folder.
    Driver(const std::wstring& printerName, const auto& header)
        : printer(printerName.empty() ? nullptr : OpenPrinterNamed(printerName)),
          data(ReadModelData(OwnFile(FieldText(header.dataFile)))),
          library(LoadSiblingModule(ThisModule(), FileNameOf(FieldText(header.interfaceLibrary))))
    {}

    static std::wstring OwnFile(std::wstring_view path)
    {
        return JoinPath(FolderOf(ModulePath(ThisModule())), FileNameOf(path));
    }

    bool IsLoaded() const { return printer && data && library; }

    /// A library that lacks the export has nothing to ask, and the job prints.
    template <class Function>
    bool Ask(const char* name, auto*... records) const
    {
        auto* ask = FindExport<Function>(library, name);
        return !ask || ask(printer.get(), data.get(), records...);
    }

    PrinterHandle printer;
    ModelImage data;
    Library library;
};

void WriteAt(Block block, size_t offset, ByteSpan bytes)
{
    std::ranges::copy(bytes, block.subspan(offset).begin());
}

bool ShowPrompt(const Driver& driver, PromptKind kind, PromptRecords& records)
{
    switch (kind) {
    case PromptKind::Spool:
        return driver.Ask<decltype(uiInputJobSpoolUserPwdInfo)>("uiInputJobSpoolUserPwdInfo", &records.spool);
    case PromptKind::Department:
        return driver.Ask<decltype(uiInputDeptCodeInfo)>("uiInputDeptCodeInfo", &records.department);
    default:
        return driver.Ask<decltype(uiInputJobSpoolExt)>("uiInputJobSpoolExt", &records.spool, &records.names,
                                                        &records.department);
    }
}

bool AnswerPrompt(Block block)
{
    ByteReader reader(block);
    auto header = reader.Read<JOB_PROMPT_BLOCK>();
    PromptRecords records;
    const Block carried = records.Carried(header.kind);
    std::ranges::copy(reader.Span(carried.size()), carried.begin());
    if (!reader.Ok() || carried.empty()) return false;

    const Driver driver(ToWide(reader.At(header.printerNameOffset).TerminatedText()), header);
    if (!driver.IsLoaded()) return false;
    header.answered = ShowPrompt(driver, header.kind, records);
    WriteAt(block, sizeof header, carried);
    WriteAt(block, 0, BytesOf(header));
    return true;
}

std::wstring ReadWideText(ByteReader& reader, uint32_t size)
{
    const auto characters = reader.Take(size).ReadArray<wchar_t>(size / sizeof(wchar_t));
    return {characters.begin(), std::ranges::find(characters, L'\0')};
}

bool AnswerCheck(Block block)
{
    ByteReader reader(block);
    auto header = reader.Read<PRECHECK_BLOCK>();
    const std::wstring printerName = ReadWideText(reader, header.printerNameSize);
    const std::wstring portName = ReadWideText(reader, header.portNameSize);
    const size_t settingsOffset = reader.Position();
    auto dm = reader.Read<DRIVER_DEVMODE>();
    if (!reader.Ok()) return false;

    // A check that cannot be made lets the job print.
    const Driver driver(printerName, header);
    auto* check = FindExport<decltype(uiCheckPriorPrint)>(driver.library, "uiCheckPriorPrint");
    header.print =
        !driver.IsLoaded() || !check || !AsOwnDevmode(&dm) ||
        check(driver.printer.get(), nullptr, portName.c_str(), &dm, &dm, driver.data.get(), PriorCheck::Everything);
    WriteAt(block, settingsOffset, BytesOf(dm));
    WriteAt(block, 0, BytesOf(header));
    return true;
}

/// A block that the spooler has made lies in the services' session, which is the global one.
KernelHandle OpenBlock(const std::wstring& name)
{
    const HANDLE global = OpenFileMappingW(FILE_MAP_WRITE, FALSE, (L"Global\\" + name).c_str());
    return KernelHandle(global ? global : OpenFileMappingW(FILE_MAP_WRITE, FALSE, name.c_str()));
}

bool Answer(const std::wstring& blockName)
{
    const KernelHandle section = OpenBlock(blockName);
    const MappedView view(section ? MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, 0) : nullptr);
    MEMORY_BASIC_INFORMATION memory;
    if (!view || !VirtualQuery(view.get(), &memory, sizeof memory)) return false;

    const Block block(static_cast<uint8_t*>(view.get()), memory.RegionSize);
    switch (ByteReader(block).U32()) {
    case JOB_PROMPT_BLOCK::kMagic: return AnswerPrompt(block);
    case PRECHECK_BLOCK::kMagic: return AnswerCheck(block);
    default: return false;
    }
}

} // namespace
} // namespace kt

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int)
{
    return kt::Guarded(false, [&] { return kt::Answer(arguments); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

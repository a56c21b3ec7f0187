/*
 * Asks the user about a job through a separate prompt program and carries the answers back into
 * the PDEV's devmode. Each request is laid out in a shared block named after the spooler job; the
 * program gets that name as its argument, and the block is read again once the process has ended.
 * RunJobInfoPrompts collects box, password, names and department code. CheckBeforePrint has the
 * settings checked, by the program or, where that is not usable, by the interface library in this
 * process. Both answer whether to go on.
 */
#include "pclscript/job/prompts.h"

#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/format.h"
#include "common/interfaces/job_prompts.h"
#include "common/interfaces/print_time_api.h"
#include "common/settings/devmode_copy.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/printer.h"
#include "common/system/spooler.h"
#include "pclscript/job/print_error.h"
#include "pclscript/job/programs.h"
#include "pclscript/job/shared_block.h"
#include "pclscript/render/pdev.h"

namespace kt::render {
namespace {

// The prompt program

/// A job that is being recorded comes through here again when it is played back, and is asked about then.
bool IsBeingRecorded(const PDEV& pdev)
{
    return Has(pdev.devmode.pdJobFlags, JobFlags::NeedsComposition) && !IsPlayBack(pdev);
}

std::wstring BuildPromptProgramPath()
{
    return JoinPath(FolderOf(ModulePath(ThisModule())), kPromptProgram);
}

std::wstring PrinterName(const PDEV& pdev)
{
    const auto printer = GetPrinterInfo<PRINTER_INFO_2W>(pdev.printer);
    return std::wstring(printer ? TextOrEmpty<wchar_t>(printer->pPrinterName) : L"");
}

/// Tells the program where the driver's files are. False when either path is unknown.
bool NameDriverFiles(const PDEV& pdev, auto& block)
{
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(pdev.printer);
    const HMODULE library = pdev.modules.interfaceModule.get();
    if (driver) SetField(block.dataFile, TextOrEmpty<wchar_t>(driver->pDataFile));
    if (library) SetField(block.interfaceLibrary, ModulePath(library));
    // Each field is filled only if its source is known, so an empty first character tells that a
    // path is missing.
    return *block.dataFile && *block.interfaceLibrary;
}

/// Waits for as long as the user takes. False when the program broke down, which must not pass for the user's No.
bool EndsWell(const KernelHandle& process)
{
    DWORD status = EXIT_FAILURE;
    // A failed wait or an unreadable exit code counts as a breakdown too.
    return WaitForSingleObject(process.get(), INFINITE) == WAIT_OBJECT_0 &&
           GetExitCodeProcess(process.get(), &status) && status == EXIT_SUCCESS;
}

bool FailJob(PDEV& pdev, DWORD error)
{
    // The message comes first; the answer of AbortJob then becomes the answer of the prompt that
    // failed.
    ShowPrintError(pdev, error);
    return AbortJob(pdev);
}

// The prompts

PromptKind SelectJobInfoPrompts(const PDEV& pdev)
{
    PromptKind kinds = PromptKind::None;
    if (!Has(pdev.jobFlags, JobState::DocStarted) || IsBeingRecorded(pdev)) return kinds;

    Set(kinds, PromptKind::Spool, Has(pdev.jobFlags, JobState::JobPrompt));
    // RunJobInfoPrompts has no separate prompt for the names. This flag matters by making the set
    // non-empty, which brings up the combined prompt on devices that have one.
    Set(kinds, PromptKind::Names, HasAny(pdev.devmode.pdJobInfoFlags, kAskForNames));
    Set(kinds, PromptKind::Department, Has(pdev.devmode.pdDeptFlags, DeptFlags::Counter));
    const bool combined = kinds != PromptKind::None && Has(pdev.deviceOptions, DeviceOptions::CombinedPrompt);
    return combined ? PromptKind::Combined : kinds;
}

PromptRecords DescribeJob(const PDEV& pdev)
{
    const DRIVER_DEVMODE& dm = pdev.devmode;
    PromptRecords records{{.jobType = dm.pdJobType}, {.flags = dm.pdJobInfoFlags}, {.flags = dm.pdDeptFlags}};
    Set(records.spool.flags, JobTypeFlags::AskAtPrintTime, Has(pdev.jobFlags, JobState::JobPrompt));
    // Relies on the order of JobType: the types from Proof to Private are the ones whose box and
    // password are offered for editing.
    if (dm.pdJobType >= JobType::Proof && dm.pdJobType <= JobType::Private) {
        SetField(records.spool.box, FieldText(BoxOf(dm, dm.pdJobType)));
        SetField(records.spool.password, FieldText(dm.pdPassword));
    }
    SetField(records.names.jobName, FieldText(dm.pdJobName));
    SetField(records.names.userName, FieldText(dm.pdJobUserName));
    SetField(records.department.deptCode, FieldText(dm.pdDeptCode));
    return records;
}

/// Takes what the prompt of `kind` asked for. The box is the one of the job type that the prompt answered for. The
/// combined prompt is the only place where the user types the job's names, so they are taken from it as well.
void TakeAnswers(const PromptRecords& records, PromptKind kind, DRIVER_DEVMODE& dm)
{
    // Fields that this prompt did not ask for stay untouched in the devmode, as their records
    // merely hold the old values.
    const bool combined = kind == PromptKind::Combined;
    if (combined || kind == PromptKind::Spool) {
        SetField(BoxOf(dm, records.spool.jobType), FieldText(records.spool.box));
        SetField(dm.pdPassword, FieldText(records.spool.password));
    }
    if (combined) {
        SetField(dm.pdJobName, FieldText(records.names.jobName));
        SetField(dm.pdJobUserName, FieldText(records.names.userName));
    }
    if (combined || kind == PromptKind::Department) SetField(dm.pdDeptCode, FieldText(records.department.deptCode));
}

Bytes BuildPromptBlock(const PDEV& pdev, PromptKind kind, ByteSpan records)
{
    // The program gets the name as ANSI text with its terminator. An empty name adds no bytes at
    // all, and its offset then equals the block's size.
    std::string printer = ToAnsi(PrinterName(pdev));
    if (!printer.empty()) printer += '\0';

    // The layout is header, records, name. With 40 bytes of records, the name starts 40 bytes
    // behind the header.
    JOB_PROMPT_BLOCK header{.kind = kind, .printerNameOffset = sizeof header + records.size()};
    header.size = header.printerNameOffset + printer.size();
    // The result is not used: unlike the check before printing, this prompt runs even when a path
    // is unknown.
    NameDriverFiles(pdev, header);
    return ByteWriter().Write(header).Append(records).Append(TextBytes(printer)).Release();
}

bool RunJobInfoHelper(PDEV& pdev, PromptKind kind)
{
    PromptRecords records = DescribeJob(pdev);
    // A view into `records`, not a copy. The answers are later written through it, and TakeAnswers
    // finds them in `records`.
    const std::span<uint8_t> carried = records.Carried(kind);
    const std::wstring name = Format(JOB_PROMPT_BLOCK::kNamePattern, pdev.document.spoolerJobId);
    // The block must stay open until the answers have been read, so it lives to the end of the
    // function.
    const auto block = SharedBlock::Create(name, BuildPromptBlock(pdev, kind, carried));
    if (!block) return FailJob(pdev, GetLastError());

    // The dialog must show even when the application was started hidden.
    const STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOW};
    const KernelHandle program = StartProgram(BuildPromptProgramPath(), name, startup, CREATE_NEW_CONSOLE);
    if (!program) return FailJob(pdev, GetLastError());
    const bool endedWell = EndsWell(program);

    ByteReader answer(block->Contents());
    // Unanswered after a proper end is the user's No and returns false without a message.
    // Unanswered after a breakdown is reported and aborts the job. An answer that was given counts
    // even if the program failed afterwards.
    if (!answer.Read<JOB_PROMPT_BLOCK>().answered) return !endedWell && FailJob(pdev, ERROR_PROCESS_ABORTED);
    std::ranges::copy(answer.Span(carried.size()), carried.begin());
    TakeAnswers(records, kind, pdev.devmode);
    return true;
}

// The check before printing

/// With its terminator.
std::span<const wchar_t> WholeText(const std::wstring& text)
{
    return {text.c_str(), text.size() + 1};
}

/// Whether to print. Nothing when the prompt program is not usable.
std::optional<bool> RunPrecheckProcess(PDEV& pdev, const std::wstring& printerName, const std::wstring& portName)
{
    const auto printer = WholeText(printerName);
    const auto port = WholeText(portName);
    // Sizes are in bytes and include the terminator: a name of 5 characters takes 12.
    PRECHECK_BLOCK header{.printerNameSize = printer.size_bytes(), .portNameSize = port.size_bytes()};
    const std::wstring path = BuildPromptProgramPath();
    // Each of these leads to the check in this process instead. Without a printer name, the
    // program could not tell which printer is meant.
    if (printerName.empty() || !FileExists(path) || !NameDriverFiles(pdev, header)) return std::nullopt;

    const std::wstring name = Format(PRECHECK_BLOCK::kNamePattern, pdev.document.spoolerJobId);
    const auto block = SharedBlock::Create(
        name, ByteWriter().Write(header).WriteArray(printer).WriteArray(port).Write(pdev.devmode).Span());
    const KernelHandle program = block ? StartProgram(path, name) : nullptr;
    // From here on the program was thought usable, so a failure to start it lets the job print
    // unchecked instead of losing it.
    if (!program) return true;
    const bool endedWell = EndsWell(program);

    ByteReader answer(block->Contents());
    if (!answer.Read<PRECHECK_BLOCK>().print) return !endedWell && FailJob(pdev, ERROR_PROCESS_ABORTED);
    // The texts are skipped by the sizes sent, so the order must remain the one written above:
    // header, printer, port, devmode.
    answer.Skip(printer.size_bytes() + port.size_bytes());
    auto settings = answer.Read<DRIVER_DEVMODE>();
    // The devmode comes back from another process, so its texts are terminated before anything
    // reads them. If AsOwnDevmode then does not accept it, the job prints with its old settings.
    TerminateTexts(settings);
    if (AsOwnDevmode(&settings)) pdev.devmode = settings;
    return true;
}

bool CheckInThisProcess(PDEV& pdev, const std::wstring& portName)
{
    auto* check = FindExport<decltype(uiCheckPriorPrint)>(pdev.modules.interfaceModule, "uiCheckPriorPrint");
    // An interface library without this export has no objection to the job. The devmode is both
    // input and output, so the check may change it in place.
    return !check || check(pdev.printer, nullptr, portName.c_str(), &pdev.devmode, &pdev.devmode,
                           pdev.modules.modelData.get(), PriorCheck::Everything);
}

void FetchDeptCode(PDEV& pdev)
{
    auto* getDeptCode = FindExport<decltype(uiGetDeptCode)>(pdev.modules.interfaceModule, "uiGetDeptCode");
    const MODEL_BINDING binding = pdev.modules.Binding();
    // Skipped when the library lacks the export or no model module is bound.
    if (getDeptCode && binding.module) getDeptCode(&binding, &pdev.devmode);
}

} // namespace

bool RunJobInfoPrompts(PDEV& pdev)
{
    const PromptKind wanted = SelectJobInfoPrompts(pdev);
    for (const PromptKind kind : {PromptKind::Spool, PromptKind::Department, PromptKind::Combined}) {
        // The first prompt that fails or is refused ends the round, and the later ones are not
        // shown.
        if (Has(wanted, kind) && !RunJobInfoHelper(pdev, kind)) return false;
    }
    return true;
}

bool CheckBeforePrint(PDEV& pdev)
{
    if (pdev.document.printToFile || IsBeingRecorded(pdev) || !pdev.modules.interfaceModule) return true;
    // Fetched before the port is looked at, so the department code is filled in even for a job
    // that wants no check.
    FetchDeptCode(pdev);
    const std::wstring portName = WantsPreCheck(pdev.devmode) ? GetPrinterPortName(pdev.printer) : L"";
    // Empty either because no check is wanted or because the port is unknown; the job prints in
    // both cases.
    if (portName.empty()) return true;

    const DRIVER_DEVMODE& dm = pdev.devmode;
    // A copy, because `dm` refers to the live devmode, which the check may overwrite. Comparing
    // the two afterwards shows whether the user switched the colour mode, and only then is an
    // override noted.
    const ColorMode colorMode = dm.pdColorMode;
    const auto answer = RunPrecheckProcess(pdev, PrinterName(pdev), portName);
    const bool print = answer ? *answer : CheckInThisProcess(pdev, portName);
    if (dm.pdColorMode != colorMode)
        pdev.document.colorOverride = ColorOverride{dm.dmICMMethod, dm.pdColorMode, dm.pdColorFlag302};
    return print;
}

} // namespace kt::render

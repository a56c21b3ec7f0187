/*
 * Prints metafiles, or the sample document, through the installed driver and collects the job from
 * the file that serves as the printer's port. `RunPrint` reads the request, prepares the printer,
 * settles the settings, prints a page for each file and copies the finished job to its
 * destination. The port file is complete only when the despoolers are done, so `PrintDocument`
 * waits for them before the job is read. Without a destination the job goes to the output folder
 * and its pages are written there too.
 */
#include "host/print/print_command.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/spooler.h"
#include "host/dc/despoolers.h"
#include "host/dc/printer_dc.h"
#include "host/print/sample_document.h"
#include "host/print/settings.h"
#include "host/show/show_command.h"
#include "host/system/console.h"
#include "host/system/install.h"

#include <cstring>

namespace kt::host {
namespace {

constexpr wchar_t kDriverName[] = L"KT Printer Driver";
constexpr wchar_t kPort[] = L"C:\\kt-printer.prn";
constexpr wchar_t kOutputFolder[] = L"out";

// The options keep the order of the command line, because a later one may overrule an earlier one.
struct Request {
    std::vector<std::wstring> options;
    std::vector<std::wstring> files;
    std::wstring title;
    std::wstring destination;
};

// `-n 3` is stored as the option `copies=3`, so it passes the same checks and takes its turn among
// the other options.
Request ReadRequest(Arguments& arguments)
{
    Request request;
    while (!arguments.AtEnd()) {
        if (arguments.Accept(L"-o"))
            request.options.push_back(arguments.Value());
        else if (arguments.Accept(L"-n"))
            request.options.push_back(L"copies=" + arguments.Value());
        else if (arguments.Accept(L"-t"))
            request.title = arguments.Value();
        else if (arguments.Accept(L"--to"))
            request.destination = arguments.Value();
        else
            request.files.push_back(arguments.Operand());
    }
    if (request.title.empty())
        request.title = request.files.empty() ? L"Sample document" : FileNameOf(WindowsPath(request.files.front()));
    return request;
}

// Applies the options to the printer's defaults, lets the driver revise the result and warns of
// each option that did not survive. A warning does not stop the job.
DRIVER_DEVMODE SettingsFor(const Request& request)
{
    DRIVER_DEVMODE wanted = DefaultSettings(kPrinterName);
    for (const std::wstring& option : request.options)
        ApplyOption(wanted, option);
    const DRIVER_DEVMODE settings = ReviseSettings(kPrinterName, wanted);

    // An option that would still change something is one that the driver, or a later option, has overruled.
    for (const std::wstring& option : request.options) {
        DRIVER_DEVMODE again = settings;
        ApplyOption(again, option);
        // Applying an option marks its field even if the value stays the same, so the marks are
        // evened out and only values compared. After `number-up=2` and `poster=2x2` the mode is
        // Poster; applying the first again would make it Nup, so that one is reported.
        again.dmFields = settings.dmFields;
        if (std::memcmp(&again, &settings, sizeof settings) != 0)
            PrintProblem("warning: this printer does not take " + ToUtf8(option) + " with the other settings");
    }
    return settings;
}

/// `play` plays the file's metafile. Whatever is wrong is said of the file.
void PlayFile(const std::wstring& file, const std::function<void(HENHMETAFILE)>& play)
{
    const std::optional<Bytes> bytes = ReadWholeFile(WindowsPath(file));
    if (!bytes) throw SystemError("cannot read " + ToUtf8(file));
    try {
        play(MetafileFrom(*bytes).get());
    } catch (const Error& error) {
        throw Error(ToUtf8(file) + ": " + error.what());
    }
}

// Each metafile becomes one page. The document must be finished before the wait, which also
// reveals whether the playback failed.
void PrintDocument(const Request& request, const DRIVER_DEVMODE& settings)
{
    PrinterDc dc(kPrinterName, &settings);
    const auto play = [&](HENHMETAFILE page) { dc.PlayFitted(page); };
    const size_t count = request.files.empty() ? SamplePageCount() : request.files.size();
    dc.BeginDocument(request.title);
    for (size_t index = 0; index < count; ++index) {
        dc.BeginPage();
        if (request.files.empty())
            play(SamplePage(index).get());
        else
            PlayFile(request.files[index], play);
        dc.FinishPage();
        PrintLine(Format("page %u of %u", index + 1, count));
    }
    dc.FinishDocument();
    if (!WaitForDespoolers()) throw Error("the job could not be played back");
}

} // namespace

void PreparePrinter()
{
    // The build keeps the driver in a folder beside the one that holds this program.
    const std::wstring built = FolderOf(ModulePath(nullptr)) + L"..\\driver\\";
    InstallDriver(kDriverName, built, FindDataFile(built));
    if (!OpenPrinterNamed(kPrinterName)) InstallPrinter(kPrinterName, kDriverName, kPort);
}

void RunPrint(Arguments& arguments)
{
    const Request request = ReadRequest(arguments);
    const MessageBoxHandler messages(ReportMessage);
    PreparePrinter();
    // A file left by an earlier run would pass for this job; without it, a missing file means that
    // nothing was printed.
    DeleteFileW(kPort);
    // Runs on each way out of the function, including an exception.
    const ScopeExit emptied([] { DeleteFileW(kPort); });
    PrintDocument(request, SettingsFor(request));

    const std::optional<Bytes> job = ReadWholeFile(kPort);
    if (!job) throw Error("the driver has printed nothing");
    const bool toFolder = request.destination.empty();
    const std::wstring destination = toFolder ? std::wstring(kOutputFolder) + L"/job.prn" : request.destination;
    // The folder is created only for the default destination. A path given with `--to` must lead
    // to a folder that exists.
    if ((toFolder && !CreateFolders(WindowsPath(kOutputFolder))) || !ReplaceWholeFile(WindowsPath(destination), *job))
        throw SystemError("cannot write " + ToUtf8(destination));
    PrintLine(Format("wrote %s (%u bytes)", ToUtf8(destination), job->size()));
    // Comes last, so the job is already saved if it cannot be parsed.
    if (toFolder) WritePages(ParseJob(*job), kOutputFolder);
}

} // namespace kt::host

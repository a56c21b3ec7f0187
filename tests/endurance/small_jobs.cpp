/*
 * Prints two-page jobs through installed test printers and returns the bytes that came out
 * together with the job parsed from them. A job's kind picks a row of settings, and with it the
 * printer and whether the output goes to the port or to a file. The printers and the output path
 * are made once, at first use, and shared by all later jobs, so jobs must be printed one at a
 * time, and each clears away its output before the next. What the jobs leave on the disk is looked
 * up separately.
 */
#include "tests/endurance/small_jobs.h"

#include "common/interfaces/despool_request.h"
#include "common/jobs/job_files.h"
#include "common/system/files.h"
#include "common/system/user_folder.h"
#include "host/dc/despoolers.h"
#include "host/system/error.h"
#include "models/sample.h"
#include "tests/support/loaded_model.h"
#include "tests/support/paths.h"

namespace kt::test {
namespace {

struct Kind {
    const char* name;
    const wchar_t* option;
    const wchar_t* orientation;
    bool toFile = false;
    bool despooled = false;
};

// The raster job lies on its side, so that it needs the library that turns pages.
constexpr Kind kKinds[] = {{"raster", L"mode=raster", L"landscape=true"},
                           {"vector", L"mode=vector", L"landscape=false"},
                           {"4-up", L"number-up=4", L"landscape=false"},
                           {"colour", L"render=1", L"landscape=false"},
                           {"4-up to a file", L"number-up=4", L"landscape=false", true},
                           {"despooled", L"number-up=4", L"landscape=false", false, true}};

const Kind& Describe(JobKind kind)
{
    // The kind's value is the index, so the rows must stand in the order of JobKind: Despooled is
    // 5 and takes the sixth row.
    return kKinds[static_cast<size_t>(kind)];
}

InstalledPrinter& DespoolingPrinter()
{
    static InstalledPrinter printer(models::WriteModel(models::DespoolingModel()));
    return printer;
}

const InstalledPrinter& PrinterFor(JobKind kind)
{
    return Describe(kind).despooled ? DespoolingPrinter() : SamplePrinter();
}

host::DrawFunction Page(int number)
{
    // The number is captured by value, because the function is called after Page has returned.
    return [=](HDC dc) {
        NumberedPage(number)(dc);
        WriteText(dc, {200, 500}, 100, L"Page");
    };
}

const std::wstring& OutputFile()
{
    static const std::wstring path = JoinPath(NewScratchFolder(), L"job.prn");
    return path;
}

} // namespace

std::string NameOf(JobKind kind)
{
    return Describe(kind).name;
}

SmallJob::SmallJob(JobKind kind)
    : kind_(kind),
      settings_(QuickSettings(PrinterFor(kind), {L"media=A6", Describe(kind).option, Describe(kind).orientation}))
{}

PrintedJob SmallJob::Print() const
{
    const InstalledPrinter& printer = PrinterFor(kind_);
    const bool toFile = Describe(kind_).toFile;
    // This runs on every way out, exceptions included, so that a failed job leaves nothing for the
    // next one to find. It waits first, since a despool program still at work could add output
    // after the clearing.
    const ScopeExit cleared([&] {
        host::WaitForDespoolers();
        printer.TakeOutput();
        if (toFile) DeleteFileW(OutputFile().c_str());
    });
    Submit(printer.Name(), settings_, {Page(1), Page(2)}, L"Test document", toFile ? OutputFile() : L"");
    // The output is complete only when the despool programs have ended, so nothing is read before
    // this.
    if (!host::WaitForDespoolers()) throw host::Error("the despool program has failed");
    if (!toFile) return TakeJob(printer);

    Bytes bytes = ReadWholeFile(OutputFile()).value_or(Bytes());
    // The parts of a braced list are evaluated from left to right, so the bytes are parsed before
    // they are moved away.
    return {bytes.empty() ? host::Job() : host::ParseJob(bytes), std::move(bytes)};
}

std::string LeftJobFiles()
{
    const std::wstring spoolFolder = SpoolFolderIn(ResolveUserDataFolder(LoadedModel()));
    WIN32_FIND_DATAW entry;
    const FindHandle search(NullIfInvalid(FindFirstFileW(JoinPath(spoolFolder, L"*").c_str(), &entry)));

    std::string names;
    // The first search has already filled in the entry, so the body runs before the next one is
    // asked for. Without a folder there is no search, and the loop is skipped.
    for (bool found = search != nullptr; found; found = FindNextFileW(search.get(), &entry)) {
        const std::string name = host::ToUtf8(entry.cFileName);
        // OutFile files are left out here, because the INI file counts only when its contents show
        // a taken slot.
        if (name != "." && name != ".." && !name.starts_with("OutFile.")) names += name + ' ';
    }
    for (const std::wstring& path : FilesIn(FolderOf(JobInfoPath(0)), L"QEX*.QPI"))
        names += host::ToUtf8(FileNameOf(path)) + ' ';

    // A slot is taken while it names a job. Keys that a failed clean-up has left in a free slot do no harm.
    const auto slots = ReadWholeFile(JoinPath(spoolFolder, L"OutFile.INI"));
    if (slots && AsText(*slots).find("JobID_") != std::string_view::npos) names += "OutFile.INI ";
    return names;
}

} // namespace kt::test

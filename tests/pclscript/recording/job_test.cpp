// The files of a recorded job, and what becomes of them.
#include "common/interfaces/escapes.h"
#include "common/jobs/job_index.h"
#include "common/jobs/output_file_slots.h"
#include "common/system/files.h"
#include "common/system/registry.h"
#include "common/system/spooler.h"
#include "models/sample.h"
#include "pclscript/job/recording/layout_scale.h"
#include "tests/pclscript/recording/fixture.h"
#include "tests/support/paths.h"

namespace kt::test {
namespace {

using Names = std::vector<std::wstring>;

const Names kPrintFailed = {L"Failed to print a document."};

/// The page count, then the tags.
std::string Outline(const JobFiles& job)
{
    const Bytes bytes = ReadWholeFile(job.IndexPath()).value();
    ByteReader index(bytes);
    std::string outline = std::to_string(index.Read<JOB_INDEX_HEAD>().pageCount);
    while (!index.AtEnd()) {
        const auto record = index.Read<JOB_INDEX_RECORD>();
        index.Skip(record.size - sizeof record);
        outline += ' ' + (record.tag == JobIndexTag::Devmode ? std::to_string(record.size)
                                                             : std::string(AsText(BytesOf(record.tag).first(3))));
    }
    return outline;
}

void PrintToFile(RecordingDc& dc, const std::wstring& path)
{
    REQUIRE(OpenForWriting(path, CREATE_ALWAYS));
    dc.Escape(Raw(DriverEscape::SetOutputName),
              {reinterpret_cast<const uint8_t*>(path.c_str()), (path.size() + 1) * sizeof(wchar_t)});
}

std::wstring SlotValue(const RecordingDc& dc, const wchar_t* key)
{
    wchar_t value[MAX_PATH];
    GetPrivateProfileStringW(L"OutputFileFlag", key, L"", value, MAX_PATH,
                             JoinPath(dc.spoolFolder, L"OutFile.INI").c_str());
    return value;
}

int writesLeft;

BOOL WINAPI WriteUntilFull(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* overlapped)
{
    if (writesLeft-- != 0) return WriteFile(file, data, size, written, overlapped);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

struct ProgramStart {
    std::wstring program;
    std::wstring commandLine;
    std::optional<Bytes> jobInfo; ///< The .QPI file as the program would have found it.
};

std::vector<ProgramStart> programStarts;

/// Notes the start and hands back handles of a process that runs already, which the caller may close.
BOOL WINAPI NoteProgramStart(const wchar_t* program, wchar_t* commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*,
                             BOOL, DWORD, void*, const wchar_t*, STARTUPINFOW*, PROCESS_INFORMATION* started)
{
    const auto number = std::wstring_view(commandLine).substr(std::wstring_view(commandLine).rfind(L' ') + 1);
    programStarts.push_back({program, commandLine, ReadWholeFile(JobInfoPath(std::stoul(std::wstring(number))))});
    const HANDLE self = GetCurrentProcess();
    DuplicateHandle(self, self, self, &started->hProcess, 0, FALSE, DUPLICATE_SAME_ACCESS);
    DuplicateHandle(self, GetCurrentThread(), self, &started->hThread, 0, FALSE, DUPLICATE_SAME_ACCESS);
    return TRUE;
}

BOOL WINAPI RefuseStartAsUser(HANDLE, const wchar_t*, wchar_t*, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL, DWORD,
                              void*, const wchar_t*, STARTUPINFOW*, PROCESS_INFORMATION*)
{
    SetLastError(ERROR_PRIVILEGE_NOT_HELD);
    return FALSE;
}

} // namespace

TEST_CASE("the despool program is started with the job's number, and finds the job described in its file")
{
    RecordingDc dc;
    Set(dc.Pdev().deviceOptions, render::DeviceOptions::DespoolProgram);
    dc.Pdev().emfFlagFromModel = true;
    PrintToFile(dc, JoinPath(NewScratchFolder(), L"out.prn"));
    programStarts.clear();
    {
        const host::Redirection asUser("CreateProcessAsUserW", RefuseStartAsUser);
        const host::Redirection start("CreateProcessW", NoteProgramStart);
        CHECK(dc.Print());
    }
    REQUIRE(programStarts.size() == 1);
    const ProgramStart& started = programStarts[0];
    const std::wstring program = InstalledPrinter::File(kPlayerProgram);
    CHECK(started.program == program);
    CHECK(started.commandLine == L'"' + program + L"\" 50012");

    REQUIRE(started.jobInfo);
    ByteReader file(*started.jobInfo);
    const auto info = file.Read<JOB_INFO_FILE>();
    CHECK((file.Ok() && file.AtEnd()));
    CHECK(info.version == 1);
    CHECK(Raw(info.flags) == 0x17);
    CHECK(ToWide(FieldText(info.directory)) + L"spool" == dc.spoolFolder);
    const auto driver = GetDriverInfo<DRIVER_INFO_2W>(SamplePrinter().Handle());
    CHECK(ToWide(FieldText(info.dataFile)) == driver->pDataFile);

    // The job's files now belong to the program.
    CHECK(FileExists(dc.Files().IndexPath()));
    CHECK(FileExists(JobInfoPath(50012)));
    DeleteFileW(JobInfoPath(50012).c_str());
    dc.Files().Delete();
}

TEST_CASE("a recorded job is an index with page files, and is handed to the player")
{
    RecordingDc dc;
    REQUIRE(dc.Print(1, nullptr));
    CHECK(Outline(dc.Files()) == "1 1264 STD FTM ENP END");
    REQUIRE(dc.requests.size() == 1);
    CHECK(dc.requests[0].jobNumber == 50012);
    CHECK(Raw(dc.requests[0].flags) == (dc.Pdev().emfFlagFromModel ? 7 : 3));
    CHECK(ToWide(dc.requests[0].directory) + L"spool" == dc.spoolFolder);

    // The number is still taken, and a change of the settings is entered before the page that it applies to.
    DRIVER_DEVMODE landscape = RecordedSettings();
    landscape.dmOrientation = DMORIENT_LANDSCAPE;
    REQUIRE((dc.StartDoc() && dc.Page() && dc.Reset(landscape) && dc.Page() && dc.Page() && dc.EndDoc()));
    CHECK(Outline(dc.Files(50013)) == "3 1264 STD FTM ENP 1264 FTM ENP FTM ENP END");
    dc.Files(50013).Delete();
}

TEST_CASE("an empty page is a header and an end")
{
    RecordingDc dc;
    dc.Pdev().printableArea = {0, 0, 203200, 266700};
    const PageFile page = dc.Record([](auto&) {});
    const auto header = page.Records()[0].As<ENHMETAHEADER>();
    CHECK(page.bytes.size() == 144);
    CHECK(std::vector<LONG>{LONG(header.nBytes), LONG(header.nRecords), header.nHandles, header.szlDevice.cx,
                            header.szlDevice.cy, header.rclFrame.right,
                            header.szlMillimeters.cx} == std::vector<LONG>{144, 2, 1, 4800, 6300, 20300, 203});
    CHECK(AsText(std::span(page.bytes).subspan(108, 16)) == "WRN_EMF Ver 1.00");
}

TEST_CASE("a job that makes an overlay records its first page only")
{
    DRIVER_DEVMODE settings = RecordedSettings();
    settings.pdOverlayFlags = OverlayFlags::Make;
    RecordingDc dc(settings);
    REQUIRE(dc.Print(5));
    CHECK(Outline(dc.Files()) == "1 1264 STD FTM ENP END");
}

TEST_CASE("a job that is given up is discarded without a word")
{
    RecordingDc dc;
    REQUIRE((dc.StartDoc() && dc.Page()));
    SUBCASE("with a page still open")
    {
        CHECK((dc.StartPage() && dc.EndDoc()));
    }
    SUBCASE("by the escape")
    {
        CHECK((dc.Escape(Raw(DriverEscape::AbortJob)) && dc.EndDoc()));
    }
    SUBCASE("by AbortDoc")
    {
        CHECK(dc.Device().Call<decltype(DrvEndDoc)>(INDEX_DrvEndDoc, dc.Surface(), ED_ABORTDOC));
    }
    CHECK(dc.requests.empty());
    CHECK(dc.Messages().empty());
    CHECK(dc.Leftovers().empty());
}

TEST_CASE("a disk that is full at any write gives one message, fails the job and leaves no file")
{
    const auto picture = MakeBitmap({200, 200}, BMF_24BPP, Noise);
    RecordingDc dc;
    const host::Redirection disk("WriteFile", WriteUntilFull);

    int failing = 0;
    for (;; ++failing) {
        CAPTURE(failing);
        writesLeft = failing;
        dc.Pdev().shownErrors = {};
        // This application does not look at results.
        dc.StartDoc();
        for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
            dc.Pdev().devmode.dmOrientation = orientation;
            dc.StartPage();
            BitBlt(dc.Device().Target(), {0, 0, 200, 200}, kSourceCopy, {picture.get()});
            dc.EndPage();
        }
        const bool printed = dc.EndDoc();
        REQUIRE(printed == (writesLeft >= 0));
        if (printed) break;
        REQUIRE(dc.Messages().size() == failing + 1);
        CHECK(dc.Messages().back().starts_with(L"There are not enough space"));
        CHECK(dc.Leftovers() == Names{});
    }
    CHECK(failing > 12);
    CHECK(dc.requests.size() == 1);

    // A DC says each thing once.
    for (int job = 0; job < 2; ++job) {
        writesLeft = 0;
        CHECK_FALSE(dc.Print());
    }
    CHECK(dc.Messages().size() == failing + 1);
}

TEST_CASE("a job for a file books a slot, and a failing player is left to speak for itself")
{
    RecordingDc dc;
    const std::wstring path = JoinPath(NewScratchFolder(), L"out.prn");
    PrintToFile(dc, path);
    dc.playerResult = FALSE;
    CHECK_FALSE(dc.Print());
    CHECK(Has(dc.requests.at(0).flags, DespoolFlags::ToFile));
    CHECK(SlotValue(dc, L"JobID_00000000") == L"0000C35C");
    CHECK(SlotValue(dc, L"Dest_00000000") == path);
    CHECK(dc.Messages().empty());

    // A document that names no file goes to the printer, not into the file of the one before.
    dc.Escape(Raw(DriverEscape::SetOutputName));
    dc.playerResult = TRUE;
    CHECK(dc.Print());
    CHECK_FALSE(Has(dc.requests.back().flags, DespoolFlags::ToFile));
    CHECK(SlotValue(dc, L"JobID_00000001") == L"");
    dc.Files(dc.requests.back().jobNumber).Delete();
}

TEST_CASE("a job for a file that the slots cannot name fails, and says so")
{
    RecordingDc dc;
    // The slots are kept in ANSI, which has no such letter.
    PrintToFile(dc, JoinPath(NewScratchFolder(), L"\u4E00.prn"));
    CHECK_FALSE(dc.Print());
    CHECK(dc.Messages() == kPrintFailed);
    CHECK(SlotValue(dc, L"JobID_00000000") == L"");
}

TEST_CASE("output that cannot be moved to its file is reported")
{
    DRIVER_DEVMODE settings = RecordedSettings();
    settings.pdJobFlags = JobFlags::PlayBack;
    RecordingDc dc(settings);
    const OutputFileSlots slots(dc.spoolFolder);
    REQUIRE((CreateFolders(dc.spoolFolder) && slots.Book(50011, L"C:\\no such folder\\out.prn")));
    const auto claim = slots.ClaimFor(50011).value();
    slots.Assign(claim, 12);

    const CapturedSpool spool;
    PrintToFile(dc, claim.temporaryFile);
    REQUIRE(dc.Print());
    // Only the escape without arguments moves the file.
    dc.Escape(Raw(DriverEscape::CompleteOutputFile), TextBytes("move"));
    CHECK(dc.Messages().empty());
    dc.Escape(Raw(DriverEscape::CompleteOutputFile));
    CHECK(dc.Messages() == kPrintFailed);
    CHECK(FileExists(claim.temporaryFile));
}

TEST_CASE("without a player the job fails, and its files and its slot are freed")
{
    for (const bool byProgram : {false, true}) {
        CAPTURE(byProgram);
        RecordingDc dc;
        Set(dc.Pdev().deviceOptions, render::DeviceOptions::DespoolProgram, byProgram);
        PrintToFile(dc, JoinPath(NewScratchFolder(), L"out.prn"));

        const std::wstring player = InstalledPrinter::File(byProgram ? kPlayerProgram : kPlayerLibrary);
        REQUIRE(MoveFileW(player.c_str(), (player + L".away").c_str()));
        CHECK_FALSE(dc.Print());
        MoveFileW((player + L".away").c_str(), player.c_str());

        CHECK(dc.Messages() == kPrintFailed);
        CHECK(dc.Leftovers() == Names{L"OutFile.INI", L"OutFile.LCK"});
        CHECK(SlotValue(dc, L"JobID_00000000") == L"");
        CHECK_FALSE(FileExists(JobInfoPath(50012)));
    }
}

TEST_CASE("pages that only the spooler has are played from copies of its files")
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring spooled = JoinPath(system, L"spool\\Printers\\00012.");
    REQUIRE(CreateFolders(FolderOf(spooled)));
    ReplaceWholeFile(spooled + L"spl", TextBytes("pages"));

    RecordingDc dc;
    dc.Pdev().document.spoolerJobId = dc.Pdev().document.jobNumber = 12;
    CHECK_FALSE((dc.Page() && dc.EndDoc()));
    CHECK(dc.Messages() == kPrintFailed);
    CHECK(dc.Leftovers() == Names{});

    ReplaceWholeFile(spooled + L"shd", TextBytes("shadow"));
    CHECK((dc.Page() && dc.EndDoc()));
    CHECK(dc.requests.at(0).jobNumber == 12);
    CHECK(AsText(ReadWholeFile(dc.Files(12).SpoolCopyPath()).value()) == "pages");
    CHECK(AsText(ReadWholeFile(dc.Files(12).ShadowCopyPath()).value()) == "shadow");
}

TEST_CASE("the model's clean-up program is entered for the next logon")
{
    models::Model model = models::SampleModel();
    model.texts[ModelInfo::Vendor] = "Brand X";
    model.texts[ModelInfo::ModelName] = "";
    model.texts[ModelInfo::Product] = "Model 9";
    model.files.push_back({ModelFile::CleanUpProgram, FileNameKind::Library, "SWEEP.EXE"});
    InstalledPrinter printer(models::WriteModel(model));
    RecordingDc dc(RecordedSettings(), printer);
    REQUIRE(dc.Print());

    const RegistryKey key = OpenKey(HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
    CHECK(EqualsIgnoringCase(ReadText(key.get(), L"EMF_Brand_X_Model_9").value_or(L""),
                             L'"' + InstalledPrinter::File(L"SWEEP.EXE") + L"\" \"" + dc.spoolFolder + L'"'));
}

TEST_CASE("the scale of a recorded page is that of its layout")
{
    constexpr SIZEL kLetter = {4900, 6400}, kA4 = {4760, 6814};
    const auto scale = [&](LayoutMode mode, void (*change)(DRIVER_DEVMODE&), SIZEL page = {4900, 6400},
                           short orientation = 0) {
        render::LayoutSnapshot layout;
        layout.firstPage.pdLayoutMode = mode;
        change(layout.firstPage);
        DRIVER_DEVMODE settings = layout.firstPage;
        settings.dmOrientation = orientation;
        return render::ComputeLayoutScale(layout, settings, page, kLetter);
    };
    using enum LayoutMode;
    CHECK(scale(Nup, [](auto& dm) { dm.pdNupPages = 2; }) == 61);
    CHECK(scale(Nup, [](auto& dm) { dm.pdNupPages = 4; }) == 46);
    CHECK(scale(Nup, [](auto& dm) { dm.pdNupPages = 5; }) == 100);
    CHECK(scale(
              Nup, [](auto& dm) { dm.pdNupPages = 4; }, kLetter, DMORIENT_LANDSCAPE) == 46);
    CHECK(scale(
              Nup, [](auto& dm) { dm.pdNupPages = 4, dm.pdNupOption286 = PageTurn::None; }, kLetter,
              DMORIENT_LANDSCAPE) == 34);
    CHECK(scale(Booklet, [](auto& dm) { dm.pdBookletGutter = 150, dm.pdLayoutResolution = 300; }) == 55);
    CHECK(scale(
              FitToPaper, [](auto&) {}, kA4) == 93);
    CHECK(scale(FitToPaper, [](auto&) {}, {}) == 100);
    CHECK(scale(Poster, [](auto& dm) { dm.pdPosterColumns = dm.pdPosterRows = 2; }) == 200);
    CHECK(scale(Poster, [](auto& dm) { dm.pdPosterColumns = 2, dm.pdPosterRows = 1; }) == 130);
    CHECK(scale(Zoom, [](auto& dm) { dm.pdZoomPercent = 70; }) == 70);
}

} // namespace kt::test

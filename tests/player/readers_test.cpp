#include "player/readers/spool_job_reader.h"

#include "common/base/strings.h"
#include "common/system/files.h"
#include "tests/player/play_back.h"
#include "tests/player/spooler_files.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace kt::player;

std::unique_ptr<CSpoolJobReader> ReaderOf(const JobOnDisk& job, SystemKind system, DespoolFlags flags)
{
    return CreateSpoolJobReader(system, {JobOnDisk::kNumber, flags}, job.spoolFolder);
}

Bytes Patched(Bytes bytes, size_t offset, uint32_t value)
{
    std::ranges::copy(BytesOf(value), bytes.begin() + offset);
    return bytes;
}

bool IsPage(const OwnedMetafile& metafile, int page)
{
    const Bytes expected = RecordPage(FloodedPage(page));
    Bytes bytes(expected.size());
    return GetEnhMetaFileBits(metafile.get(), bytes.size(), bytes.data()) && bytes == expected;
}

/// A spooler that has the new job down for its own account.
struct Spooler {
    static inline std::wstring owner;

    static BOOL WINAPI Open(wchar_t*, HANDLE* printer, PRINTER_DEFAULTSW*) { return (*printer = &owner) != nullptr; }
    static BOOL WINAPI Close(HANDLE) { return TRUE; }

    static BOOL WINAPI Get(HANDLE, DWORD, DWORD, JOB_INFO_1W* info, DWORD, DWORD* needed)
    {
        *needed = sizeof *info;
        if (info) info->pUserName = const_cast<wchar_t*>(L"SYSTEM");
        return info != nullptr;
    }

    static BOOL WINAPI Set(HANDLE, DWORD jobId, DWORD, JOB_INFO_1W* info, DWORD)
    {
        if (jobId == PlayBack::kJobId) owner = info->pUserName;
        return TRUE;
    }

    host::Redirection redirections[4] = {
        {"OpenPrinterW", Open}, {"ClosePrinter", Close}, {"GetJobW", Get}, {"SetJobW", Set}};
};

BOOL WINAPI VersionNt4(OSVERSIONINFOA* version)
{
    *version = {.dwMajorVersion = 4, .dwPlatformId = VER_PLATFORM_WIN32_NT};
    return TRUE;
}

} // namespace

TEST_CASE("the records of an index have the bytes that earlier players read")
{
    CHECK(AsText(NamesRecord("P", "Do")) ==
          std::string_view("STD\2\x1A\0\0\0\x14\0\0\0\x16\0\0\0\x19\0\0\0P\0Do\0\0", 26));
    CHECK(AsText(PageRecords("a")) == std::string_view("FTM\2\x0A\0\0\0a\0ENP\2\x08\0\0\0", 18));
    CHECK(AsText(DevmodeRecord(LetterPage())).starts_with(std::string_view("\5\0\0\2\xF0\4\0\0", 8)));
    CHECK(NamesRecord("", std::string(300, 'x')).size() == 20 + 1 + 260 + 1);
}

TEST_CASE("a DEVMODE in the index holds from the next page on, and the job's files go with the reader")
{
    const JobOnDisk job;
    ANSI_DEVMODE older = NupPage(4);
    older.dmDriverExtra = kOlderPrivateSize;
    job.Write({LetterPage(), older, older});

    auto reader = ReaderOf(job, SystemKind::WindowsXp, DespoolFlags::DriverFormat);
    const auto read = reader->Open();
    REQUIRE(read);
    CHECK(read->printer == "Printer");
    CHECK(read->document == "Report");
    REQUIRE(read->pages.size() == 3);
    CHECK(read->pages[0]->pdNupPages == 0);
    CHECK(std::ranges::equal(BytesOf(*read->pages[1]), BytesOf(older)));
    CHECK(read->pages[2] == read->pages[1]);
    CHECK(IsPage(reader->GetPageEmf(3), 3));

    reader.reset();
    CHECK(job.IsGone());
}

TEST_CASE("a damaged index is refused and deleted, and nothing outside the job's folder is touched")
{
    const JobOnDisk job;
    const std::wstring victim = job.workingFolder + L"letter.emf";
    ReplaceWholeFile(victim, RecordPage(FloodedPage(1)));
    job.Write(LetterPage(), 2);
    const Bytes good = *ReadWholeFile(job.files.IndexPath());

    constexpr size_t kNames = 8 + 1264;
    const size_t firstPage = kNames + NamesRecord("Printer", "Report").size();
    const Bytes onePage = Patched(Bytes(good.begin(), good.begin() + firstPage), 0, 1);
    const Bytes damaged[] = {
        {},
        Bytes(good.begin(), good.begin() + 700),
        Bytes(good.begin(), good.begin() + firstPage + 12),
        Patched(good, 0, 0),
        Patched(good, 0, 0xFFFFFFFF),
        Patched(good, 16 + offsetof(DEVMODEA, dmSize), 0xFFFF009C),
        Patched(good, 16 + offsetof(DEVMODEA, dmSize), 0),
        Patched(good, kNames + 4, 0),
        Patched(good, kNames + 8, 0xFFFFFFF0),
        Patched(good, kNames + 16, 0x7FFFFFFF),
        Patched(good, firstPage + 4, 0xFFFFFFF8),
        Joined({onePage, PageRecords(ToAnsi(victim))}),
        Joined({onePage, PageRecords(ToAnsi(job.files.Folder()) + R"(\..\..\letter.emf)")}),
    };
    for (const Bytes& index : damaged) {
        CAPTURE(&index - damaged);
        job.Write(LetterPage(), 2);
        ReplaceWholeFile(job.files.IndexPath(), index);
        CHECK_FALSE(ReaderOf(job, SystemKind::WindowsXp, DespoolFlags::DriverFormat)->Open());
        CHECK(job.IsGone());
    }
    CHECK(FileExists(victim));
}

TEST_CASE("copies of the spooler's files are read in the layout of each system")
{
    const JobOnDisk job;
    for (const SystemKind system : {SystemKind::Nt4, SystemKind::Windows2000, SystemKind::WindowsXp}) {
        CAPTURE(system);
        const SpoolerFiles good(system);
        {
            const auto reader = good.Reader(job, system);
            const auto read = reader->Open();
            REQUIRE(read);
            CHECK(read->printer + read->owner + read->document == "PrinterOwnerMemo");
            REQUIRE(read->pages.size() == 3);
            CHECK(std::ranges::equal(BytesOf(*read->pages[0]), BytesOf(LetterPage())));
            CHECK(read->pages[2]->pdNupPages == 4);
            CHECK(IsPage(reader->GetPageEmf(2), 2));
        }
        CHECK_FALSE((FileExists(job.files.SpoolCopyPath()) || FileExists(job.files.ShadowCopyPath())));

        const auto opensWith = [&](Bytes SpoolerFiles::*file, size_t offset, uint32_t value) {
            SpoolerFiles changed = good;
            changed.*file = Patched(good.*file, offset, value);
            return changed.Reader(job, system)->Open().has_value();
        };
        CHECK(opensWith(&SpoolerFiles::spool, 0, 0x1B) == (system == SystemKind::WindowsXp));
        CHECK_FALSE(opensWith(&SpoolerFiles::spool, 8, 0xFFFFFFFF));
        CHECK_FALSE(opensWith(&SpoolerFiles::spool, 32, 0xFFFFFFF8));
        for (const size_t field : {0, 12, 20, 64})
            CHECK_FALSE(opensWith(&SpoolerFiles::shadow, good.fields + field, 0xFFFFFFF0));
    }
}

TEST_CASE_FIXTURE(PlayBack, "on NT 4.0 the spooler's copies are printed, and the new job gets the old one's owner")
{
    const SpoolerFiles files(SystemKind::Nt4);
    ReplaceWholeFile(job.files.ShadowCopyPath(), files.shadow);
    ReplaceWholeFile(job.files.SpoolCopyPath(), files.spool);
    const host::Redirection version("GetVersionExA", VersionNt4);
    const Spooler spooler;

    REQUIRE(Print());
    REQUIRE(sides.size() == 3);
    CHECK(sides[2].Cells(1, 1) == "3");
    CHECK(document == "Memo");
    CHECK(Spooler::owner == L"Owner");
}

TEST_CASE("a job of the Windows 9x spooler is read from the temporary folder of Windows")
{
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring temp = JoinPath(windows, L"TEMP\\");
    const std::wstring page = temp + L"~EMF1.TMP";
    const std::wstring index = temp + L"ZRE50012.SPL";
    CreateFolders(temp);

    ANSI_DEVMODE dm = LetterPage();
    std::ranges::copy("Printer", dm.dmDeviceName);
    ReplaceWholeFile(page, RecordPage(FloodedPage(1)));
    ReplaceWholeFile(index, Joined({BytesOf(JOB_INDEX_HEAD{1}), DevmodeRecord(dm), NamesRecord("Memo", "LPT1:"),
                                    BytesOf(JOB_INDEX_RECORD{JobIndexTag::PageStart, 8}), PageRecords(ToAnsi(page))}));

    auto reader = ReaderOf(JobOnDisk(), SystemKind::Windows9x, DespoolFlags::NamesInFile);
    const auto read = reader->Open();
    REQUIRE(read);
    CHECK(read->printer + read->document == "PrinterMemo");
    CHECK(IsPage(reader->GetPageEmf(1), 1));

    reader.reset();
    CHECK_FALSE((FileExists(page) || FileExists(index)));
}

} // namespace kt::test

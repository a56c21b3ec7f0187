// The frame of a job, through KTRENDER.DLL and with no model to add to it.
#include "common/interfaces/escapes.h"
#include "tests/pclscript/job/fixture.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace std::string_literals;

Transcript PrintPages(const DRIVER_DEVMODE& settings, int pages)
{
    CapturedSpool spool;
    REQUIRE(DdiDc(BarePrinter(), settings).Print(pages));
    return Transcript(spool.Take());
}

/// As play-back sets up the job that repeats `sides` for each of three copies.
DRIVER_DEVMODE ThreeReplayedCopies(uint32_t sides)
{
    DRIVER_DEVMODE settings = PlainSettings();
    AskForCopies(settings, 3, true);
    settings.pdJobFlags = JobFlags::PlayBack;
    settings.pdHostCollate = 1;
    settings.pdSidesPerCopy = sides;
    return settings;
}

TEST_CASE("the smallest job is exactly these bytes, for every document on the DC")
{
    const std::string expected = "\x1B%-12345X@PJL ENTER LANGUAGE=GDI\n"
                                 "\x1B'1"
                                 "\x1B\2\0c\1"
                                 "\x1B\2\0j\x10"
                                 "\x1B\2\0d\4"
                                 "\x1B\2\0F\0"
                                 "\x1B\2\0u\0"
                                 "\x1B\2\0v\0"
                                 "\x1B\3\0a\x58\2"
                                 "\x1B\3\0b\x58\2"
                                 "\x1B\2\0m\1"
                                 "\x1B\2\0M\0"
                                 "\x1B\2\0k\0"
                                 "\x1B\1\0C"
                                 "\x1B\1\0p"
                                 "\x1B\1\0q"
                                 "\x1B\1\0D"
                                 "\x1B\0\0"
                                 "\x1B%-12345X\x1B%-12345X"s;
    CapturedSpool spool;
    DdiDc dc(BarePrinter(), PlainSettings());
    for (int document = 0; document < 2; ++document) {
        REQUIRE(dc.Print());
        CHECK(AsText(spool.Take()) == expected);
    }
    REQUIRE(dc.Print(0));
    CHECK(spool.Take().empty());
}

TEST_CASE("a 2-sided job ends on a back, and a change of sheet starts on a front")
{
    DRIVER_DEVMODE settings = PlainSettings();
    MakeTwoSided(settings);
    CHECK(PrintPages(settings, 3).Only("uCpqD") == "u1 C p q p q p q p q D");
    CHECK(PrintPages(settings, 2).Only("pq") == "p q p q");

    CapturedSpool spool;
    DdiDc dc(BarePrinter(), settings);
    REQUIRE((dc.StartDoc() && dc.Page()));
    settings.dmOrientation = DMORIENT_LANDSCAPE;
    settings.dmDuplex = DMDUP_SIMPLEX;
    REQUIRE(dc.Reset(settings));
    CHECK(dc.Settings().dmDuplex == DMDUP_VERTICAL);
    REQUIRE((dc.Page() && dc.Page() && dc.EndDoc()));

    const Transcript job(spool.Take());
    CHECK(job.Only("cMCpqD") == "c1 M0 C p q p q M1 p q M1 p q D");
    CHECK(job.All<host::PjlLine>().size() == 1);
}

TEST_CASE("repeated copies are framed as sets, each with whole sheets, also across ResetDC")
{
    DRIVER_DEVMODE settings = ThreeReplayedCopies(3);
    MakeTwoSided(settings);
    const std::string set = " C p q p q p q p q D";
    const std::string expected = "O1 s1,0" + set + set + set;
    CHECK(PrintPages(settings, 9).Only("OsCpqD") == expected);

    CapturedSpool spool;
    DdiDc dc(BarePrinter(), settings);
    REQUIRE(dc.StartDoc());
    for (int page = 0; page < 9; ++page)
        REQUIRE((dc.Reset(settings) && dc.Page()));
    REQUIRE(dc.EndDoc());
    CHECK(Transcript(spool.Take()).Only("OsCpqD") == expected);
}

TEST_CASE("copy sets stay whole when their size changes in the middle of a job")
{
    CapturedSpool spool;
    DdiDc dc(BarePrinter(), ThreeReplayedCopies(1));
    REQUIRE((dc.StartDoc() && dc.Page() && dc.Page() && dc.Page() && dc.Reset(ThreeReplayedCopies(2))));
    for (int page = 0; page < 6; ++page)
        REQUIRE(dc.Page());
    REQUIRE(dc.EndDoc());
    CHECK(Transcript(spool.Take()).Only("CpD") == "C p D C p D C p D C p p D C p p D C p p D");
}

TEST_CASE("copies that nobody repeats are left to the device")
{
    const struct {
        bool collated, hostCollate, playBack;
        const char* commands;
    } cases[] = {
        {true, false, false, "O3 s1,1 K0 C D"}, {true, false, true, "O3 s1,1 K0 C D"},
        {false, true, false, "O3 s0,1 K0 C D"}, {false, true, true, "O3 s0,1 K0 C D"},
        {true, true, false, "O3 s1,1 K0 C D"},  {true, true, true, "O1 s1,0 K0 C D C D"},
    };
    for (const auto& [collated, hostCollate, playBack, commands] : cases) {
        DRIVER_DEVMODE settings = ThreeReplayedCopies(1);
        settings.dmCollate = collated;
        settings.pdHostCollate = hostCollate;
        Set(settings.pdJobFlags, JobFlags::PlayBack, playBack);
        CHECK(PrintPages(settings, 2).Only("OsKCD") == commands);
    }
}

TEST_CASE("without a PJL table the department code and the box go as commands")
{
    DRIVER_DEVMODE settings = PlainSettings();
    settings.pdCapsA |= CapsA::DeptCode | CapsA::MailboxJobs | CapsA::SecureBoxJobs;
    settings.pdDeptFlags = DeptFlags::InUse;
    strcpy(settings.pdDeptCode, "12345");
    strcpy(settings.pdMailbox, "a long mailbox");
    strcpy(settings.pdBoxName, "box");
    strcpy(settings.pdPassword, "98765");

    settings.pdJobType = JobType::Mailbox;
    CHECK(PrintPages(settings, 1).Only("HIN") == "H12345... Ia long m");
    settings.pdJobType = JobType::SecureBox;
    settings.pdDeptFlags = {};
    CHECK(PrintPages(settings, 1).Only("HIN") == "Nbox.....9876");
}

TEST_CASE("a job that makes an overlay has only its first page")
{
    for (DRIVER_DEVMODE settings : {PlainSettings(), SmallRasterSettings()}) {
        settings.pdOverlayFlags = OverlayFlags::Make;
        const Transcript job = PrintPages(settings, 5);
        CHECK(job.Only("pq") == "p q");
        CHECK(job.Values('g').size() == settings.pdRasterMode);
    }
}

TEST_CASE("wherever the spooler stops taking bytes, the application hears of it")
{
    for (const DRIVER_DEVMODE& settings : {PlainSettings(), SmallRasterSettings()}) {
        CapturedSpool spool;
        REQUIRE(DdiDc(BarePrinter(), settings).Print(2));
        const size_t size = spool.Take().size();
        for (const size_t room : {size_t(0), size_t(20), size / 2, size - 30, size - 1}) {
            CAPTURE(room);
            spool.room = room;
            DdiDc dc(BarePrinter(), settings);
            CHECK_FALSE(dc.Print(2));

            // The abort outlives its document.
            spool.room = SIZE_MAX;
            spool.Take();
            CHECK_FALSE(dc.Print());
            CHECK(spool.Take().empty());
        }
    }
}

TEST_CASE("the abort escape fails every later hook")
{
    CapturedSpool spool;
    DdiDc dc(BarePrinter(), SmallRasterSettings());
    REQUIRE((dc.StartDoc() && dc.StartPage()));
    spool.Take();
    CHECK(dc.Escape(Raw(DriverEscape::AbortJob)) == 1);
    CHECK_FALSE(dc.EndPage());
    CHECK_FALSE(dc.StartPage());
    CHECK_FALSE(dc.EndDoc());
    CHECK(spool.Take().empty());
}

TEST_CASE("escapes keep within the buffers that they are given")
{
    DdiDc dc(BarePrinter(), PlainSettings());
    const auto supports = [&](uint16_t code) { return dc.Escape(QUERYESCSUPPORT, BytesOf(code)); };
    CHECK(supports(SETCOPYCOUNT) == 999);
    CHECK(supports(QUERYESCSUPPORT) == 1);
    CHECK(supports(0x7FFA) == 1);
    CHECK(supports(0x7FFB) == 0);
    CHECK(dc.Escape(QUERYESCSUPPORT, BytesOf(uint8_t(SETCOPYCOUNT))) == 0);

    for (const auto& [asked, stored] : {std::pair(5000u, 999), {0, 1}, {0xFFFFFFFF, 999}, {7, 7}}) {
        uint8_t answer[4] = {};
        CHECK(dc.Escape(SETCOPYCOUNT, BytesOf(asked), answer) == 1);
        CHECK(MAKEWORD(answer[0], answer[1]) == stored);
        CHECK(dc.Settings().dmCopies == stored);
    }
    CHECK(dc.Escape(SETCOPYCOUNT, BytesOf(uint16_t(3))) == -1);

    Bytes tooSmall(sizeof(DRIVER_DEVMODE) - 1);
    CHECK(dc.Escape(0x7FFA, {}, tooSmall) == 0);
    CHECK(tooSmall == Bytes(tooSmall.size()));
}

TEST_CASE("the job-state escape follows the document")
{
    const auto state = [](DdiDc& dc) {
        uint8_t answer[4] = {0xFF};
        dc.Escape(Raw(DriverEscape::GetJobState), {}, answer);
        return answer[0];
    };
    CapturedSpool spool;
    DRIVER_DEVMODE settings = PlainSettings();
    DdiDc dc(BarePrinter(), settings);
    CHECK(state(dc) == 0);
    dc.StartDoc();
    CHECK(state(dc) == 2);
    dc.Page();
    dc.Reset(settings);
    CHECK(state(dc) == 6);
    dc.EndDoc();
    CHECK(state(dc) == 0);

    settings.pdJobFlags = JobFlags::NeedsComposition;
    DdiDc recording(BarePrinter(), settings);
    CHECK(state(recording) == 8);
}

} // namespace
} // namespace kt::test

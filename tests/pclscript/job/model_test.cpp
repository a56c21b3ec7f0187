// What the printer model adds to a job: the PJL lines, and the codes of papers, trays and finishing.
#include "common/base/format.h"
#include "models/sample.h"
#include "pclscript/job/pjl_items.h"
#include "pclscript/render/pdev_setup.h"
#include "tests/pclscript/job/fixture.h"

#include <doctest.h>

namespace kt::test {
namespace {

using namespace render;
using Settings = DRIVER_DEVMODE;

std::vector<std::string> PjlOf(const InstalledPrinter& printer, const Settings& settings, const wchar_t* name)
{
    // Capturing starts before the DC exists, so the header lines written at the start of the
    // document are caught too.
    CapturedSpool spool;
    REQUIRE(DdiDc(printer, settings).Print(1, name));
    return Transcript(spool.Take()).All<host::PjlLine>();
}

// Prepares a PDEV without a DC or a document, for tests that look at its fields directly. The
// printer handle and the driver modules have to be in place before InitPdevFromDevmode, which
// works out the rest from the settings.
std::unique_ptr<PDEV> MakePdev(const InstalledPrinter& printer, const Settings& settings)
{
    auto pdev = std::make_unique<PDEV>();
    pdev->printer = printer.Handle();
    pdev->modules = BindDriverModules(printer.Handle());
    InitPdevFromDevmode(*pdev, settings, nullptr);
    return pdev;
}

/// As in "1: 2 3" for variant 1 with two arguments; "-" for no line.
std::string Describe(const std::optional<PJL_ITEM_VALUE>& value)
{
    if (!value) return "-";
    std::string text = Format("%u:", value->variant);
    for (const PjlArgument& argument : value->arguments)
        text += " " + (argument.index() == 0 ? std::to_string(std::get<0>(argument)) : std::get<1>(argument));
    return text;
}

// GetScriptedJob is passed as a plain function and can capture nothing, so the test hands it the
// machine name through this variable.
const wchar_t* scriptedMachine;

// Stands in for GetJobW and follows its size protocol: the needed size is stored before the buffer
// is checked, so a caller with too small a buffer learns how much to allocate. The strings are not
// copied into the buffer; they point at literals or at scriptedMachine, which outlive the call, so
// the bare structure size is enough.
BOOL WINAPI GetScriptedJob(HANDLE, DWORD, DWORD, BYTE* buffer, DWORD size, DWORD* needed)
{
    *needed = sizeof(JOB_INFO_2W);
    if (size < *needed) return FALSE;
    *reinterpret_cast<JOB_INFO_2W*>(buffer) = {.pMachineName = LPWSTR(scriptedMachine), .pUserName = LPWSTR(L"ada")};
    return TRUE;
}

// Asks for a finisher, stapling and punching together. Two tests share it: one expects the PJL
// words for these codes, the other the device commands.
void Finish(Settings& settings)
{
    settings.pdFinisherKey = models::kConsoleFinisher;
    settings.pdFinishingCode = 0x201;
    settings.pdStapleCode = 3;
    settings.pdPunchCode = 1;
}

// The eight rows are chosen so that some of them give no line. Unknown item 29 is skipped,
// Orientation is skipped because its format wants a text and its value has no argument, and
// DeptCode is skipped until its flag is set. Trailer stands third in the table but is written
// last, after the language has been entered.
TEST_CASE("the header has the table's lines in the table's order, with our comments after the opening ones")
{
    using enum PjlItem;
    models::Model model = models::SampleModel();
    model.texts[ModelInfo::Vendor] = "Maker";
    model.pjl->rows = {{Product, {{0, "COMMENT %s"}}},
                       {DriverVersion, {{0, "COMMENT %s %s"}}, PjlFit::LimitLength, 4},
                       {Trailer, {{0, R"(EOJ NAME="%s")"}}},
                       {DocumentName, {{0, R"(JOB NAME="%s")"}}},
                       {PjlItem(13 + 16), {{0, "UNKNOWN"}}},
                       {Orientation, {{0, "MISMATCH=%s"}}},
                       {DeptCode, {{0, R"(SET DEPT="%s"\n@PJL SET CHARGE=ON)"}}},
                       {Copies, {{0, "SET COPIES=1"}, {1, "SET COPIES=%d"}}}};
    const InstalledPrinter printer(models::WriteModel(model));
    Settings settings = SampleSettings();
    AskForCopies(settings, 2, false);

    // A document name could end its PJL line early or close the quotes. Each CR, LF and double
    // quote must therefore become one space, so "Two\r\n@PJL" comes out with two spaces and stays
    // inside the JOB line.
    auto lines = PjlOf(printer, settings, L"Two\r\n@PJL \"lines\"");
    REQUIRE(lines.size() == 8);
    // The text in the middle depends on the Windows that runs the test, so the two ends are
    // checked and the line is then taken out before the exact comparison.
    CHECK((lines[3].starts_with("@PJL COMMENT OSVersion=\"Windows ") && lines[3].ends_with(";x86\"\n")));
    lines.erase(lines.begin() + 3);
    CHECK(lines == std::vector<std::string>{
                       "@PJL COMMENT Maker\r\n",
                       "@PJL COMMENT 2K 5.01\r\n",
                       "@PJL COMMENT DriverVersion=\"5.01.111.001\"\n",
                       "@PJL JOB NAME=\"Two  @PJL  lines \"\r\n",
                       "@PJL SET COPIES=2\r\n",
                       "@PJL ENTER LANGUAGE=GDI\r\n",
                       "@PJL EOJ NAME=\"Two  @PJL  lines \"\r\n",
                   });

    // With the flag set the department row now counts. Its two lines come at 5 and 6, after two
    // table comments, two comments of our own and the JOB line. The code is cleaned like the
    // document name: the quote and the line feed between 4 and 2 become two spaces.
    settings.pdDeptFlags = DeptFlags::InUse;
    SetField(settings.pdDeptCode, "4\"\n2");
    lines = PjlOf(printer, settings, L"");
    CHECK(lines.at(5) == "@PJL SET DEPT=\"4  2\"\r\n");
    CHECK(lines.at(6) == "@PJL SET CHARGE=ON\r\n");
    // An empty document name is replaced, so the closing line still has a name to show.
    CHECK(lines.back() == "@PJL EOJ NAME=\"Untitled\"\r\n");
    CHECK(PrintMarks(printer, settings).Only("H") == "");
}

// The same HOSTNAME is expected for a name with leading backslashes and for one without, so the
// stripping must leave a bare name alone. Counting to exactly 1 also catches a line that is
// written twice.
TEST_CASE("the job's owner and machine come from the spooler, less the machine's backslashes")
{
    const host::Redirection spooler("GetJobW", GetScriptedJob);
    for (const wchar_t* name : {L"\\\\DESK7", L"DESK7"}) {
        // Set before printing, because the redirected GetJobW reads it while the job is being
        // started.
        scriptedMachine = name;
        const auto lines = PjlOf(SamplePrinter(), SampleSettings(), L"Test");
        CHECK(std::ranges::count(lines, "@PJL SET OWNER=\"ada\"\r\n") == 1);
        CHECK(std::ranges::count(lines, "@PJL SET HOSTNAME=\"DESK7\"\r\n") == 1);
    }
}

TEST_CASE("each PJL item has the value that the settings give it")
{
    using enum PjlItem;
    // Each case changes a fresh copy of the sample settings and lists the items it affects.
    // Expected values are in the form of Describe: "1: 4" is variant 1 with the argument 4, "0:"
    // is variant 0 without arguments, and "-" means that the item gives no line.
    const struct {
        void (*change)(Settings&);
        std::vector<std::pair<PjlItem, const char*>> values;
    } cases[] = {
        {[](Settings& dm) { dm.dmPaperSize = DMPAPER_A4; },
         {{Opening, "0:"},
          {JobStart, "0:"},
          {JobType, "0:"},
          {BoxName, "-"},
          {BoxPassword, "-"},
          {JobName, "-"},
          {Resolution, "0: 600"},
          {FallbackResolution, "0: 600 600"},
          {AsymmetricResolution, "0:"},
          {Paper, "0: A4"},
          {Orientation, "0:"},
          {Media, "0: PLAIN"},
          {Source, "0: AUTO"},
          {Covers, "-"},
          {OutputBin, "0: STANDARD"},
          {Duplex, "0: OFF"},
          {DuplexOption, "0:"},
          {Staple, "-"},
          {Punch, "-"},
          {Collate, "0:"},
          {DeptCode, "-"},
          {ColorMode, "0:"},
          {Thinning, "0: OFF"},
          {Mirror, "0:"},
          {CopySetPages, "-"},
          {Booklet, "0:"},
          {Poster, "0:"},
          {Nup, "0:"},
          {Switch, "1:"},
          {Option368, "2:"},
          {QualitySlider1, "0: 3"}}},
        {[](Settings& dm) { dm.pdCapsA = {}, dm.pdCapsB = {}, dm.pdCapsC = {}; },
         {{Resolution, "-"},
          {OutputBin, "-"},
          {DuplexOption, "-"},
          {ChangePaperTray, "-"},
          {ColorMode, "-"},
          {Thinning, "-"},
          {Mirror, "-"},
          {SkipWhitePages, "-"},
          {Option370, "-"},
          {Booklet, "-"},
          {Nup, "-"}}},
        {[](Settings& dm) {
             // The box name comes from pdBoxName here and from pdMailbox in the proof case below.
             // Quotes and control characters become spaces in both, and in the password.
             dm.pdJobType = kt::JobType::SecureBox, SetField(dm.pdBoxName, "b\"x"), SetField(dm.pdPassword, "1\r2");
         },
         {{JobType, "3:"}, {BoxName, "0: b x"}, {BoxPassword, "0: 1 2"}}},
        {[](Settings& dm) {
             // A proof job sends its 4 uncollated copies as Quantity, with Copies left at variant
             // 0. In the case with host collation and no job type, further down, uncollated copies
             // go out as Copies instead.
             dm.pdJobType = kt::JobType::Proof, SetField(dm.pdMailbox, "m\nx"), AskForCopies(dm, 4, false);
         },
         {{JobType, "1:"}, {BoxName, "0: m x"}, {BoxPassword, "-"}, {Copies, "0:"}, {Quantity, "1: 4"}}},
        {[](Settings& dm) { dm.pdJobType = kt::JobType::Stored; }, {{JobType, "2:"}, {BoxName, "1:"}}},
        {[](Settings& dm) {
             // Each text has its own flag. The user name is filled in but not marked as in use, so
             // it gives no line.
             dm.pdJobInfoFlags = JobInfoFlags::JobNameInUse, SetField(dm.pdJobName, "a\r\nb"),
             SetField(dm.pdJobUserName, "u");
         },
         {{JobName, "0: a  b"}, {UserName, "-"}}},
        {[](Settings& dm) {
             // With pdFeature24 set, media and source are taken from the two fields that go with
             // it, not from dmMediaType and dmDefaultSource. The paper is CUSTOM because the
             // sample settings are on a user-defined size.
             dm.pdFeature24 = 1, dm.pdFeature25Media = models::kThickMedia, dm.pdFeature26Source = models::kTray3;
         },
         {{Paper, "0: CUSTOM"}, {Media, "0: THICK"}, {Source, "0: TRAY3"}}},
        {[](Settings& dm) {
             // Both covers have a source, which gives variant 2. In the next case pdCover1Print
             // takes the front cover away, and Covers falls back to variant 1 although both flags
             // are still set.
             dm.pdCoverFlags = CoverFlags::Cover1 | CoverFlags::Cover2, dm.pdCover1Source = DMBIN_UPPER,
             dm.pdCover2Source = models::kTray4;
         },
         {{Covers, "2:"},
          {FrontCover, "0:"},
          {FrontCoverSource, "0: TRAY1"},
          {BackCover, "0:"},
          {BackCoverSource, "0: TRAY4"}}},
        {[](Settings& dm) { dm.pdCoverFlags = CoverFlags::Cover1 | CoverFlags::Cover2, dm.pdCover1Print = 1; },
         {{Covers, "1:"}, {FrontCover, "-"}, {FrontCoverSource, "-"}}},
        {[](Settings& dm) { MakeTwoSided(dm, DMDUP_HORIZONTAL), dm.pdFeature21 = 1, dm.pdOption846 = 1; },
         {{Duplex, "1: MANUAL SHORTEDGE"}, {DuplexOption, "1:"}}},
        {Finish, {{OutputBin, "0: LOWER"}, {Staple, "0: TWO"}, {StaplePosition, "0: LEFT"}, {Punch, "0: TOP"}}},
        {[](Settings& dm) { AskForCopies(dm, 3, true), dm.pdHostCollate = 0, dm.pdTwoSidedMode = 4; },
         {{Copies, "0:"}, {Quantity, "1: 3"}, {Collate, "0:"}, {TwoSidedMode, "5:"}}},
        {[](Settings& dm) { AskForCopies(dm, 3, false), dm.pdHostCollate = 1, dm.pdTwoSidedMode = 3; },
         {{Copies, "1: 3"}, {Quantity, "0:"}, {TwoSidedMode, "2:"}}},
        {[](Settings& dm) {
             // When a collated job is played back, the repeated sets are already in the page
             // stream. The printer is therefore asked for a quantity of 1 instead of 3, and is
             // told that a set has 6 sides. The cover flag is ignored here.
             AskForCopies(dm, 3, true), dm.pdHostCollate = 1, dm.pdJobFlags = JobFlags::PlayBack, dm.pdSidesPerCopy = 6,
                                        dm.pdCoverFlags = CoverFlags::Cover1;
         },
         {{Copies, "0:"}, {Quantity, "1: 1"}, {Collate, "1:"}, {CopySetPages, "0: 6"}, {Covers, "-"}}},
        {[](Settings& dm) {
             // The 3 in "1: 2 3" is the number of columns. Nup stays at variant 0, since the
             // layout mode selects one of the two layouts.
             dm.pdLayoutMode = LayoutMode::Poster, dm.pdPosterColumns = 3, dm.pdColorMode = kt::ColorMode::Color,
             dm.pdFeature35 = 1;
         },
         {{Poster, "1: 2 3"}, {Nup, "0:"}, {ColorMode, "2:"}, {Thinning, "0: ON"}}},
        {[](Settings& dm) { dm.pdLayoutMode = LayoutMode::Nup, dm.pdNupPages = 6, dm.pdOption368 = 3; },
         {{Nup, "1: 6"}, {Option368, "-"}}},
    };
    const auto pdev = MakePdev(SamplePrinter(), SampleSettings());
    for (const auto& [change, values] : cases) {
        // The assignment yields the PDEV's own devmode, so the change is made in place and nothing
        // is left over from the case before. InitPdevFromDevmode is not run again: the item values
        // have to follow from the devmode as it is now.
        change(pdev->devmode = SampleSettings());
        for (const auto& [item, expected] : values) {
            // Converted to a number so that a failed check can print which item it was.
            const int id = Raw(item);
            CAPTURE(id);
            CHECK(Describe(GetPjlItemValue(*pdev, {item})) == expected);
        }
    }
}

// One document goes through four pages and two resets, and the commands in its transcript show
// which of them are repeated.
TEST_CASE("bins, staples, punches, papers, trays and media go by the device's codes, and a tray only when it changes")
{
    Settings settings = SampleSettings();
    settings.pdRasterMode = 0;
    settings.dmPaperSize = DMPAPER_A4;
    // Without finishing there is an x command but neither L nor G; the same letters are compared
    // again once Finish has filled in its codes.
    CHECK(PrintMarks(SamplePrinter(), settings).Only("xLG") == "x1");

    Finish(settings);
    CapturedSpool spool;
    DdiDc dc(SamplePrinter(), settings);
    // The second page has the same settings as the first. In the expected text its part is just
    // "m1 k26 p": m and k are repeated for each page, while l and E are left out when nothing has
    // changed.
    REQUIRE((dc.StartDoc() && dc.Page() && dc.Page()));
    // The new tray gives "l4" once. The last page stays on that tray, so there is no l before its
    // p, even though the paper and the media are different.
    settings.dmDefaultSource = models::kTray4;
    settings.dmPaperSize = DMPAPER_USER;
    settings.dmPaperWidth = 2000;
    settings.dmPaperLength = 1500;
    REQUIRE((dc.Reset(settings) && dc.Page()));
    settings.dmMediaType = models::kThickMedia;
    settings.dmPaperSize = DMPAPER_TABLOID;
    settings.pdUnitFlags = {};
    REQUIRE((dc.Reset(settings) && dc.Page() && dc.EndDoc()));
    CHECK(Transcript(spool.Take()).Only("xLGlmkEp") == "x4 L3 G3 l7 m1 k26 E0 p m1 k26 p l4 m2 k0 p m1 k2 E1 p");
}

// Letter is 2550 dots wide at 300 dpi with margins of 50. At the 600 dpi of the job this must
// become 5100 and 100, so the printable width is 5100 - 2 * 100 = 4900 and the offset is 100, as
// expected below.
TEST_CASE("a model that measures its papers at another resolution gives the same page, and may refuse the raster road")
{
    models::Model model = models::SampleModel();
    model.papers->baseResolution = 300;
    models::Paper& letter = model.papers->rows.front();
    letter.sizeDots = {2550, 3300};
    letter.portraitMargins = {50, 50};
    // The model now offers no raster mode. The sample settings then end up recording EMF, and a
    // job that is being played back, which cannot be recorded again, is printed as vector.
    model.outputModes->modes = OutputModes::Vector;
    const InstalledPrinter printer(models::WriteModel(model));

    Settings settings = SampleSettings();
    settings.dmPaperSize = DMPAPER_LETTER;
    CHECK(MakePdev(printer, settings)->outputMode == OutputMode::EmfRecord);
    settings.pdJobFlags = JobFlags::PlayBack;
    CHECK(MakePdev(printer, settings)->outputMode == OutputMode::Vector);

    const DdiDc dc(printer, settings);
    CHECK(dc.Device().Capabilities().ulHorzRes == 4900);
    CHECK(dc.Device().Capabilities().ptlPhysOffset.x == 100);
}

// The depth is the smallest number of bits whose power of two reaches the largest threshold: 64
// gives 6, 100 gives 7 because 64 < 100 <= 128, and 255 gives 8. FullRange is expected for 64 and
// 255 but not for 100.
TEST_CASE("the render mode picks the threshold matrix, whose largest value gives its depth")
{
    using enum DitherFlags;
    models::Model model = models::SampleModel();
    model.ditherMatrices = {{.id = 1, .width = 2, .height = 1, .thresholds = {3, 64}},
                            {.id = 2, .width = 1, .height = 1, .thresholds = {100}},
                            {.id = 3, .width = 1, .height = 1, .thresholds = {255}},
                            {.id = 4, .width = 100, .height = 50, .thresholds = Bytes(5000, 9)}};
    // The rows tie render modes to matrices. Row 1 names no flags and comes out with both
    // halftones, row 2 with the host's and row 3 with the device's. Row 4 points at the matrix of
    // 5000 thresholds and row 5 at matrix 0, and neither gives any dithering.
    model.renderModes->rows = {{1, 0, 1},
                               {2, 0, 2, RenderFlags::HalftoneKind1 | RenderFlags::HalftoneIndexed},
                               {3, 0, 3, RenderFlags::HalftoneKind2 | RenderFlags::GrayImages},
                               {4, 0, 4},
                               {5, 0, 0}};
    const InstalledPrinter printer(models::WriteModel(model));
    const struct {
        uint16_t mode;
        int bits;
        DitherFlags flags;
    } cases[] = {{1, 6, FullRange | DeviceHalftone | HostHalftone},
                 {2, 7, HostHalftone | HalftoneIndexed},
                 {3, 8, FullRange | DeviceHalftone | GrayImages},
                 {4, 0, {}},
                 {5, 0, {}},
                 {6, 0, {}},
                 {0, 6, FullRange | DeviceHalftone | HostHalftone}};
    // Mode 6 is not in the table and gives no dithering, while mode 0 gives the same result as the
    // first row.
    for (const auto& [mode, bits, flags] : cases) {
        Settings settings = SampleSettings();
        settings.pdRenderMode = mode;
        settings.pdColorMode = ColorMode::Color;
        const auto pdev = MakePdev(printer, settings);
        CHECK(pdev->dither.bits == bits);
        CHECK(pdev->dither.flags == flags);
        // Color is asked for in each case, but the output stays in color just where no matrix
        // applies. A mode with a depth turns the page into dithered dots of one color.
        CHECK(IsColorOutput(*pdev) == (bits == 0));
    }
}

TEST_CASE("the resolution says how freely the printer repeats patterns, and which stretches it leaves to the engine")
{
    using enum RenderFlags;
    models::Model model = models::SampleModel();
    std::vector<models::Resolution>& rows = model.resolutions->rows;
    // The flags below are set by position, so the order of the two sample rows is checked first;
    // otherwise they could land on the wrong resolution.
    REQUIRE((rows.size() == 2 && rows[0].id == models::k300Dpi && rows[1].id == models::k600Dpi));
    rows[0].flags = HalftoneBoth | AnyPatternSize | EngineReduces;
    rows[1].flags = HalftoneBoth | EngineStretches | StrokeAndFill;
    const InstalledPrinter printer(models::WriteModel(model));

    // A mask for the four options under test. Other bits of deviceOptions may be set for reasons
    // of their own and must not fail the comparison.
    constexpr DeviceOptions kAsked = DeviceOptions::AnyPatternSize | DeviceOptions::EngineStretches |
                                     DeviceOptions::EngineReduces | DeviceOptions::StrokeAndFillAtOnce;
    const struct {
        int16_t resolution;
        DeviceOptions options;
    } cases[] = {{models::k300Dpi, DeviceOptions::AnyPatternSize | DeviceOptions::EngineReduces},
                 {models::k600Dpi, DeviceOptions::EngineStretches | DeviceOptions::StrokeAndFillAtOnce}};
    for (const auto& [resolution, options] : cases) {
        Settings settings = SampleSettings();
        // Picks the row whose flags count. An option of the other row that showed up here would
        // fail the check, because the masked value is compared as a whole.
        settings.pdResolutionKind = resolution;
        CHECK((MakePdev(printer, settings)->deviceOptions & kAsked) == options);
    }
}

// The device is loaded directly here because DdiDc takes settings, and a null devmode is the point
// of the test. The driver has to find the resolution, color depth and banding in the model's own
// defaults.
TEST_CASE("a DC without settings has the model's defaults")
{
    const host::Device device(host::Driver::Load(InstalledPrinter::File(L"KTRENDER.DLL")), SamplePrinter().Handle(),
                              SamplePrinter().Name(), nullptr);
    CHECK(device.Capabilities().ulLogPixelsX == 600);
    CHECK(device.Capabilities().cBitsPixel == 24);
    CHECK(device.Target().banded);
}

} // namespace
} // namespace kt::test

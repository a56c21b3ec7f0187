/*
 * Drives a settings printer through its revision calls: filling in defaults, merging an
 * application's devmode, listing papers and bins, and building the option model through exports.
 * Several cases change one part of a model, build a SettingsPrinter from it, alter a devmode that
 * Defaults returned and check what Merge or Revise makes of it. Changes to the model come before
 * the printer is built from it. Whole records are compared to show that a second merge changes
 * nothing or that a refused call left its buffer alone.
 */
#include "common/system/identity.h"
#include "common/system/printer.h"
#include "sheets/core/options/option_model.h"
#include "tests/doubles/script.h"
#include "tests/sheets/core/fixtures.h"

namespace kt::sheets {

using namespace models;
using test::SettingsPrinter;

namespace {

constexpr DWORD kSizeFields = DM_PAPERWIDTH | DM_PAPERLENGTH;

/// The offset of the first byte that differs; the size when none does.
size_t FirstDifference(const DRIVER_DEVMODE& a, const DRIVER_DEVMODE& b)
{
    // Every byte counts, padding included, so this is stricter than comparing field by field.
    return std::ranges::mismatch(BytesOf(a), BytesOf(b)).in1 - BytesOf(a).begin();
}

} // namespace

TEST_CASE("the defaults are complete, and this user's")
{
    Model model = SampleModel();
    model.resolutions->defaultId = k300Dpi;
    // The default is half an inch in either unit, 50 hundredths of an inch or 127 tenths of a
    // millimetre. At the 300 dpi set above both give 150 dots, so the check below holds in every
    // country.
    model.duplex->bindingMargin = {50, 200, 127, 500};
    const SettingsPrinter printer(model);

    DRIVER_DEVMODE dm = BlankDevmode();
    // Chinese and Cyrillic letters together show that the name already in the buffer survives
    // unchanged.
    SetField(dm.dmDeviceName, L"\u5370\u5237 \u0416");
    REQUIRE(printer.Revise(nullptr, &dm, ReviseType::Defaults) == ERROR_SUCCESS);
    CHECK(AsOwnDevmode(&dm));
    CHECK(FieldText(dm.dmDeviceName) == L"\u5370\u5237 \u0416");
    CHECK(dm.dmSpecVersion == 0x401);
    CHECK(dm.dmDriverVersion == 0x400);
    CHECK(dm.pdNoJournal == 1);
    CHECK(Has(dm.pdDeptFlags, DeptFlags::KeepCode));
    CHECK(Has(dm.pdCapsA, CapsA::Staple | CapsA::Finishing | CapsA::Punch));
    CHECK(dm.pdCover1Source == 4);
    CHECK(dm.pdCover2Source == 4);
    CHECK(dm.pdCover2Media == dm.dmMediaType);
    CHECK(dm.pdBindingMargin == 150);
    CHECK(ToWide(dm.pdUserName) == CurrentUserName());
    CHECK(dm.pdInstalledTime.wYear > 2000);
}

TEST_CASE("a merge corrects what is out of range, and a second one changes nothing")
{
    const SettingsPrinter printer;
    DRIVER_DEVMODE in = printer.Defaults();
    in.dmDuplex = DMDUP_VERTICAL;
    in.dmPaperSize = DMPAPER_A3;
    // Too wide on purpose. The limit is 2 inches or 50 mm by country: 2 x 600 = 1200 dots, or 50 /
    // 25.4 x 600 = 1181.
    in.pdBindingMargin = 3000;
    in.pdLayoutResolution = 72;
    in.pdColorMode = ColorMode::Automatic;
    in.pdColorMatching = ColorMatching::System;
    in.pdColorAdjust.colorSwitches[1] = 7;
    in.pdZoomPercent = 400;
    in.pdPosterColumns = 2;
    in.pdPosterRows = 1;
    in.pdOutputPaperSize = DMPAPER_A4;
    in.pdLayoutMode = LayoutMode::Nup;
    in.pdTwoSidedMode = 5;
    // The field is filled to its last byte, with no terminator; it must come back as 63
    // characters.
    std::ranges::fill(in.pdWatermark.text, 'x');

    DRIVER_DEVMODE out = printer.Defaults();
    REQUIRE(printer.Revise(&in, &out, ReviseType::Revise) == ERROR_SUCCESS);
    // Revise corrects its input in place as well: 72 has become 600 in the caller's own buffer.
    CHECK(in.pdLayoutResolution == 600);
    CHECK(out.pdBindingMargin == (IsMetricCountry() ? 1181 : 1200));
    CHECK(out.dmDuplex == DMDUP_VERTICAL);
    CHECK(out.dmPaperLength == 4200);
    CHECK(out.pdColorMatching == ColorMatching::Driver);
    CHECK(out.dmICMMethod == 1);
    CHECK(out.pdColorAdjust.colorSwitches[1] == 1);
    CHECK(out.pdZoomPercent == 330);
    CHECK(out.pdPosterColumns == 1);
    CHECK(out.pdTwoSidedMode == 4);
    CHECK(FieldText(out.pdWatermark.text).size() == 63);
    CHECK(Has(out.pdJobFlags, JobFlags::NeedsComposition));
    CHECK(FirstDifference(printer.Merge(out), out) == sizeof out);

    SUBCASE("buffers of other sizes are refused untouched")
    {
        // From here the input has the wrong size. It is refused as input and, in the last call, as
        // output; a missing input is accepted for Defaults but not for Revise.
        in.dmDriverExtra = kOlderPrivateSize;
        const DRIVER_DEVMODE before = out;
        CHECK(printer.Revise(&in, &out, ReviseType::Revise) == ERROR_INVALID_PARAMETER);
        CHECK(printer.Revise(nullptr, &out, ReviseType::Revise) == ERROR_INVALID_PARAMETER);
        CHECK(printer.Revise(nullptr, &in, ReviseType::Defaults) == ERROR_INVALID_PARAMETER);
        CHECK(FirstDifference(out, before) == sizeof out);
    }
}

TEST_CASE("an application's paper becomes one that the model or the user knows")
{
    const SettingsPrinter printer;
    SaveUserPapers(printer, {MetricPaper("Card", 1000, 1500), MetricPaper("Twin", 1002, 1501)});
    const DRIVER_DEVMODE defaults = printer.Defaults();
    const int16_t fallback = defaults.dmPaperSize;

    // A known id wins over the size: 456 stays Card even with Twin's 1002 x 1501. An unknown id is
    // matched to a user paper by size with some tolerance, so 999 x 1503 becomes Twin, 457, and
    // takes its exact width. DMPAPER_USER keeps the size it came with. A5's size under the unknown
    // id 300 matches no user paper and falls back to the default.
    const struct {
        int16_t paper;
        PaperSize size;
        int16_t becomes;
        int16_t width;
    } kPapers[] = {
        {DMPAPER_A4, {2100, 2970}, DMPAPER_A4, 2100},
        {456, {}, 456, 1000},
        {456, {1002, 1501}, 456, 1000},
        {300, {999, 1503}, 457, 1002},
        {DMPAPER_USER, {1200, 1600}, DMPAPER_USER, 1200},
        {300, {1480, 2100}, fallback, defaults.dmPaperWidth},
        {460, {}, fallback, defaults.dmPaperWidth},
        {DMPAPER_FANFOLD_US, {}, fallback, defaults.dmPaperWidth},
    };
    for (const auto& paper : kPapers) {
        CAPTURE(&paper - kPapers);
        DRIVER_DEVMODE in = defaults;
        in.dmPaperSize = paper.paper;
        in.dmPaperWidth = paper.size.width;
        in.dmPaperLength = paper.size.length;
        // Without a size the fields stay unflagged and the width is 0, so the 1000 expected for
        // Card must come from the saved list.
        if (paper.size.width) in.dmFields |= kSizeFields;
        in.dmDefaultSource = DMBIN_MANUAL;
        in.dmMediaType = kThickMedia;

        const DRIVER_DEVMODE out = printer.Merge(in);
        // The default may itself be A4, so the row that asks for A4 can equal the fallback without
        // having been replaced.
        const bool replaced = paper.becomes == fallback && paper.paper != DMPAPER_A4;
        CHECK(out.dmPaperSize == paper.becomes);
        CHECK(out.dmPaperWidth == paper.width);
        // Only DMPAPER_USER and the ids above it keep the size fields; for the model's standard
        // papers the id alone is enough.
        CHECK((out.dmFields & kSizeFields) == (paper.becomes >= DMPAPER_USER ? kSizeFields : 0));
        // Source and media were chosen for the paper asked for, so they are reset when another
        // paper takes its place.
        CHECK(out.dmDefaultSource == (replaced ? DMBIN_AUTO : DMBIN_MANUAL));
        CHECK(out.dmMediaType == (replaced ? DMMEDIA_STANDARD : kThickMedia));
    }
}

TEST_CASE("a paper that the printer cannot feed is fitted to the printer's default paper")
{
    Model model = SampleModel();
    // At 600 dpi this is 8.5 x 14 inches, exactly Legal. A3 needs 7016 x 9921 dots and no longer
    // fits.
    model.customPaper->maximumDots = {5100, 8400};
    const SettingsPrinter printer(model);
    DRIVER_DEVMODE dm = printer.Defaults();
    const int16_t modelDefault = dm.dmPaperSize;

    for (const auto& [stored, output] :
         {std::pair<int16_t, int16_t>{DMPAPER_LEGAL, DMPAPER_LEGAL}, {DMPAPER_A3, modelDefault}, {460, modelDefault}}) {
        // The same record serves twice: first stored as the printer's own default, then changed to
        // ask for A3. A stored A3 cannot be fed either, and 460 is unknown, so both give way to
        // the model's default.
        dm.dmPaperSize = stored;
        REQUIRE(StorePrinterDevmode(printer.Handle(), dm));
        dm.dmPaperSize = DMPAPER_A3;
        const DRIVER_DEVMODE out = printer.Merge(dm);
        CHECK(out.dmPaperSize == DMPAPER_A3);
        CHECK(out.pdOutputPaperSize == output);
        CHECK(out.pdLayoutMode == LayoutMode::FitToPaper);
    }
}

TEST_CASE("the check before printing stays on only for a port over which the printer can be asked")
{
    Model model = SampleModel();
    model.files.push_back({ModelFile::PortTool, FileNameKind::Library, "KTPORT.DLL"});
    SettingsPrinter::AddDouble(L"KTPORT.DLL");
    const SettingsPrinter printer(model);
    DRIVER_DEVMODE in = printer.Defaults();
    in.pdPortOption = 1;

    // Only a 3 followed by an IPv4 address keeps the option; an IPv6 address, an empty one, other
    // leading numbers and text without a number switch it off.
    for (const auto& [port, stays] :
         {std::pair{"3,192.0.2.1", 1}, {"3,2001:db8::1", 0}, {"3,", 0}, {"1,usb", 0}, {"9,x", 0}, {"no answer", 0}}) {
        CAPTURE(std::string(port));
        // The scripted answer lives for one pass of the loop, so each port string is seen by its
        // own merge only.
        const test::Script script{{"MPMakeSelPortInfo", port}};
        CHECK(printer.Merge(in).pdPortOption == stays);
    }
}

TEST_CASE("a model with nothing but papers and sources revises cleanly")
{
    const SettingsPrinter printer(MinimalModel());
    DRIVER_DEVMODE in = printer.Defaults();
    in.dmDuplex = DMDUP_VERTICAL;
    in.pdStapleCode = 1;

    const DRIVER_DEVMODE out = printer.Merge(in);
    CHECK(out.dmDuplex == DMDUP_SIMPLEX);
    CHECK(out.pdStapleCode == 0);
    CHECK(out.pdColorMode == ColorMode::Color);
    CHECK(FirstDifference(printer.Merge(out), out) == sizeof out);
}

TEST_CASE("without the model library every export says so in its own way")
{
    Model model = MinimalModel();
    model.texts[ModelInfo::ModelLibrary] = "MISSING.DLL";
    const SettingsPrinter printer(model);

    DRIVER_DEVMODE dm = BlankDevmode();
    // 1157 is ERROR_DLL_NOT_FOUND. The buffer must stay as it was, which the next check compares
    // byte for byte.
    CHECK(printer.Revise(nullptr, &dm, ReviseType::Defaults) == 1157);
    CHECK(FirstDifference(dm, BlankDevmode()) == sizeof dm);
    DWORD bytes = 0;
    DWORD count = 0;
    CHECK(printer.Enumerate(PrinterInfoList::Papers, nullptr, bytes, count) == 87);
    CHECK(printer.Enumerate(PrinterInfoList::Bins, nullptr, bytes, count) == 2);
    CHECK(printer.Enumerate(PrinterInfoList::DeviceFontInfo, nullptr, bytes, count) == 127);
}

TEST_CASE("the option model can be had from outside, user papers included")
{
    const SettingsPrinter printer;
    SaveUserPapers(printer, {MetricPaper("Card", 1000, 1500)});
    const auto build = printer.Export<decltype(BuildAllKinsoku)>("BuildAllKinsoku");
    const MODEL_BINDING binding = printer.Binding();
    DRIVER_DEVMODE dm = printer.Defaults();

    // The caller owns the result and must hand it to the DeleteAllKinsoku export, not delete it
    // itself, since it was allocated inside the library.
    COptionModel* options = build(printer.Handle(), &binding, &dm, nullptr);
    REQUIRE(options);
    CHECK(options->IsValueAllowed(Feature::PaperSize, 456));
    CHECK(options->IsValueForbidden(Feature::PaperSize, 457));
    printer.Export<decltype(DeleteAllKinsoku)>("DeleteAllKinsoku")(options);

    dm.dmDriverExtra = kOlderPrivateSize;
    CHECK(build(printer.Handle(), &binding, &dm, nullptr) == nullptr);
}

} // namespace kt::sheets

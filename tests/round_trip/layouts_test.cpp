// From an application's pages through the recorder, the player and the raster road to the dots on the sheets.
#include "tests/round_trip/sheets.h"
#include "tests/support/printed_values.h"

namespace kt::test {
namespace {

PrintedJob PrintNumbers(std::initializer_list<const wchar_t*> options, int count)
{
    return Print(SamplePrinter(), QuickSettings(SamplePrinter(), options), NumberedPages(count), L"Report");
}

// Each edge may be off by the tolerance on its own, so a box that is shifted by 3 dots still
// passes by default.
void CheckAbout(const RECT& found, const RECT& expected, int tolerance = 3)
{
    const auto close = [=](LONG a, LONG b) { return std::abs(a - b) <= tolerance; };
    INFO(found, " against ", expected);
    CHECK((close(found.left, expected.left) && close(found.top, expected.top) && close(found.right, expected.right) &&
           close(found.bottom, expected.bottom)));
}

} // namespace

TEST_CASE("4-up puts five pages on two sides of one job, under the document's name")
{
    const PrintedJob job = PrintNumbers({L"number-up=4"}, 5);
    // Five pages fill one side of four and start a second, whose other three cells stay white.
    CHECK(ReadSides(job, 2, 2) == Sides{"1234", "5---"});
    CHECK(std::ranges::count(job.All<host::Marker>(), host::Marker::StreamStart) == 1);
    CHECK(AsText(job.bytes).find("Report") != std::string_view::npos);
    CHECK(SamplePrinter().messages.shown.empty());
}

// The printer takes a landscape sheet turned clockwise, so its left half comes first.
TEST_CASE("a booklet is imposed for folding")
{
    // Seven pages are filled up to eight, the last one blank, and the two halves of a side add up
    // to 9. The outer sheet carries 8 and 1, then 2 and 7; the inner one 6 and 3, then 4 and 5.
    CHECK(ReadSides(PrintNumbers({L"booklet"}, 7), 1, 2) == Sides{"-1", "27", "63", "45"});
}

TEST_CASE("reverse order, and copies that the host collates")
{
    CHECK(ReadSides(PrintNumbers({L"outputorder=reverse"}, 3)) == Sides{"3", "2", "1"});

    DRIVER_DEVMODE settings = QuickSettings(SamplePrinter(), {L"sides=two-sided-long-edge", L"copies=3", L"collate"});
    settings.pdHostCollate = 1;
    settings.pdFeature31 = 0;
    // The two fields above are changed by hand after the options were applied, so the settings are
    // revised once more before they are used.
    settings = host::ReviseSettings(SamplePrinter().Name(), settings);
    // Three pages need two sheets, so a blank fourth side ends each set and the next copy begins
    // on a new sheet: 3 * 4 = 12 sides.
    CHECK(ReadSides(Print(SamplePrinter(), settings, NumberedPages(3))) ==
          Sides{"1", "2", "3", "-", "1", "2", "3", "-", "1", "2", "3", "-"});
}

TEST_CASE("a poster doubles the page over four sheets, and zoom halves it")
{
    const PrintedJob poster = PrintNumbers({L"poster=2x2"}, 1);
    CHECK(ReadSides(poster) == Sides{"1", "-", "-", "-"});
    const RECT doubled = poster.pages.at(0).Decode().InkBounds();
    // Both expected boxes come from a number that spans about 200 to 300 in either direction at
    // full size: doubled it spans 400 to 600, halved 100 to 150.
    CheckAbout(doubled, {400, 400, 600, 600});

    DRIVER_DEVMODE settings = QuickSettings(SamplePrinter(), {L"zoom=50"});
    // The expected box is simply the full-size one with its coordinates halved, so the page has to
    // shrink towards its upper left corner.
    settings.pdZoomAnchor = 0;
    const RECT halved = Print(SamplePrinter(), settings, NumberedPages(1)).pages.at(0).Decode().InkBounds();
    CheckAbout(halved, {100, 100, 150, 150});
}

TEST_CASE("a watermark leaves the page where it would be without one")
{
    const host::DrawFunction page = [](HDC dc) { WriteText(dc, {300, 150}, 80, L"Quarterly report"); };
    const auto side = [&](std::initializer_list<const wchar_t*> options) {
        return Print(SamplePrinter(), QuickSettings(SamplePrinter(), options), {page}).pages.at(0).Decode();
    };
    const host::PageImage plain = side({}), marked = side({L"watermark=DRAFT"});
    // The text starts at 150 and is 80 high, so it ends above the dividing line at 250. The
    // watermark has to show below that line and add nothing above it that would stretch the bounds
    // of the text.
    const RECT head = {0, 0, plain.width, 250}, body = {0, 250, plain.width, plain.height};
    CheckAbout(marked.InkBounds(head), plain.InkBounds(head), 2);
    CHECK(marked.CountBlack(body) > 10000);
}

// The watermark of ./kt print is a light grey, 192, across the middle of the page. Photographs have colour bands.
TEST_CASE("a see-through watermark on colour bands keeps the greys that are darker than it, and darkens the rest")
{
    struct Box {
        RECT area;
        BYTE grey;
        bool darkened;
    };
    // The watermark's 192 lies between the second and third grey: 40 and 150 are darker and have
    // to stay, while 230 is lighter and has to gain black.
    const Box boxes[] = {{{100, 900, 1600, 1100}, 40, false},
                         {{100, 1100, 1600, 1300}, 150, false},
                         {{100, 1300, 1600, 1500}, 230, true}};
    const host::DrawFunction page = [&](HDC dc) {
        for (const Box& box : boxes)
            FillBox(dc, box.area, RGB(box.grey, box.grey, box.grey));
    };
    const auto side = [&](const DRIVER_DEVMODE& settings) {
        return Print(SamplePrinter(), settings, {page}).pages.at(0).Decode();
    };
    // Rendered with the same option as the marked pages, so that their dots can be compared one by
    // one.
    const host::PageImage plain = side(QuickSettings(SamplePrinter(), {L"render=1"}));

    // Filled letters, and outlined ones in a frame, which wide pens draw.
    for (const bool outline : {false, true}) {
        CAPTURE(outline);
        // Made anew in each pass, so that the outline flag and the frame stay out of the filled
        // case.
        DRIVER_DEVMODE settings = QuickSettings(SamplePrinter(), {L"render=1", L"watermark=DRAFT"});
        if (outline) {
            Set(settings.pdWatermark.flags, WatermarkStyle::Outline);
            settings.pdWatermark.frame = WatermarkFrame::Box;
        }
        const host::PageImage marked = side(settings);
        for (const Box& box : boxes) {
            CAPTURE(box.grey);
            // A box is 1500 by 200 units, and the margin of 1000 dots keeps a few stray ones from
            // passing for a watermark. The darker boxes have to be identical in every dot.
            if (box.darkened)
                CHECK(marked.CountBlack(box.area) > plain.CountBlack(box.area) + 1000);
            else
                CHECK(marked.Part(box.area) == plain.Part(box.area));
        }
    }
}

TEST_CASE("a landscape page among upright ones is turned in its cell, with its text and the greys of its picture")
{
    const host::DrawFunction page = [](HDC dc) {
        const BITMAPINFO onePixel = {{sizeof(BITMAPINFOHEADER), 1, 1, 1, 24}};
        const COLORREF lightGrey = RGB(180, 180, 180);
        // The colour serves as the pixel data. Its red, green and blue are equal, so their order
        // does not matter, and its four bytes are just one padded row of a single 24-bit pixel.
        StretchDIBits(dc, 300, 500, 600, 600, 0, 0, 1, 1, &lightGrey, &onePixel, DIB_RGB_COLORS, SRCCOPY);
        WriteText(dc, {300, 400}, 150, L"Quarterly report");
    };
    const DRIVER_DEVMODE settings = QuickSettings(SamplePrinter(), {L"render=6", L"number-up=4"});
    host::PrinterDc dc(SamplePrinter().Name(), &settings);
    dc.BeginDocument(L"Mixed");
    for (const wchar_t* orientation : {L"landscape=false", L"landscape"}) {
        // The orientation is changed between pages, since GDI does not allow a device context to
        // be reset inside one.
        dc.Reset(QuickSettings(SamplePrinter(), {L"render=6", L"number-up=4", orientation}));
        dc.BeginPage();
        dc.Draw(page);
        dc.FinishPage();
    }
    dc.FinishDocument();

    const host::PageImage side = TakeJob(SamplePrinter()).pages.at(0).Decode();
    const RECT upright = side.InkBounds({0, 0, side.width / 2, side.height});
    const RECT turned = side.InkBounds({side.width / 2, 0, side.width, side.height});
    // Makes sure that there is real ink to compare, as two empty cells would agree in the checks
    // below.
    CHECK(upright.right - upright.left > 400);
    CHECK(side.CountBlack(turned) == doctest::Approx(side.CountBlack(upright)).epsilon(0.1));
    // Both boxes are moved to the origin, and the turned one has its sides swapped. If the upright
    // ink is 450 wide and 400 high, the turned ink should be 400 wide and 450 high.
    CheckAbout({0, 0, turned.bottom - turned.top, turned.right - turned.left},
               {0, 0, upright.right - upright.left, upright.bottom - upright.top});
}

TEST_CASE("an overlay is made without printing, and then lies on the pages that are chosen")
{
    DRIVER_DEVMODE settings = QuickSettings(SamplePrinter());
    SetField(settings.pdOverlayMakeName, "Form");
    SetField(settings.pdOverlayFileName, "Form");
    settings.pdOverlayPages = PageChoice::Even;
    // Changes the shared settings at each call but returns a revised copy, so making and printing
    // differ in these flags while the name "Form" and the choice of even pages stay the same.
    const auto with = [&](OverlayFlags flags) {
        settings.pdOverlayFlags = flags;
        return host::ReviseSettings(SamplePrinter().Name(), settings);
    };
    const host::DrawFunction form = [](HDC dc) { FillBox(dc, {200, 1800, 900, 1900}); };
    // The overlay has to be made first, because the second job refers to it by name.
    CHECK(Print(SamplePrinter(), with(OverlayFlags::Make), {form, NumberedPage(2)}).bytes.empty());
    // The form's bar lies in the lower half, where it is read as 7. With even pages chosen it
    // shows on side 2, and the lower halves of 1 and 3 stay white.
    CHECK(ReadSides(Print(SamplePrinter(), with(OverlayFlags::Print), NumberedPages(3)), 1, 2) ==
          Sides{"1-", "27", "3-"});
}

} // namespace kt::test

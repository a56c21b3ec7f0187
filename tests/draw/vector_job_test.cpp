/*
 * Prints whole documents through an installed printer and replays their vector commands in the
 * interpreter. The cases are about what passes from page to page: graphics state must not be
 * relied on, while fonts must stay until they are dropped. The last one prints the same text in
 * both modes and compares the ink.
 */
#include "tests/draw/drawing_device.h"
#include "tests/support/printing.h"
#include "tests/support/xl_interpreter.h"

#include <doctest.h>

namespace kt::test {
namespace {

/// Leaves the printer with a clip, an operation and a brush that the next page must not count on.
void DrawPage(HDC dc)
{
    FillBox(dc, {2, 2, 30, 20}, kRed);
    // The box above lies wholly outside this clip, so a printer that still held it on the next
    // page would lose the box.
    IntersectClipRect(dc, 40, 0, 60, 10);
    // On white paper this AND gives the brush's own colour, so both shapes are expected in the
    // same grey.
    SetROP2(dc, R2_MASKPEN);
    const OwnedBrush red(CreateSolidBrush(kRed));
    const SelectedObject brush(dc, red.get()), pen(dc, GetStockObject(NULL_PEN));
    const POINT corners[] = {{35, 0}, {90, 0}, {90, 30}, {35, 30}};
    Polygon(dc, corners, std::size(corners));
}

TEST_CASE("each page of a vector job can be printed by itself")
{
    const InstalledPrinter printer;
    const PrintedJob job = Print(printer, Settings(printer, {L"mode=vector"}), {DrawPage, DrawPage});
    REQUIRE(job.pages.size() == 2);
    for (const host::JobPage& page : job.pages) {
        // A new interpreter for each page knows nothing of the page before, so the second page
        // fails if it leaves out a setting that it needs.
        XlInterpreter interpreter({96, 32});
        for (const host::XlCommand& command : page.operators)
            interpreter.Run(command);
        CHECK(FirstDifference(interpreter.page, [](LONG x, LONG y) {
                  // The polygon runs from 35 to 90, but the clip leaves 40 to 60 and the first ten
                  // rows of it.
                  const bool inked = (x >= 2 && x < 30 && y >= 2 && y < 20) || (x >= 40 && x < 60 && y < 10);
                  return inked ? RGB(73, 73, 73) : kWhite;
              }) == "");
    }
}

TEST_CASE("fonts outlast pages and ResetDC, leave when they have gone unused, and are all gone at the end")
{
    const InstalledPrinter printer;
    const DRIVER_DEVMODE settings = Settings(printer, {L"mode=vector"});
    host::PrinterDc dc(printer.Name(), &settings);
    dc.BeginDocument(L"Fonts");
    // Serif goes unused on the third and fourth pages, which is long enough for it to be dropped,
    // and must be sent again for the fifth. Mono sits out one page and is still there at the end.
    for (const wchar_t* face :
         {L"Liberation Serif", L"Liberation Serif", L"Liberation Mono", L"Liberation Mono", L"Liberation Serif"}) {
        dc.BeginPage();
        dc.Draw([&](HDC page) { WriteText(page, {10, 50}, 48, L"AB", face); });
        dc.FinishPage();
        // Asks for raster and landscape in the middle of the document; the pages that follow must
        // still come as vector commands and find their fonts.
        dc.Reset(Settings(printer, {L"mode=raster", L"landscape"}));
    }
    dc.FinishDocument();
    const PrintedJob job = TakeJob(printer);
    CHECK(job.Values('C').size() == 1);

    // Every page gets a new interpreter, but all share this store, as fonts in a printer outlive
    // the page.
    const auto fonts = std::make_shared<XlFonts>();
    std::optional<XlInterpreter> page;
    std::string story;
    for (const host::JobItem& item : job.items) {
        if (const auto* frame = std::get_if<host::DeviceCommand>(&item.content)) {
            // The letter p opens a page and q closes it. The interpreter stays after q, so font
            // removals between pages still have one to run on.
            if (frame->letter == 'p') page.emplace(SIZEL{96, 64}, fonts);
            // Text that refers to a font already gone would leave little or no ink and turn up in
            // the story as a blank page.
            if (frame->letter == 'q') story += CountInk(page->page, BoundsOf(page->page)) > 200 ? "page " : "blank ";
        } else if (const auto* command = std::get_if<host::XlCommand>(&item.content)) {
            page->Run(*command);
            if (command->op == xl::Operator::BeginChar) story += "glyphs ";
            if (command->op == xl::Operator::RemoveFont) story += FontNameOf(*command) + " leaves ";
        }
    }
    // The number after the name goes up with each font sent, so the serif returns as 2 and not as
    // 0.
    CHECK(story == "glyphs page page glyphs page page NLiberation Serif:0 leaves glyphs page "
                   "NLiberation Serif:2 leaves NLiberation Mono:1 leaves ");
    CHECK(fonts->Count() == 0);
}

TEST_CASE("a page of text in a face of PostScript outlines carries every character, as the raster page does")
{
    constexpr std::wstring_view kLines[] = {L"Pack my box with five dozen liquor jugs.",
                                            L"THE QUICK BROWN FOX, 0123456789 & @#%?!"};
    constexpr SIZEL kArea = {1400, 200};
    const auto page = [&](HDC dc) {
        for (int line = 0; line < int(std::size(kLines)); ++line)
            WriteText(dc, {20, 60 + 80 * line}, 50, kLines[line], L"Nimbus Sans");
    };
    const InstalledPrinter printer;
    const host::PageImage raster = Print(printer, Settings(printer, {L"mode=raster"}), {page})
                                       .pages.at(0)
                                       .Decode()
                                       .Part({0, 0, kArea.cx, kArea.cy});
    const PrintedJob vector = Print(printer, Settings(printer, {L"mode=vector"}), {page});

    XlInterpreter printed(kArea);
    size_t characters = 0;
    std::string fonts;
    for (const host::XlCommand& command : vector.pages.at(0).operators) {
        printed.Run(command);
        if (command.op == xl::Operator::Text) characters += command.Numbers(xl::Attribute::TextData).size();
        if (command.op == xl::Operator::BeginFontHeader) fonts += FontNameOf(command) + ' ';
    }
    // One header for the page means that both lines of text share a single font.
    CHECK(fonts == "NNimbusSans-Regular:0 ");
    // Spaces count too, since each character has its own value in the text data.
    CHECK(characters == kLines[0].size() + kLines[1].size());

    // Where either page has ink the other has it too, give or take the rounding of a glyph's place.
    const auto inked = [&](bool onRaster, LONG x, LONG y) {
        return onRaster ? raster.Black(x, y) : ColorAt(printed.page, x, y) != kWhite;
    };
    const auto inkedNear = [&](bool onRaster, LONG x, LONG y) {
        // Looks at the pixel and its eight neighbours, which is why the loops below keep one pixel
        // away from the area's edges.
        for (LONG dy = -1; dy <= 1; ++dy)
            for (LONG dx = -1; dx <= 1; ++dx)
                if (inked(onRaster, x + dx, y + dy)) return true;
        return false;
    };
    int ink = 0, strays = 0;
    for (LONG y = 1; y < kArea.cy - 1; ++y)
        for (LONG x = 1; x < kArea.cx - 1; ++x)
            for (const bool onRaster : {true, false}) {
                ink += inked(onRaster, x, y);
                // A stray is ink on one page with none within a pixel of it on the other. Testing
                // both directions finds missing glyphs as well as extra ones.
                strays += inked(onRaster, x, y) && !inkedNear(!onRaster, x, y);
            }
    // Two blank pages would have no strays either, so a fair amount of ink is required first.
    CHECK(ink > 20'000);
    CHECK(strays == 0);
}

} // namespace
} // namespace kt::test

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
    IntersectClipRect(dc, 40, 0, 60, 10);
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
        XlInterpreter interpreter({96, 32});
        for (const host::XlCommand& command : page.operators)
            interpreter.Run(command);
        CHECK(FirstDifference(interpreter.page, [](LONG x, LONG y) {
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
    for (const wchar_t* face :
         {L"Liberation Serif", L"Liberation Serif", L"Liberation Mono", L"Liberation Mono", L"Liberation Serif"}) {
        dc.BeginPage();
        dc.Draw([&](HDC page) { WriteText(page, {10, 50}, 48, L"AB", face); });
        dc.FinishPage();
        dc.Reset(Settings(printer, {L"mode=raster", L"landscape"}));
    }
    dc.FinishDocument();
    const PrintedJob job = TakeJob(printer);
    CHECK(job.Values('C').size() == 1);

    const auto fonts = std::make_shared<XlFonts>();
    std::optional<XlInterpreter> page;
    std::string story;
    for (const host::JobItem& item : job.items) {
        if (const auto* frame = std::get_if<host::DeviceCommand>(&item.content)) {
            if (frame->letter == 'p') page.emplace(SIZEL{96, 64}, fonts);
            if (frame->letter == 'q') story += CountInk(page->page, BoundsOf(page->page)) > 200 ? "page " : "blank ";
        } else if (const auto* command = std::get_if<host::XlCommand>(&item.content)) {
            page->Run(*command);
            if (command->op == xl::Operator::BeginChar) story += "glyphs ";
            if (command->op == xl::Operator::RemoveFont) story += FontNameOf(*command) + " leaves ";
        }
    }
    CHECK(story == "glyphs page page glyphs page page NLiberation Serif:0 leaves glyphs page "
                   "NLiberation Serif:2 leaves NLiberation Mono:1 leaves ");
    CHECK(fonts->Count() == 0);
}

} // namespace
} // namespace kt::test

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

} // namespace
} // namespace kt::test

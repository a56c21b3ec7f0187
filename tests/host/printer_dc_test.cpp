#include "common/system/files.h"
#include "host/system/error.h"
#include "tests/support/paths.h"
#include "tests/support/printing.h"

#include <doctest.h>

using namespace kt;
using namespace kt::host;
using namespace kt::test;

namespace {

const InstalledPrinter& Printer()
{
    static const InstalledPrinter& printer = *new InstalledPrinter;
    return printer;
}

DRIVER_DEVMODE SmallPages()
{
    return Settings(Printer(), {L"media=A5", L"mode=raster", L"render=2"});
}

void PrintBox(PrinterDc& dc, const RECT& box)
{
    dc.BeginPage();
    dc.Draw([&](HDC page) { FillBox(page, box); });
    dc.FinishPage();
}

BOOL WINAPI RefuseWrite(HANDLE, void*, DWORD, DWORD*)
{
    return FALSE;
}

} // namespace

TEST_CASE("A document goes on across new settings, while a second DC prints one of its own")
{
    DRIVER_DEVMODE settings = SmallPages();
    const std::wstring file = NewScratchFolder() + L"inner.prn";
    {
        PrinterDc outer(Printer().Name(), &settings);
        outer.BeginDocument(L"Outer");
        PrintBox(outer, {10, 20, 110, 70});

        PrinterDc inner(Printer().Name(), &settings);
        inner.BeginDocument(L"Inner", file);
        PrintBox(inner, {200, 200, 210, 210});
        inner.FinishDocument();

        const SIZE portrait = outer.PrintableSize();
        settings.dmOrientation = DMORIENT_LANDSCAPE;
        outer.Reset(settings);
        CHECK(outer.PrintableSize().cx == portrait.cy);
        PrintBox(outer, {0, 0, 100, 50});
        outer.FinishDocument();
    }
    const PrintedJob job = TakeJob(Printer());
    REQUIRE(job.Values('M') == std::vector<uint32_t>{0, 1});
    CHECK(job.pages[0].Decode().InkBounds() == RECT{10, 20, 110, 70});
    CHECK(job.pages[1].Decode().CountBlack() == 100 * 50);
    CHECK(ParseJob(*ReadWholeFile(file)).pages.at(0).Decode().InkBounds() == RECT{200, 200, 210, 210});
    CHECK(LiveDriverSurfaces() == 0);
}

TEST_CASE("Nothing of a document that fails or is dropped reaches the port")
{
    const DRIVER_DEVMODE settings = SmallPages();
    {
        PrinterDc dc(Printer().Name(), &settings);
        dc.BeginDocument(L"Dropped");
        PrintBox(dc, {0, 0, 100, 100});
    }
    {
        const Redirection broken("WritePrinter", RefuseWrite);
        CHECK_THROWS_AS(Print(Printer(), settings, {[](HDC) {}}), Error);
    }
    CHECK(Printer().TakeOutput().empty());
    CHECK(Print(Printer(), settings, {[](HDC) {}}).pages.size() == 1);
}

TEST_CASE("An option that is unknown or out of range is refused by name")
{
    DRIVER_DEVMODE settings = BlankDevmode();
    CHECK_THROWS_WITH(ApplyOption(settings, L"colour"), "unknown option colour");
    CHECK_THROWS_WITH(ApplyOption(settings, L"zoom=5"), "zoom=5: the value must be a number from 25 to 400");
    CHECK_THROWS_WITH(ApplyOption(settings, L"mode"), "mode: the value must be one of vector, raster");
    ApplyOption(settings, L"poster=2x3");
    CHECK((settings.pdLayoutMode == LayoutMode::Poster && settings.pdPosterColumns == 2 && settings.pdPosterRows == 3));
}

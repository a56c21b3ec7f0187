#include "common/system/library.h"
#include "common/ui/drawing.h"
#include "picture/layers.h"
#include "tests/support/paths.h"
#include "tests/support/printed_values.h"

#include <doctest.h>

namespace kt::picture {
namespace {

constexpr RECT kTarget = {0, 0, 215, 227};

DEVICE_PICTURE_INFO Equipped(uint32_t trays, int32_t sideFeeder, int32_t finisher, int32_t punch)
{
    return {.standardTrays = 2,
            .maximumTrays = 5,
            .installedTrays = trays,
            .options = {sideFeeder, 0, 0, 0, finisher, punch}};
}

std::vector<UINT> BitmapsOf(const DEVICE_PICTURE_INFO& info)
{
    std::vector<UINT> bitmaps;
    for (const DEVICE_PICTURE_LAYER& layer : BuildLayers(kTarget, info))
        bitmaps.push_back(layer.bitmap);
    return bitmaps;
}

TEST_CASE("The layers follow the trays and the options")
{
    using Ids = std::vector<UINT>;
    CHECK(BitmapsOf(Equipped(3, 1, 3, 1)) == Ids{118, 104, 113, 109});
    CHECK(BitmapsOf(Equipped(4, 0, 4, 0)) == Ids{118, 105, 112, 110});
    CHECK(BitmapsOf(Equipped(5, -1, -1, 1)) == Ids{118, 103, 113, 114});

    DEVICE_PICTURE_INFO own = Equipped(4, 0, 99, 0);
    own.bodyBitmap = 119;
    own.trayUnitBitmap = 120;
    own.threeTrayBitmap = 121;
    own.fourTrayBitmap = 122;
    CHECK(BitmapsOf(own) == Ids{118, 119, 122, 112, 114});
}

TEST_CASE("The library lays its bitmaps over each other, wherever the target is")
{
    const Library library(LoadLibraryW(test::DriverFile(L"KTPICTUR.DLL").c_str()));
    const auto draw = FindExport<decltype(DrawDeviceImage)>(library, "DrawDeviceImage");
    REQUIRE(bool(draw));
    const auto load = [&](UINT id) { return OwnedBitmap(LoadBitmapW(library.get(), MAKEINTRESOURCEW(id))); };
    for (UINT id = 103; id <= 122; ++id)
        CHECK(GetBitmapSize(load(id).get()).cx == (id == 118 ? 215 : id >= 115 && id <= 117 ? 0 : 192));

    // The page beneath is the white body of a themed tab.
    constexpr COLORREF kPage = RGB(255, 255, 255);
    const WindowDc screen;
    const BitmapDc drawn(screen.get(), SIZE{300, 300});
    drawn.Fill(kPage);
    const RECT target = {20, 30, 20 + 215, 30 + 227};
    const DEVICE_PICTURE_INFO info = Equipped(3, 1, 3, 1);
    CHECK_FALSE(draw(drawn.get(), &target, nullptr));
    REQUIRE(draw(drawn.get(), &target, &info));
    CHECK(GetPixel(drawn.get(), 25, 35) == kPage);

    const BitmapDc expected(screen.get(), SIZE{215, 227});
    DrawBitmapTransparentCentered(expected.get(), {107, 113}, load(118).get(), RGB(0, 255, 0));
    for (const UINT id : {104, 113, 109})
        DrawBitmapTransparentCentered(expected.get(), {11 + 96, 42 + 64}, load(id).get(), RGB(0, 255, 0));
    int differences = 0;
    for (int x = 11; x < 11 + 192; ++x)
        for (const int y : {42, 60, 95, 130, 169})
            differences += GetPixel(drawn.get(), target.left + x, target.top + y) != GetPixel(expected.get(), x, y);
    CHECK(differences == 0);
}

} // namespace
} // namespace kt::picture

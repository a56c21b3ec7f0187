/*
 * Tests the settings preview at two levels: first the ids of the bitmaps and icons that are chosen
 * from the context and a DEVMODE, then the pixels that the control paints with them. The fixture
 * edits its own `dm`, which starts as a copy of the context's defaults, so a test controls what
 * differs from them. The control is given a pointer to `dm`, and a later Shot paints whatever `dm`
 * holds by then. Two tests at the end need no preview: they check the key colour and the presence
 * of the resources.
 */
#include "common/resources/icons.h"
#include "models/sample.h"
#include "sheets/framework/preview/page_picture.h"
#include "sheets/framework/settings_preview.h"
#include "tests/sheets/preview/stage.h"
#include "tests/support/gdi_objects.h"

namespace kt::sheets {
namespace {

using Ids = std::vector<UINT>;

struct PreviewStage : Stage {
    // Both copies get the same colour mode. The first choices are then the coloured pictures, and
    // colour does not count as a difference from the defaults.
    PreviewStage() { dm.pdColorMode = context->dmDefaults.pdColorMode = ColorMode::Color; }

    /// The sheet, its layout and the order.
    Ids Pieces() const
    {
        const PAGE_PICTURE_SET set = SelectPageBitmaps(*context, dm);
        return {set.page, set.layout, set.order};
    }

    COLORREF PixelAt(int x, int y) const { return GetPixel(Shot()->get(), x, y); }

    void TurnEverythingOn()
    {
        dm.dmDuplex = DMDUP_VERTICAL;
        dm.pdLayoutMode = LayoutMode::Zoom;
        dm.pdZoomPercent = 100;
        dm.pdZoomAnchor = 2;
        dm.pdCoverFlags = CoverFlags::Cover1 | CoverFlags::Cover2;
        dm.dmCopies = 2;
        dm.dmCollate = DMCOLLATE_TRUE;
        dm.pdTwoSidedMode = 4;
        dm.pdFeature15 = 1;
        dm.pdJobType = JobType::SecureBox;
        // The negation gives 0 or 1 and differs from the default whatever that is.
        dm.pdRasterMode = !context->dmDefaults.pdRasterMode;
        dm.pdRenderMode = models::kTextMode;
        dm.pdResolutionKind = models::k300Dpi;
        dm.pdColorMode = ColorMode::Monochrome;
        dm.pdFeature35 = 1;
        dm.pdWatermarkFlags = WatermarkFlags::Print;
        dm.pdOverlayFlags = OverlayFlags::Print;
    }

    // The context belongs to the base class and is therefore ready here. `dm` stands before
    // `preview` so that it outlives the control that holds its address.
    DRIVER_DEVMODE dm = context->dmDefaults;
    CSettingsPreview preview{*this, kPicture};
};

TEST_CASE_FIXTURE(PreviewStage, "Each layout has its pictures, turned and grey as the settings say")
{
    CHECK(Pieces() == Ids{2551, 2562, 0});

    dm.pdLayoutMode = LayoutMode::Nup;
    dm.pdNupPages = 2;
    dm.pdNupOrder = 0;
    // Two pages to a sheet turn the sheet: the plain page lies on 2551, this layout on 2550. In
    // landscape it is the other way round, while nine pages keep the sheet as the page lies, so
    // landscape then gives 2550.
    CHECK(Pieces() == Ids{2550, 2564, 2602});
    dm.pdColorMode = ColorMode::Monochrome;
    CHECK(Pieces() == Ids{2550, 2565, 2602});
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(Pieces() == Ids{2551, 2567, 2600});
    dm.pdNupPages = 9;
    dm.pdNupOrder = 2;
    CHECK(Pieces() == Ids{2550, 2581, 2611});

    dm = context->dmDefaults;
    dm.pdLayoutMode = LayoutMode::Booklet;
    CHECK(Pieces() == Ids{2550, 2564, 0});

    dm.pdLayoutMode = LayoutMode::Poster;
    dm.pdPosterRows = 2;
    // With two rows, one or two columns have a picture of their own, which needs no layout piece.
    // Three and eight columns fall back to the plain page, 2551 with 2562.
    for (const auto& [columns, pieces] :
         {std::pair(1, Ids{2630, 0, 0}), {2, {2636, 0, 0}}, {3, {2551, 2562, 0}}, {8, {2551, 2562, 0}}}) {
        dm.pdPosterColumns = columns;
        CHECK(Pieces() == pieces);
    }

    dm.pdLayoutMode = LayoutMode::Zoom;
    // A zoom picture is drawn for a fixed percentage, the bucket, and `scale` makes up the rest:
    // 80 percent uses the picture for 75 at 80 / 75, about 1.07. The bucket is not simply the
    // nearest one, as 86 goes to 100 although 75 is closer.
    for (const auto& [percent, layout, bucket] :
         {std::tuple(20, 2653u, 25.0), {80, 2661, 75}, {86, 2562, 100}, {301, 2673, 350}}) {
        dm.pdZoomPercent = percent;
        CHECK(Pieces()[1] == layout);
        CHECK(SelectPageBitmaps(*context, dm).scale == doctest::Approx(percent / bucket));
    }
}

TEST_CASE_FIXTURE(PreviewStage, "Staples are shown where the model offers them, holes where a punch is fitted")
{
    dm.pdCapsA |= CapsA::Staple | CapsA::Punch;
    dm.pdStapleCode = 2;
    dm.pdPunchCode = 2;
    context->dmWorking.dmPaperSize = DMPAPER_LETTER;
    CHECK(SelectPageBitmaps(*context, dm).staple == 2805);
    // The capability bit and the code are enough for the staple, but the punch stays 0 until a
    // finisher is marked as installed below.
    CHECK(SelectPageBitmaps(*context, dm).punch == 0);

    context->pInstalledOptions->ClearClass(OptionClass::Finishers);
    context->pAvailability->MarkFinisherInstalled(models::kConsoleFinisher, true, true);
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(SelectPageBitmaps(*context, dm).punch == 2853);

    // The staple code is still 2 here, so it is the missing capability alone that hides the
    // staple.
    Clear(dm.pdCapsA, CapsA::Staple);
    CHECK(SelectPageBitmaps(*context, dm).staple == 0);
}

TEST_CASE_FIXTURE(PreviewStage, "Icons stand for what is on or differs from the defaults")
{
    CHECK(SelectSettingIcons(*context, dm).empty());

    TurnEverythingOn();
    // TurnEverythingOn leaves 0 or 1 here, depending on the default. A fixed 2 makes the expected
    // list independent of it.
    dm.pdRasterMode = 2;
    CHECK(SelectSettingIcons(*context, dm) ==
          Ids{2111, 2242, 2190, 2191, 2105, 2270, 2131, 0, 2174, 2150, 2165, 2181, 2171});

    // From here on only the changes made below differ from the defaults. The last two icons, 2181
    // and 2171, stay all the same: they stand for what is on, not for a difference.
    context->dmDefaults = dm;
    dm.pdLayoutMode = LayoutMode::Booklet;
    dm.pdBookletMode = BookletBinding::Right;
    dm.pdCapsA = {};
    CHECK(SelectSettingIcons(*context, dm) == Ids{2231, 2101, 2181, 2171});
}

TEST_CASE_FIXTURE(PreviewStage, "The preview paints its icons in two rows and the page as it will come out")
{
    Run([&](test::DialogDriver dialog) {
        preview.Attach(*context, PreviewMode::Page, &dm);
        CHECK(preview.ClientRect().bottom == 365);

        // Taken while no icon is shown, so that the two icons drawn onto it by hand are the only
        // ones in it.
        const auto expected = Shot();
        TurnEverythingOn();
        const Ids icons = SelectSettingIcons(*context, dm);
        DrawIcon(expected->get(), 8, 253, LoadResourceIcon(icons[0]));
        // The eighth icon begins the second row, so a row holds seven. The compared area is 32
        // pixels wide and spans both icons, from 253 to 285 and from 290 to 322.
        DrawIcon(expected->get(), 8, 290, LoadResourceIcon(icons[7]));
        CHECK(AreAlike(*Shot(), *expected, {8, 253, 40, 322}));
        // Shot paints into a bitmap of its own, so the window must be told to repaint before its
        // screenshot is taken.
        preview.Invalidate();
        dialog.Screenshot(L"preview_everything");

        // The heading begins in the top left corner of the printed area.
        constexpr RECT kPrinted = {79, 67, 174, 210};
        constexpr COLORREF kPaper = RGB(255, 255, 255);
        dm = context->dmDefaults;
        const COLORREF heading = PixelAt(kPrinted.left, kPrinted.top);
        CHECK(heading != kPaper);
        dm.pdFeature7 = 1;
        // The page is now turned by 180 degrees, which takes the heading's first pixel from (79,
        // 67) to (174, 210). Right and bottom serve as pixels inside the area here.
        CHECK(PixelAt(kPrinted.right, kPrinted.bottom) == heading);
        dm.pdCapsD |= CapsD::Mirror;
        dm.pdFeature16 = Mirror::TopBottom;
        // Mirroring comes on top of the turn: top and bottom change places and the pixel moves up
        // to (174, 67).
        CHECK(PixelAt(kPrinted.right, kPrinted.top) == heading);

        dm = context->dmDefaults;
        dm.pdLayoutMode = LayoutMode::Zoom;
        dm.pdZoomPercent = 50;
        dm.pdZoomAnchor = 8;
        CHECK(PixelAt(kPrinted.left, kPrinted.top) == kPaper);
        // At half size and with this anchor the page fills the lower right quarter. Its corner is
        // the middle of the printed area: (79 + 174) / 2 and (67 + 210) / 2, rounded up, give
        // (127, 139).
        CHECK(PixelAt(127, 139) == heading);

        dm.pdLayoutMode = LayoutMode::Nup;
        dm.pdNupPages = 6;
        dm.pdNupOption264 = 1;
        CHECK(PixelAt(55 + 48, 93) == RGB(0, 0, 0));
        preview.Invalidate();
        dialog.Screenshot(L"preview_six_up");
    });
}

TEST_CASE_FIXTURE(PreviewStage, "Painting the preview keeps no GDI object")
{
    Run([&](test::DialogDriver) {
        preview.Attach(*context, PreviewMode::Dialog, &dm);
        TurnEverythingOn();
        dm.pdLayoutMode = LayoutMode::Nup;
        dm.pdNupPages = 4;
        dm.pdNupOption264 = 2;
        // The first painting is not measured, because objects that are created once and then kept
        // may raise the mark. A leak would raise it further in the ten that follow.
        Shot();
        const WORD before = test::GdiHighWaterMark();
        for (int count = 0; count < 10; ++count)
            Shot();
        CHECK(test::GdiHighWaterMark() == before);
    });
}

TEST_CASE("The key follows a background that has shifted a little")
{
    const WindowDc screen;
    // The whole bitmap has one colour, so it does not matter which pixel is taken as the
    // background.
    const auto keyFor = [&](COLORREF background) {
        const OwnedBitmap picture(CreateCompatibleBitmap(screen.get(), 4, 4));
        BitmapDc(screen.get(), picture.get()).Fill(background);
        return AdjustKeyColor(screen.get(), picture.get(), RGB(100, 100, 100));
    };
    // The key of 100 follows a channel that is up to 15 higher. With one channel at 116, or at 99
    // and so below the key, the key stays as it was.
    CHECK(keyFor(RGB(115, 100, 110)) == RGB(115, 100, 110));
    CHECK(keyFor(RGB(116, 100, 100)) == RGB(100, 100, 100));
    CHECK(keyFor(RGB(115, 99, 100)) == RGB(100, 100, 100));
}

TEST_CASE_FIXTURE(Stage, "The resource library has every icon and bitmap")
{
    using Range = std::pair<UINT, UINT>;
    // Both ends of a range are included. The id is passed as the message, so a failure names the
    // resource that did not load.
    for (const auto& [first, last] :
         {Range{2100, 2105}, {2110, 2119}, {2130, 2134}, {2150, 2152}, {2155, 2157}, {2160, 2167}, {2170, 2174},
          {2180, 2181},      {2190, 2191}, {2200, 2205}, {2210, 2218}, {2230, 2231}, {2240, 2248}, {2250, 2251},
          {2261, 2265},      {2270, 2271}, {2273, 2296}, {2300, 2307}, {2320, 2329}, {2340, 2345}})
        for (UINT id = first; id <= last; ++id)
            CHECK_MESSAGE(LoadResourceIcon(id), id);
    for (const auto& [first, last] : {Range{2500, 2500},
                                      {2510, 2512},
                                      {2521, 2521},
                                      {2530, 2530},
                                      {2540, 2541},
                                      {2550, 2551},
                                      {2560, 2587},
                                      {2600, 2611},
                                      {2620, 2621},
                                      {2630, 2645},
                                      {2651, 2674},
                                      {2680, 2680},
                                      {2800, 2811},
                                      {2851, 2868}})
        for (UINT id = first; id <= last; ++id)
            CHECK_MESSAGE(LoadResourceBitmap(id).get(), id);
    CHECK(LoadCursorW(CurrentResourceModule(), MAKEINTRESOURCEW(IDC_HAND_CURSOR)));
}

} // namespace
} // namespace kt::sheets

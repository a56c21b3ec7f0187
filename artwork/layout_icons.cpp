// The icons of the layouts and of their dialogs.
#include "artwork/gallery.h"
#include "artwork/motifs.h"
#include "common/resources/icons.h"

namespace kt::artwork {
namespace {

// Square grids count as upright: 2 x 2 gives `kPortrait`, 2 x 1 gives `kLandscape`.
Box SheetFor(Grid grid)
{
    // Two, six or eight upright pages fill a sheet that lies on its side.
    return grid.columns > grid.rows ? kLandscape : kPortrait;
}

void PagesOnSheet(Canvas& canvas, Grid grid, Color pages)
{
    const Box sheet = SheetFor(grid);
    Sheet(canvas, sheet);
    // More than four pages get the narrower gap. On an upright sheet 18 pixels remain for the
    // width of a 4 x 4 grid, and gaps of 2 would use up 6 of them.
    for (const Box page : sheet.Inset(2).Cells(grid, grid.columns * grid.rows > 4 ? 1 : 2))
        canvas.Fill(page, pages);
}

void DrawPageCounts(Gallery& gallery)
{
    // The ids speak of the pages, not of the sheet: IDI_NUP_2_PORTRAIT has two columns and one
    // row, which `SheetFor` puts on a sheet lying on its side.
    constexpr std::pair<int, Grid> kCounts[] = {
        {IDI_LAYOUT_NUP, {2, 2}},     {IDI_NUP_2_PORTRAIT, {2, 1}},  {IDI_NUP_2_LANDSCAPE, {1, 2}},
        {IDI_NUP_4, {2, 2}},          {IDI_NUP_6_PORTRAIT, {3, 2}},  {IDI_NUP_6_LANDSCAPE, {2, 3}},
        {IDI_NUP_8_PORTRAIT, {4, 2}}, {IDI_NUP_8_LANDSCAPE, {2, 4}}, {IDI_NUP_9, {3, 3}},
        {IDI_NUP_16, {4, 4}},
    };
    for (const auto& [id, grid] : kCounts)
        gallery.Icon(id, [&](Canvas& canvas) { PagesOnSheet(canvas, grid, Mix(kBlue, kSky, 0.35)); });
}

void DrawOrders(Gallery& gallery)
{
    const auto two = [&](int id, Grid grid, bool backward) {
        gallery.Icon(id, [&](Canvas& canvas) {
            PagesOnSheet(canvas, grid, kSky);
            // Inset and gap have to match those in `PagesOnSheet` for up to four pages, or the
            // numbers would miss the middles of the pages.
            const std::vector<Box> pages = SheetFor(grid).Inset(2).Cells(grid, 2);
            // The flag serves as an index. Backward puts the 1 on pages[1] and the 2 on pages[0];
            // forward does the reverse.
            Lettering(canvas, "1", pages[backward].Center(), 8, 1.8, kOrange);
            Lettering(canvas, "2", pages[!backward].Center(), 8, 1.6, kInk);
        });
    };
    two(IDI_ORDER_LEFT_TO_RIGHT, {2, 1}, false);
    two(IDI_ORDER_RIGHT_TO_LEFT, {2, 1}, true);
    two(IDI_ORDER_TOP_TO_BOTTOM, {1, 2}, false);
    two(IDI_ORDER_BOTTOM_TO_TOP, {1, 2}, true);

    constexpr std::pair<int, Grid> kCounts[] = {{IDI_ORDERS_OF_4, {2, 2}},
                                                {IDI_ORDERS_OF_6, {3, 2}},
                                                {IDI_ORDERS_OF_8, {4, 2}},
                                                {IDI_ORDERS_OF_9, {3, 3}},
                                                {IDI_ORDERS_OF_16, {4, 4}}};
    // The id is a copy because it is counted up below. Each entry names the first of four
    // consecutive ids, which have to follow the sequence of orders in the inner loop.
    for (auto [id, grid] : kCounts) {
        for (const Order order :
             {Order::LeftThenDown, Order::RightThenDown, Order::DownThenLeft, Order::DownThenRight}) {
            gallery.Icon(id++, [&](Canvas& canvas) {
                PagesOnSheet(canvas, grid, kSky);
                Arrow(canvas, OrderPath(SheetFor(grid).Inset(5), order), 2);
            });
        }
    }
}

void OpenBook(Canvas& canvas)
{
    canvas.Polygon({{0, 8}, {32, 8}, {32, 27}, {18, 28}, {16, 29.5}, {14, 28}, {0, 27}}, kBlue);
    for (const double side : {-1, 1}) {
        // Measures x outward from the spine at 16, so that one set of points gives both halves:
        // out = 5 is x = 11 on the left and 21 on the right.
        const auto at = [side](double out, double y) { return Point{16 + side * out, y}; };
        // The first point is repeated at the end, so that the stroke closes the outline.
        const Path leaf = {at(0, 7.5), at(5, 4.8), at(13.5, 4.5), at(13.5, 24.5), at(5, 24.5), at(0, 27), at(0, 7.5)};
        canvas.Polygon(leaf, kWhite);
        canvas.Stroke(leaf, 1, kSlate);
        for (const double y : {9.5, 12.5, 15.5, 18.5})
            canvas.Stroke({at(3.5, y), at(10.5, y)}, 1, kSilver);
    }
}

/// A closed booklet with its spine at the left and its cover lifted.
void LeftBoundBooklet(Canvas& canvas)
{
    WrittenSheet(canvas, {7, 6, 21, 25});
    // The outline stays open at the left, where the spine is painted over it afterwards. The cover
    // ends at x = 22.5, so the sheet inside shows up to 28.
    const Path cover = {{7, 6.5}, {22.5, 1.5}, {22.5, 25.5}, {7, 30.5}};
    canvas.Polygon(cover, kSky);
    canvas.Stroke(cover, 1, kSlate);
    canvas.Fill({4, 6, 4, 25}, kOrange, 1);
}

void DrawFitting(Canvas& canvas, bool stretched)
{
    Sheet(canvas, kLandscape);
    // The unstretched picture has the same height of 18 as the stretched one, but only 14 of its
    // 26 pixels in width. It is centred on 16, 16.
    Scenery(canvas, stretched ? kLandscape.Inset(2) : Box{9, 7, 14, 18});
    if (stretched) {
        RimmedArrow(canvas, {{16, 16}, {3, 16}}, 1.6);
        RimmedArrow(canvas, {{16, 16}, {29, 16}}, 1.6);
        // Both arrows start at the middle, where the white rim of the second can cut into the
        // shaft of the first. This stroke closes the gap.
        canvas.Stroke({{10, 16}, {22, 16}}, 1.6, kOrange);
    }
}

void DrawModes(Gallery& gallery)
{
    gallery.Icon(IDI_LAYOUT_NONE, [](Canvas& canvas) {
        Sheet(canvas, kPortrait);
        PageContent(canvas, kPortrait.Inset(3));
    });
    gallery.Icon(IDI_LAYOUT_BOOKLET, OpenBook);
    gallery.Icon(IDI_LAYOUT_FIT, [](Canvas& canvas) {
        Sheet(canvas, kPortrait);
        // Exactly the lower left quarter of `kPortrait`, 11 of 22 by 15 of 30 pixels. The arrow
        // leads from its free corner towards that of the full sheet.
        Sheet(canvas, {5, 16, 11, 15}, kSky);
        Arrow(canvas, {{15, 16.5}, {24.5, 3.5}}, 2);
    });
    gallery.Icon(IDI_LAYOUT_ZOOM, [](Canvas& canvas) {
        WrittenSheet(canvas, kPortrait.Moved(-3, 0));
        // The handle starts about 7.8 from the middle of the lens, within its radius of 9, so the
        // lens painted next covers the joint.
        canvas.Stroke({{23, 22}, {29.5, 29}}, 3.5, kInk);
        canvas.Disc({18, 16}, 9, kBlue);
        canvas.Disc({18, 16}, 7, kWhite);
        canvas.Fill({14, 15, 8, 2}, kOrange);
        canvas.Fill({17, 12, 2, 8}, kOrange);
    });
    gallery.Icon(IDI_LAYOUT_POSTER, [](Canvas& canvas) { Poster(canvas, {2, 1, 28, 30}, {2, 2}, 2, 1); });
}

void DrawDetails(Gallery& gallery)
{
    gallery.Icon(IDI_BOOKLET_LEFT, LeftBoundBooklet);
    gallery.Icon(IDI_BOOKLET_RIGHT, [](Canvas& canvas) {
        LeftBoundBooklet(canvas);
        // Flips what has been drawn so far, so it has to come last.
        canvas.Mirror();
    });
    gallery.Icon(IDI_FIT_STRETCHED, [](Canvas& canvas) { DrawFitting(canvas, true); });
    gallery.Icon(IDI_FIT_IN_PROPORTION, [](Canvas& canvas) { DrawFitting(canvas, false); });

    for (int anchor = 0; anchor < 9; ++anchor) {
        gallery.Icon(IDI_ZOOM_ANCHORS + anchor, [anchor](Canvas& canvas) {
            Sheet(canvas, kPortrait);
            // Anchors count row by row. Number 5 is column 2 of row 1, which moves the page by 8
            // and 6 to 15, 9. The outermost places keep 2 pixels to the edge of the sheet.
            const Box page = Box{7, 3, 10, 14}.Moved(anchor % 3 * 4, anchor / 3 * 6);
            canvas.Fill(page, kBlue);
            TextLines(canvas, page.Inset(2), 3, kWhite);
        });
    }

    constexpr std::pair<int, Grid> kPosters[] = {{IDI_POSTER_1X2, {1, 2}},
                                                 {IDI_POSTER_2X1, {2, 1}},
                                                 {IDI_POSTER_2X2, {2, 2}},
                                                 {IDI_POSTER_3X3, {3, 3}},
                                                 {IDI_POSTER_4X4, {4, 4}}};
    // The tiles are too small for a border each, so they share theirs.
    constexpr Box kPoster = {3, 0, 25, 31};
    for (const auto& [id, tiles] : kPosters)
        gallery.Icon(id, [&](Canvas& canvas) {
            // A gap of -1 makes neighbours overlap by one pixel, so that their borders coincide.
            // Four columns then get (25 + 3) / 4 = 7 pixels each.
            Poster(canvas, tiles.columns > tiles.rows ? kPoster.Turned() : kPoster, tiles, -1, 1);
        });
}

} // namespace

void DrawLayoutIcons(Gallery& gallery)
{
    DrawModes(gallery);
    DrawPageCounts(gallery);
    DrawOrders(gallery);
    DrawDetails(gallery);
}

} // namespace kt::artwork

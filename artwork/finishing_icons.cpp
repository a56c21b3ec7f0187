// The icons of sides, copies, staples, holes and bins.
#include "artwork/gallery.h"
#include "artwork/motifs.h"
#include "common/resources/icons.h"

#include <tuple>

namespace kt::artwork {
namespace {

/// A sheet that is bound at an edge, with a corner turned over to show its printed back.
void TwoSided(Canvas& canvas, Box sheet, Edge binding, bool withMargin)
{
    constexpr double kFold = 12;
    // Without a margin the band is one pixel wide and vanishes under the orange strip, which
    // covers the outer two pixels of the sheet. With one, six of its seven pixels remain visible.
    const double band = withMargin ? 7 : 1;
    const bool left = binding == Edge::Left;

    Sheet(canvas, sheet);
    const Box inner = sheet.Inset(1);
    canvas.Fill(left ? Box{inner.x, inner.y, band, inner.height} : Box{inner.x, inner.y, inner.width, band},
                Mix(kYellow, kWhite, 0.45));
    const Box text = sheet.Inset(4);
    // The text moves with the band and keeps its distance. At the left, the band ends 2 or 8
    // pixels into the sheet and the text box starts at 4 or 10.
    TextLines(canvas,
              left ? Box{text.x + band - 1, text.y, text.width - band + 1, text.height}
                   : Box{text.x, text.y + band, text.width, text.height - band},
              3);
    canvas.Fill(left ? Box{sheet.x, sheet.y, 2, sheet.height} : Box{sheet.x, sheet.y, sheet.width, 2}, kOrange);
    for (const Point ring : AlongEdge(sheet, binding, 3, 1)) {
        // The rings lie across the bound edge: level strokes at the left, upright ones at the top.
        const Point half = left ? Point{1.5, 0} : Point{0, 1.2};
        canvas.Stroke({ring - half, ring + half}, 2, kOrange);
    }

    const Point corner = sheet.At(1, 1);
    const Point up = {0, -kFold};
    const Point back = {-kFold, 0};
    // Painting with kClear cuts the corner out of everything drawn so far, so this has to come
    // after the sheet, its text and the binding. The blue triangle is the other half of the same
    // 12 x 12 square, as if the corner were folded along the diagonal.
    canvas.Polygon({corner, corner + up, corner + back}, kClear);
    canvas.Polygon({corner + up + back, corner + up, corner + back}, kBlue);
    canvas.Stroke({corner + Point{-9.5, -9.5}, corner + Point{-5.5, -9.5}}, 1, kWhite);
    // Shorter than the line above it, because the flap narrows towards the bottom.
    canvas.Stroke({corner + Point{-9.5, -6.5}, corner + Point{-8, -6.5}}, 1, kWhite);
}

void DrawSides(Gallery& gallery)
{
    gallery.Icon(IDI_PORTRAIT_SIMPLEX, [](Canvas& canvas) { WrittenSheet(canvas, kPortrait); });
    gallery.Icon(IDI_LANDSCAPE_SIMPLEX, [](Canvas& canvas) { WrittenSheet(canvas, kLandscape); });

    constexpr std::tuple<int, int, Box, Edge> kBindings[] = {
        {IDI_PORTRAIT_LONG_EDGE, IDI_PORTRAIT_LONG_EDGE_MARGIN, kPortrait, Edge::Left},
        {IDI_PORTRAIT_SHORT_EDGE, IDI_PORTRAIT_SHORT_EDGE_MARGIN, kPortrait, Edge::Top},
        {IDI_LANDSCAPE_LONG_EDGE, IDI_LANDSCAPE_LONG_EDGE_MARGIN, kLandscape, Edge::Top},
        {IDI_LANDSCAPE_SHORT_EDGE, IDI_LANDSCAPE_SHORT_EDGE_MARGIN, kLandscape, Edge::Left},
    };
    for (const auto& [id, marginId, sheet, edge] : kBindings) {
        // Capturing by reference is fine here, because Gallery::Icon runs the function before it
        // returns.
        gallery.Icon(id, [&](Canvas& canvas) { TwoSided(canvas, sheet, edge, false); });
        gallery.Icon(marginId, [&](Canvas& canvas) { TwoSided(canvas, sheet, edge, true); });
    }
}

/// Two sheets with their page numbers, the one at the back peeping out above the other.
void Pile(Canvas& canvas, Box front, char frontPage, char backPage)
{
    const auto numbered = [&](Box sheet, char page) {
        Sheet(canvas, sheet, page == '1' ? kWhite : kSky);
        // A single character has no terminating null, so its length is given with the pointer.
        Lettering(canvas, {&page, 1}, {sheet.Right() - 4.5, sheet.y + 5}, 5, 1.1, kInk);
    };
    // The back sheet must come first so that the front one covers it.
    numbered(front.Moved(3, -9), backPage);
    numbered(front, frontPage);
}

void DrawCopies(Gallery& gallery)
{
    // Pile puts the back sheet 3 to the right and 9 up, which limits these boxes. Each second one
    // ends at 29, so its back sheet just reaches the icon's edge at 32; that of the offset pile
    // starts at 9 - 9 = 0.
    constexpr std::tuple<int, Box, Box> kPiles[] = {
        {IDI_COPIES_STACKED, {0, 13, 12, 16}, {17, 13, 12, 16}},
        {IDI_COPIES_ROTATED, {0, 13, 11, 16}, {14, 18, 15, 11}},
        {IDI_COPIES_OFFSET, {0, 17, 12, 15}, {17, 9, 12, 15}},
    };
    for (const auto& [id, first, second] : kPiles) {
        for (const bool collated : {false, true}) {
            // The flag adds 0 or 1, so the id of each collated icon must directly follow that of
            // its uncollated one.
            gallery.Icon(id + collated, [&](Canvas& canvas) {
                // Uncollated, the piles hold 1, 1 and 2, 2; collated, both hold 1, 2 from front to
                // back.
                Pile(canvas, first, '1', collated ? '2' : '1');
                Pile(canvas, second, collated ? '1' : '2', '2');
                // The arc starts a little left of twelve o'clock and runs clockwise almost to
                // three.
                if (id == IDI_COPIES_ROTATED) Arrow(canvas, Arc({19, 10}, 8.5, -110, -10), 1.3);
                if (id == IDI_COPIES_OFFSET) Arrow(canvas, {{16, 28.5}, {30, 28.5}}, 1.5);
            });
        }
    }

    gallery.Icon(IDI_REVERSE_ORDER, [](Canvas& canvas) {
        Box sheet = {9, 0, 14, 15};
        // Each sheet lies 4 further left and 8 lower than the one before and covers part of it, so
        // page 3 ends up in front. The last one spans 16 to 31, still within the icon.
        for (const char page : {'1', '2', '3'}) {
            Sheet(canvas, sheet);
            Lettering(canvas, {&page, 1}, {sheet.Right() - 4.5, sheet.y + 4.5}, 4.6, 1.1, kInk);
            sheet = sheet.Moved(-4, 8);
        }
        Arrow(canvas, {{27, 29}, {27, 2}}, 2);
    });
}

/// Its text keeps clear of the edges, where staples and holes go.
void SheetToFinish(Canvas& canvas, Box sheet)
{
    Sheet(canvas, sheet);
    TextLines(canvas, sheet.Inset(7).Moved(0, 2), 3);
}

void DrawStaplesAndHoles(Gallery& gallery)
{
    for (const int id : {IDI_STAPLE_NONE, IDI_PUNCH_NONE})
        gallery.Icon(id, [](Canvas& canvas) { WrittenSheet(canvas, kPortrait); });

    constexpr std::tuple<int, Box, Stapling> kStaples[] = {
        {IDI_STAPLE_UPPER_LEFT, kPortrait, Stapling::UpperLeft},
        {IDI_STAPLE_UPPER_RIGHT, kPortrait, Stapling::UpperRight},
        {IDI_STAPLE_TWO_LEFT, kPortrait, Stapling::TwoLeft},
        {IDI_STAPLE_TWO_RIGHT, kPortrait, Stapling::TwoRight},
        {IDI_STAPLE_TWO_TOP, kPortrait, Stapling::TwoTop},
        {IDI_STAPLE_SADDLE_PORTRAIT, kPortrait, Stapling::Saddle},
        {IDI_STAPLE_SADDLE_LANDSCAPE, kLandscape, Stapling::Saddle},
    };
    for (const auto& [id, sheet, stapling] : kStaples) {
        gallery.Icon(id, [&](Canvas& canvas) {
            // Saddle staples get a bare sheet, without the lines of text that the other positions
            // have.
            if (stapling == Stapling::Saddle)
                Sheet(canvas, sheet);
            else
                SheetToFinish(canvas, sheet);
            Staples(canvas, sheet, stapling, 4, kOrange);
        });
    }

    constexpr std::pair<int, Edge> kEdges[] = {
        {IDI_PUNCH_LEFT_2, Edge::Left}, {IDI_PUNCH_TOP_2, Edge::Top}, {IDI_PUNCH_RIGHT_2, Edge::Right}};
    // The pair is copied, not referenced, because id counts up below while the table is constant.
    // For each edge, the ids for 2, 3 and 4 holes must therefore be consecutive, starting from the
    // one in the table.
    for (auto [id, edge] : kEdges) {
        for (const int count : {2, 3, 4}) {
            gallery.Icon(id++, [&](Canvas& canvas) {
                SheetToFinish(canvas, kPortrait);
                for (const Point hole : AlongEdge(kPortrait, edge, count, 4))
                    canvas.Disc(hole, 1.8, kOrange);
            });
        }
    }
}

/// The printer from the front, with room at its left for bins.
void SmallPrinter(Canvas& canvas)
{
    Framed(canvas, {17, 11, 14, 20}, kMist, kSlate);
    // The lid ends at 7 and the body starts at 11. The column at the right joins them and leaves a
    // gap, where the standard and inner bins are drawn.
    canvas.Fill({17, 3, 14, 4}, kSlate, 1);
    canvas.Fill({27, 6, 4, 6}, kSlate);
    for (const double y : {20, 25})
        canvas.Fill({18, y, 12, 1}, kSilver);
    canvas.Fill({24, 14, 5, 3}, kBlue);
}

/// A tray that slopes up to the left from `root`.
void Bin(Canvas& canvas, Point root, bool chosen)
{
    canvas.Stroke({root, root + Point{-8, -3}}, chosen ? 2.6 : 1.6, chosen ? kOrange : kSilver);
}

void DrawBins(Gallery& gallery)
{
    gallery.Icon(IDI_BIN_STANDARD, [](Canvas& canvas) {
        SmallPrinter(canvas);
        // Ends at 27, where the column begins, and covers the top row of the body.
        canvas.Fill({13, 9, 14, 3}, kOrange, 1);
    });
    gallery.Icon(IDI_BIN_INNER, [](Canvas& canvas) {
        SmallPrinter(canvas);
        canvas.Stroke({{26, 8.8}, {18, 8.5}, {10, 5.5}}, 2.6, kOrange);
    });
    gallery.Icon(IDI_BIN_SIDE, [](Canvas& canvas) {
        // Drawn before the printer, which hides the round end of the tray.
        Bin(canvas, {16, 19}, true);
        SmallPrinter(canvas);
    });

    // The order sets the heights: the roots lie at 12, 19 and 26, from the first entry to the
    // last.
    constexpr int kFinisherBins[] = {IDI_BIN_UPPER, IDI_BIN_FINISHER, IDI_BIN_LOWER};
    for (const int id : kFinisherBins) {
        gallery.Icon(id, [&](Canvas& canvas) {
            Point root = {10, 12};
            // Every icon shows all three bins, and only the one whose id matches is highlighted.
            // The finisher and then the printer are drawn over them, each hiding the seam to its
            // left neighbour.
            for (const int bin : kFinisherBins) {
                Bin(canvas, root, bin == id);
                root.y += 7;
            }
            Framed(canvas, {10, 9, 8, 22}, kStage, kSlate);
            SmallPrinter(canvas);
        });
    }
}

} // namespace

void DrawFinishingIcons(Gallery& gallery)
{
    // Each helper adds its icons to the gallery at once, so this order is also their order in the
    // resource script.
    DrawSides(gallery);
    DrawCopies(gallery);
    DrawStaplesAndHoles(gallery);
    DrawBins(gallery);
}

} // namespace kt::artwork

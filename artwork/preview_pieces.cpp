// The bitmaps that the settings preview lays over each other. All are centred on the same point.
#include "artwork/gallery.h"
#include "artwork/motifs.h"
#include "common/ui/preview_pictures.h"

namespace kt::artwork {
namespace {

constexpr int kSheetWidth = 116;
constexpr int kSheetHeight = 164;

/// Has `draw` paint each variant of a picture whose upright size is given.
void DrawVariants(Gallery& gallery, const PreviewPicture& picture, int width, int height,
                  const std::function<void(Canvas&, bool turned)>& draw)
{
    for (const bool turned : {false, true}) {
        // The turned variant is drawn anew with its sides exchanged, not rotated, so `draw` must
        // work for both shapes.
        Canvas canvas(turned ? height : width, turned ? width : height);
        draw(canvas, turned);
        gallery.Bitmap(picture.Variant(turned, false), canvas, kOnPaper);
        if (!picture.hasGray) continue;
        // Changes the canvas itself, so the coloured bitmap has to be written before.
        canvas.Recolor(Gray);
        gallery.Bitmap(picture.Variant(turned, true), canvas, kOnPaper);
    }
}

/// A picture of the size of the sheet.
void DrawOverSheet(Gallery& gallery, const PreviewPicture& picture, const std::function<void(Canvas&, bool)>& draw)
{
    DrawVariants(gallery, picture, kSheetWidth, kSheetHeight, draw);
}

/// A picture of the printed area, at a zoom.
void DrawContent(Gallery& gallery, const PreviewPicture& picture, int percent,
                 const std::function<void(Canvas&, bool)>& draw)
{
    // Multiplies before dividing, since these are whole numbers: percent / 100 alone would be 0
    // for every zoom below 100. Fractions of a pixel are dropped.
    DrawVariants(gallery, picture, (kSheetWidth - kPreviewInset) * percent / 100,
                 (kSheetHeight - kPreviewInset) * percent / 100, [&](Canvas& canvas, bool turned) {
                     // With a white ground, what `draw` leaves blank is paper and hides whatever
                     // the piece is laid over.
                     canvas.Fill(canvas.Bounds(), kWhite);
                     draw(canvas, turned);
                 });
}

/// The page in a cell. Six cells are square, so their pages are narrowed to show which way up they are.
Box PageIn(Box cell, int pages, bool turned)
{
    const Box page = cell.Inset(pages > 4 ? 3 : 5);
    if (pages != 6) return page;
    // Keeps 74 percent of one side. A turned sheet gets upright pages, an upright sheet gets wide
    // ones, and `PageContent` chooses its arrangement by that shape.
    return turned ? page.Part(0.13, 0, 0.87, 1) : page.Part(0, 0.13, 1, 0.87);
}

void DrawPages(Gallery& gallery)
{
    const auto onePage = [](Canvas& canvas, bool) { PageContent(canvas, canvas.Bounds()); };
    DrawContent(gallery, kOnePagePicture, 100, onePage);
    for (const auto& [percent, picture] : kZoomPictures)
        DrawContent(gallery, picture, percent, onePage);

    for (const auto& [pages, picture] : kNupPictures) {
        DrawContent(gallery, picture, 100, [&](Canvas& canvas, bool turned) {
            for (const Box cell : canvas.Bounds().Cells(PreviewGrid(pages, turned)))
                PageContent(canvas, PageIn(cell, pages, turned));
        });
    }

    for (const auto& [tiles, picture] : kPosterPictures) {
        DrawOverSheet(gallery, picture, [&](Canvas& canvas, bool turned) {
            Poster(canvas, canvas.Bounds(), PreviewGrid(tiles, turned), 3, 3);
        });
    }
}

void DrawOrders(Gallery& gallery)
{
    constexpr double kWeight = 4;
    for (const auto& [order, picture] : kPairOrderPictures) {
        DrawOverSheet(gallery, picture, [&](Canvas& canvas, bool turned) {
            const Box sheet = canvas.Bounds();
            // The arrow runs 80 pixels along the longer side of the sheet. Order 0 leads down, or
            // to the right if turned; the negative sign swaps start and end.
            const Point half = (turned ? Point{40, 0} : Point{0, 40}) * (order == 0 ? 1 : -1);
            RimmedArrow(canvas, {sheet.Center() - half, sheet.Center() + half}, kWeight);
        });
    }

    // The order from the picture table is the index here, so it must lie between 0 and 3. The
    // sequence differs from that of the enumeration and cannot be replaced by a cast.
    constexpr Order kOrders[] = {Order::RightThenDown, Order::DownThenRight, Order::DownThenLeft, Order::LeftThenDown};
    for (const auto& [order, picture] : kGridOrderPictures) {
        DrawOverSheet(gallery, picture, [&](Canvas& canvas, bool) {
            // The box reaches from 0.24 to 0.76, which puts the corners of the path close to the
            // middles of a 2 x 2 grid.
            RimmedArrow(canvas, OrderPath(canvas.Bounds().Part(0.24, 0.24, 0.76, 0.76), kOrders[order]), kWeight);
        });
    }
}

/// The lower right corner, turned over to show print on the back.
void DuplexMark(Canvas& canvas, bool)
{
    constexpr double kFold = 34;
    const Point corner = canvas.Bounds().At(1, 1);
    const Point top = corner - Point{0, kFold};
    const Point left = corner - Point{kFold, 0};
    // On an upright sheet of 116 x 164 the corner points are top = 116, 130, left = 82, 164 and
    // tip = 82, 130. The fold runs from top to left.
    const Point tip = corner - Point{kFold, kFold};

    canvas.Polygon({tip, top, left}, kSky);
    // The lines run on across the fold. The broad stroke along it then covers their ends near the
    // edge of the flap, and the triangle after that hides the rest beyond it.
    TextLines(canvas, {tip.x + 5, tip.y + 5, kFold, kFold}, 5, kBlue);
    canvas.Stroke({top, left}, 7, kSky);
    // Paints the missing corner in the colour of the background, as if the paper were gone there.
    canvas.Polygon({top, corner, left}, kStage);
    const Point inward = {0.5, 0.5};
    canvas.Stroke({tip + inward, top + Point{-1, 0.5}, left + Point{0.5, -1}, tip + inward}, 1, kSlate);
    // Whatever the strokes have spilled beside the flap must not hide the page.
    canvas.Fill({0, 0, tip.x, corner.y}, kClear);
    canvas.Fill({0, 0, corner.x, tip.y}, kClear);
}

void DrawFinishing(Gallery& gallery)
{
    for (const auto& [code, picture] : kStaplePictures) {
        // The codes start at 1 and follow the order of `Stapling`, so code 1 becomes `UpperLeft`.
        DrawOverSheet(gallery, picture,
                      [&](Canvas& canvas, bool) { Staples(canvas, canvas.Bounds(), Stapling(code - 1), 12, kInk); });
    }

    const PictureOfValue(*pictures)[3] = kPunchPictures;
    // The pointer moves on by one row of three pictures per edge. The edges must therefore be
    // listed in the order of the rows in `kPunchPictures`, which is not the order of `Edge`.
    for (const Edge edge : {Edge::Top, Edge::Left, Edge::Right}) {
        for (const auto& [count, picture] : *pictures++) {
            DrawOverSheet(gallery, picture, [&](Canvas& canvas, bool) {
                for (const Point hole : AlongEdge(canvas.Bounds(), edge, count, 5.5)) {
                    // The discs shrink from 4.6 to 2.2 and leave a white and a dark ring around
                    // the hole. At 5.5 from the edge even the largest stays on the sheet.
                    canvas.Disc(hole, 4.6, kWhite);
                    canvas.Disc(hole, 3.6, kSlate);
                    canvas.Disc(hole, 2.2, kStage);
                }
            });
        }
    }
}

} // namespace

void DrawPreviewPieces(Gallery& gallery)
{
    DrawOverSheet(gallery, kSheetPicture, [](Canvas& canvas, bool) { Sheet(canvas, canvas.Bounds()); });
    DrawOverSheet(gallery, kDuplexPicture, DuplexMark);
    DrawPages(gallery);
    DrawOrders(gallery);
    DrawFinishing(gallery);
}

} // namespace kt::artwork

// The icons of colour, resolution and the ways of rendering.
#include "artwork/gallery.h"
#include "artwork/motifs.h"
#include "common/resources/icons.h"

#include <tuple>

namespace kt::artwork {
namespace {

/// The card that a sample of a quality is shown on.
constexpr Box kCard = {2, 2, 28, 28};

void Card(Canvas& canvas)
{
    Framed(canvas, kCard, kWhite, kSlate, 3);
}

/// A disc made of square dots.
void DottedDisc(Canvas& canvas, int dotsAcross, double gap, Color color)
{
    Card(canvas);
    // The dots share a square of 24 pixels, so 24 dots across without a gap are one pixel each,
    // and 8 with gaps of 1 have 17 pixels left between them.
    for (const Box dot : kCard.Inset(2).Cells({dotsAcross, dotsAcross}, gap)) {
        const Point offset = dot.Center() - kCard.Center();
        // Compares squares, which saves the root. A dot is drawn whole or not at all, depending on
        // its middle, so few dots give a coarse edge: of 4 x 4 only the four corner dots are left
        // out.
        if (offset.Dot(offset) < 11 * 11) canvas.Fill(dot, color);
    }
}

enum class Inks { Color, Automatic, Black };

void InkDrops(Canvas& canvas, Inks inks, bool thinned)
{
    const auto drops = [&](bool colored) {
        constexpr std::tuple<Point, Color, Color> kDrops[] = {
            {{16, 10}, kCyan, kInk}, {{9.5, 21}, kMagenta, kSlate}, {{22.5, 21}, kYellow, kSilver}};
        // Each drop is finished, pale middle included, before the next one is painted over it, so
        // the overlaps look alike in both versions.
        for (const auto& [center, color, gray] : kDrops) {
            canvas.Disc(center, 8, colored ? color : gray);
            // The smaller disc leaves a rim of 2 pixels in the full colour.
            if (thinned) canvas.Disc(center, 6, Mix(colored ? color : gray, kWhite, 0.72));
        }
    };
    drops(inks != Inks::Black);
    // Automatic starts as a full set of coloured drops. The gray set is then painted over it,
    // clipped to the right half from x = 16 on.
    if (inks == Inks::Automatic) canvas.Within({16, 0, 16, 32}, [&] { drops(false); });
}

void DrawColors(Gallery& gallery)
{
    constexpr std::tuple<int, int, Inks> kModes[] = {{IDI_COLOR, IDI_COLOR_THINNED, Inks::Color},
                                                     {IDI_AUTO_COLOR, IDI_AUTO_COLOR_THINNED, Inks::Automatic},
                                                     {IDI_MONOCHROME, IDI_MONOCHROME_THINNED, Inks::Black}};
    for (const auto& [id, thinnedId, inks] : kModes) {
        gallery.Icon(id, [&](Canvas& canvas) { InkDrops(canvas, inks, false); });
        gallery.Icon(thinnedId, [&](Canvas& canvas) { InkDrops(canvas, inks, true); });
    }
    gallery.Icon(IDI_BLACK_TEXT, [](Canvas& canvas) {
        Card(canvas);
        // Both letters stand on the same line: 19 + 9 / 2 and 16 + 15 / 2 are both 23.5.
        Lettering(canvas, "A", {10, 19}, 9, 1.6, kOrange);
        Lettering(canvas, "A", {20.5, 16}, 15, 2.8, kInk);
    });
}

void DrawRenderModes(Gallery& gallery)
{
    // Photographs
    gallery.Icon(IDI_RENDER_MODE_1, [](Canvas& canvas) {
        Card(canvas);
        Scenery(canvas, kCard.Inset(3));
    });
    // Speed
    gallery.Icon(IDI_RENDER_MODE_2, [](Canvas& canvas) {
        Card(canvas);
        canvas.Polygon({{19, 5}, {9, 18}, {15, 18}, {13, 27}, {23, 14}, {17, 14}}, kOrange);
    });
    // Halftones
    gallery.Icon(IDI_RENDER_MODE_3, [](Canvas& canvas) {
        Card(canvas);
        // The radius grows by a sixteenth for each pixel to the right or down. The first dot,
        // whose cell starts at 4, 4, gets 0.3 + 8 / 16 = 0.8.
        for (const Box dot : kCard.Inset(2).Cells({4, 4}))
            canvas.Disc(dot.Center(), 0.3 + (dot.x + dot.y) / 16, kBlue);
    });
    // Text
    gallery.Icon(IDI_RENDER_MODE_6, [](Canvas& canvas) {
        Card(canvas);
        Lettering(canvas, "T", {11, 12}, 10, 2, kInk);
        // The short lines beside the letter lie at 8, 12 and 16, and the long ones below carry on
        // at 20 and 24, so the text keeps an even pitch.
        TextLines(canvas, {18, 8, 8, 11}, 4, kSlate);
        TextLines(canvas, {6, 20, 20, 6}, 4, kSlate);
    });
    // Line art
    gallery.Icon(IDI_RENDER_MODE_8, [](Canvas& canvas) {
        Card(canvas);
        // Returns to the first point, as a stroke does not close by itself.
        canvas.Stroke({{6, 24.5}, {13, 12}, {20, 24.5}, {6, 24.5}}, 1.3, kInk);
        canvas.Stroke(Arc({20, 13}, 5.5, 0, 360), 1.3, kInk);
    });
    // Mixed pages
    gallery.Icon(IDI_RENDER_MODE_OTHER, [](Canvas& canvas) {
        Card(canvas);
        PageContent(canvas, kCard.Inset(4));
    });
}

} // namespace

void DrawQualityIcons(Gallery& gallery)
{
    DrawColors(gallery);
    DrawRenderModes(gallery);

    gallery.Icon(IDI_RESOLUTION_OTHER, [](Canvas& canvas) { DottedDisc(canvas, 4, 1, kInk); });
    gallery.Icon(IDI_RESOLUTION_2, [](Canvas& canvas) { DottedDisc(canvas, 8, 1, kInk); });
    gallery.Icon(IDI_RESOLUTION_3, [](Canvas& canvas) { DottedDisc(canvas, 24, 0, kInk); });

    gallery.Icon(IDI_RASTER_MODE, [](Canvas& canvas) {
        Card(canvas);
        for (const Box dot : kCard.Inset(2).Cells({6, 6}, 1)) {
            const Point offset = dot.Center() - Point{25.5, 25.5};
            // Colours the dots whose middles lie between 16.4 and 21.6 from the point 25.5, 25.5.
            // That gives a quarter circle in visible steps, the counterpart of the smooth curve of
            // the vector icon.
            canvas.Fill(dot, std::abs(std::sqrt(offset.Dot(offset)) - 19) < 2.6 ? kBlue : kStage);
        }
    });
    gallery.Icon(IDI_VECTOR_MODE, [](Canvas& canvas) {
        Card(canvas);
        const Path curve = Arc({24, 24}, 16, 180, 270);
        canvas.Stroke(curve, 2, kBlue);
        // The curve runs from 8, 24 to 24, 8. Its ends are computed and may be off by a tiny
        // fraction, so rounding keeps the handles and their thin borders on whole pixels. They are
        // painted after the curve, to cover its ends.
        for (const Point end : {curve.front(), curve.back()})
            Framed(canvas, {std::round(end.x) - 3, std::round(end.y) - 3, 6, 6}, kWhite, kOrange);
    });
}

} // namespace kt::artwork

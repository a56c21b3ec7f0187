/*
 * Paints the motifs that the pictures share, from framed boxes and lines of text up to whole
 * pages, posters, arrows, letters and staples, onto a canvas that the caller passes in. Larger
 * motifs are put together from smaller ones: a written sheet is a sheet with text lines, and a
 * poster shows scenery through its tiles. Later paint covers earlier paint, so the order of calls
 * matters. Arrows and staples are worked out as points first, and callers can also get such points
 * to draw along or to place things on. Nothing is remembered between calls.
 */
#include "artwork/motifs.h"

#include <algorithm>
#include <map>

namespace kt::artwork {
namespace {

/// Strokes on a grid of 4 x 6.
const std::map<char, std::vector<Path>> kGlyphs = {
    {'1', {{{0.6, 1.2}, {2, 0}, {2, 6}}}},
    {'2', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}},
    {'3', {{{0, 0}, {4, 0}, {2, 2.4}, {3.2, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {1, 6}, {0, 5.2}}}},
    {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4.2}, {3.3, 4.2}}}},
    {'K', {{{0, 0}, {0, 6}}, {{3.8, 0}, {0, 3.8}}, {{1.4, 2.6}, {4, 6}}}},
    {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
};

Point Direction(Point from, Point to)
{
    // The two points must differ, as the length is divided by. A run of 3, 4 has the length 5 and
    // gives 0.6, 0.8.
    const Point run = to - from;
    return run * (1 / std::sqrt(run.Dot(run)));
}

/// The triangle at the end of an arrow, its tip first.
Path ArrowHead(const Path& path, double width)
{
    const double length = 2 + 1.9 * width;
    // Aiming from a head's length back keeps the head in line with a curved shaft.
    const Point tip = path.back();
    // Searches backwards from the tip for the first point at least a head's length away. The
    // search ends before the first point of the path, which is then taken even if it is nearer, so
    // there is always a point to aim from.
    const auto behind = std::find_if(path.rbegin(), path.rend() - 1,
                                     [&](Point point) { return (tip - point).Dot(tip - point) >= length * length; });
    const Point ahead = Direction(*behind, tip);
    const Point aside = Point{-ahead.y, ahead.x} * (0.62 * length);
    const Point base = tip - ahead * length;
    // The tip is repeated to close the outline for `RimmedArrow`, which strokes it.
    return {tip, base + aside, base - aside, tip};
}

/// The path up to the base of its head.
Path ArrowShaft(Path path, const Path& head)
{
    const Point base = (head[1] + head[2]) * 0.5;
    const Point length = head[0] - base;
    // Drops the tip and the other points that the head will cover, but never the start. At width 2
    // the head is 5.8 long, so a path from x = 29.5 to 21 becomes a shaft from 29.5 to 26.8.
    while (path.size() > 1 && (head[0] - path.back()).Dot(head[0] - path.back()) < length.Dot(length))
        path.pop_back();
    path.push_back(base);
    return path;
}

} // namespace

void Framed(Canvas& canvas, Box box, Color fill, Color border, double cornerRadius)
{
    canvas.Fill(box, border, cornerRadius);
    // A radius smaller by one keeps the border even around the corners. Square corners would give
    // -1, hence the limit.
    canvas.Fill(box.Inset(1), fill, std::max(cornerRadius - 1, 0.0));
}

void Sheet(Canvas& canvas, Box box, Color fill)
{
    Framed(canvas, box, fill, kSlate);
}

void TextLines(Canvas& canvas, Box box, double pitch, Color color)
{
    constexpr double kLengths[] = {1, 1, 0.85, 1, 0.6};
    const double weight = std::max(1.0, std::floor(pitch * 0.38));
    // A line is drawn only if its full weight fits: a height of 10 at pitch 3 takes lines at 0, 3,
    // 6 and 9. The pitch must be above zero, or the loop would not end.
    for (size_t line = 0; line * pitch + weight <= box.height; ++line) {
        const double length = std::round(box.width * kLengths[line % std::size(kLengths)]);
        canvas.Fill({box.x, box.y + line * pitch, length, weight}, color);
    }
}

void WrittenSheet(Canvas& canvas, Box box, Color text)
{
    Sheet(canvas, box);
    TextLines(canvas, box.Inset(box.width > 16 ? 4 : 3), 3, text);
}

void Scenery(Canvas& canvas, Box box)
{
    const bool tall = box.height > box.width;
    const double sunWidth = tall ? 0.15 : 0.1;
    Path sun;
    for (const Point point : Arc({}, 1, 0, 360))
        sun.push_back(box.At(0.76 + sunWidth * point.x, 0.26 + sunWidth * box.width / box.height * point.y));

    canvas.Fill(box, kSky);
    // In a box more than 2.6 times as wide as high the sun would reach over the top edge, so it is
    // clipped.
    canvas.Within(box, [&] { canvas.Polygon(sun, kYellow); });
    canvas.Polygon({box.At(0.35, 1), box.At(0.72, 0.55), box.At(1, 0.85), box.At(1, 1)}, kBlue);
    canvas.Polygon({box.At(0, 1), box.At(0, 0.74), box.At(0.3, 0.32), box.At(0.78, 1)}, kGreen);
}

void PageContent(Canvas& canvas, Box page)
{
    const double pitch = std::max(2.0, std::round(std::max(page.width, page.height) / 18));
    if (page.height >= page.width) {
        canvas.Fill(page.Part(0, 0, 0.62, 0.06), kBlue);
        Scenery(canvas, page.Part(0, 0.11, 1, 0.54));
        TextLines(canvas, page.Part(0, 0.6, 1, 1), pitch);
    } else {
        canvas.Fill(page.Part(0, 0, 0.45, 0.09), kBlue);
        Scenery(canvas, page.Part(0, 0.18, 0.6, 1));
        TextLines(canvas, page.Part(0.65, 0.18, 1, 1), pitch);
    }
}

void Poster(Canvas& canvas, Box box, Grid tiles, double gap, double margin)
{
    for (const Box tile : box.Cells(tiles, gap)) {
        Sheet(canvas, tile);
        // Each tile paints the whole picture, clipped to its own printed area. The pieces
        // therefore fit together, and what falls into gaps and margins is lost.
        canvas.Within(tile.Inset(margin), [&] { Scenery(canvas, box); });
    }
}

void Arrow(Canvas& canvas, Path path, double width, Color color)
{
    // The head needs the full path, so it is worked out before the path is moved away.
    const Path head = ArrowHead(path, width);
    canvas.Stroke(ArrowShaft(std::move(path), head), width, color);
    canvas.Polygon(head, color);
}

void RimmedArrow(Canvas& canvas, const Path& path, double width)
{
    // Both strokes leave half the rim visible: at width 1.6 the rim is 1.8, which shows 0.9 beside
    // the shaft and 0.9 around the head.
    const double rim = 1 + width / 2;
    const Path head = ArrowHead(path, width);
    canvas.Stroke(ArrowShaft(path, head), width + rim, kWhite);
    canvas.Stroke(head, rim, kWhite);
    Arrow(canvas, path, width);
}

void Lettering(Canvas& canvas, std::string_view text, Point center, double height, double weight, Color color)
{
    const double unit = height / 6;
    const double advance = 5 * unit + weight * 0.6;
    // Centres the text: all advances but the last, plus one glyph 4 units wide. "KT" at height 6
    // and weight 1 is 5.6 + 4 = 9.6 wide and starts 4.8 left of the centre.
    Point corner = center - Point{(advance * (text.size() - 1) + 4 * unit) / 2, height / 2};
    for (const char letter : text) {
        // The stroke is a copy, as its points are moved into place. A character without a glyph
        // makes `at` throw.
        for (Path stroke : kGlyphs.at(letter)) {
            for (Point& point : stroke)
                point = corner + point * unit;
            canvas.Stroke(stroke, weight, color);
        }
        corner.x += advance;
    }
}

void Emblem(Canvas& canvas, Box box, Color background)
{
    canvas.Fill(box, kBlue, box.width * 0.2);
    // Cuts off the corner by painting it in `background`, which must be the colour around the
    // emblem. The next triangle is the corner folded inwards.
    canvas.Polygon({box.At(1, 0.7), box.At(1, 1), box.At(0.7, 1)}, background);
    canvas.Polygon({box.At(1, 0.7), box.At(0.7, 0.7), box.At(0.7, 1)}, kSky);
    Lettering(canvas, "KT", box.At(0.5, 0.42), box.height * 0.36, box.height * 0.085, kWhite);
}

Path OrderPath(Box box, Order order)
{
    const bool fromRight = order == Order::LeftThenDown || order == Order::DownThenLeft;
    const bool downFirst = order == Order::DownThenRight || order == Order::DownThenLeft;
    const double first = fromRight ? 1 : 0;
    const double last = 1 - first;
    Path path = {box.At(first, 0), box.At(last, 0), box.At(first, 1), box.At(last, 1)};
    // Swapping the middle points turns a path along the rows into one along the columns: upper
    // left, lower left, upper right, lower right.
    if (downFirst) std::swap(path[1], path[2]);
    return path;
}

Path AlongEdge(Box sheet, Edge edge, int count, double margin)
{
    const double spread = count == 2 ? 0.4 : count == 3 ? 0.6 : 0.66;
    const Box inner = sheet.Inset(margin);
    Path places;
    for (int place = 0; place < count; ++place) {
        // Needs a count of at least 2, because of the division. Two places lie at 0.3 and 0.7 of
        // the edge, three at 0.2, 0.5 and 0.8.
        const double share = 0.5 + spread * (place / (count - 1.0) - 0.5);
        const Point along = sheet.At(share, share);
        places.push_back(edge == Edge::Top ? Point{along.x, inner.y}
                                           : Point{edge == Edge::Left ? inner.x : inner.Right(), along.y});
    }
    return places;
}

void Staples(Canvas& canvas, Box sheet, Stapling stapling, double size, Color color)
{
    const double weight = size > 8 ? 3.2 : 2;
    const double margin = size > 8 ? 5.5 : 4;
    const Point across = {size / 2, 0};
    const Point down = {0, size / 2};
    const auto staple = [&](const Path& places, Point half) {
        for (const Point place : places)
            canvas.Stroke({place - half, place + half}, weight, color);
    };
    // A slanted staple reaches out both ways, so its middle lies further in than that of a
    // straight one: 5.5 + 3.6 = 9.1 at size 12.
    const Box corners = sheet.Inset(margin + size * 0.3);
    const Point middle = sheet.Center();
    const bool wide = sheet.width > sheet.height;

    switch (stapling) {
    case Stapling::UpperLeft: return staple({corners.At(0, 0)}, (across - down) * 0.75);
    case Stapling::UpperRight: return staple({corners.At(1, 0)}, (across + down) * 0.75);
    case Stapling::TwoLeft: return staple(AlongEdge(sheet, Edge::Left, 2, margin), down);
    case Stapling::TwoRight: return staple(AlongEdge(sheet, Edge::Right, 2, margin), down);
    case Stapling::TwoTop: return staple(AlongEdge(sheet, Edge::Top, 2, margin), across);
    case Stapling::Saddle:
        canvas.Fill(wide ? Box{middle.x, sheet.y, 1, sheet.height} : Box{sheet.x, middle.y, sheet.width, 1}, kSilver);
        // A margin of half the sheet moves the places from the edge onto the fold in the middle.
        return wide ? staple(AlongEdge(sheet, Edge::Left, 2, sheet.width / 2), down)
                    : staple(AlongEdge(sheet, Edge::Top, 2, sheet.height / 2), across);
    }
}

} // namespace kt::artwork

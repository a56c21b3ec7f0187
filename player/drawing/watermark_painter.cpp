#include "player/drawing/watermark_painter.h"

#include "common/base/strings.h"
#include "common/base/units.h"
#include "common/system/handles.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kt::player {
namespace {

/// The watermark's own axes: x runs along the text and y down its letters, both from its centre.
struct TextSpace {
    POINT centre;
    double angle; ///< Radians, counter-clockwise.

    POINT ToPage(double x, double y) const
    {
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        return {centre.x + LONG(x * cosine + y * sine), centre.y + LONG(y * cosine - x * sine)};
    }
};

LONG AngleOf(PageTurn turn)
{
    switch (turn) {
    case PageTurn::Left: return 900;
    case PageTurn::Right: return 2700;
    default: return 0;
    }
}

POINT CentreOf(HDC dc, const WATERMARK_RECORD& watermark, const WatermarkPlace& place)
{
    const auto centre = [&](LONG from, LONG to, int64_t offset, int dpi) {
        const int64_t shift = place.offsetsInTenthsOfMm ? offset * place.scale / 100 * dpi / kTenthsOfMmPerInch
                                                        : (to - from) * offset / 100;
        return LONG((from + to) / 2 + shift);
    };

    // The offsets turn with the page.
    int64_t right = watermark.x;
    int64_t down = watermark.y;
    if (place.turn == PageTurn::Left) right = std::exchange(down, -right);
    if (place.turn == PageTurn::Right) down = std::exchange(right, -down);
    return {centre(place.area.left, place.area.right, right, GetDeviceCaps(dc, LOGPIXELSX)),
            centre(place.area.top, place.area.bottom, down, GetDeviceCaps(dc, LOGPIXELSY))};
}

/// `turn` is in tenths of a degree, as the font's own angles are.
OwnedFont CreateWatermarkFont(HDC dc, const WATERMARK_RECORD& watermark, int scale, LONG turn)
{
    LOGFONTA font = watermark.font;
    Terminate(font.lfFaceName);
    font.lfHeight = -MulDiv(watermark.points, scale * GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch * 100);
    font.lfWidth = 0;
    font.lfEscapement += turn;
    font.lfOrientation += turn;
    return OwnedFont(CreateFontIndirectA(&font));
}

SIZE TextExtent(HDC dc, std::string_view text)
{
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), text.size(), &size);
    return size;
}

SIZE DrawInOnePiece(HDC dc, std::string_view text, const TextSpace& space)
{
    const SIZE size = TextExtent(dc, text);
    const POINT foot = space.ToPage(0, size.cy / 2.0);
    SetTextAlign(dc, TA_BOTTOM | TA_CENTER);
    TextOutA(dc, foot.x, foot.y, text.data(), text.size());
    return size;
}

SIZE DrawLetterByLetter(HDC dc, std::string_view text, const TextSpace& space, const RECT& area)
{
    std::vector<std::pair<std::string, SIZE>> letters;
    SIZE size{};
    for (const wchar_t wide : ToWide(text)) {
        const std::string letter = ToAnsi({&wide, 1});
        const SIZE extent = TextExtent(dc, letter);
        letters.emplace_back(letter, extent);
        size = {size.cx + extent.cx, std::max(size.cy, extent.cy)};
    }

    SetTextAlign(dc, TA_BOTTOM | TA_LEFT);
    LONG x = -size.cx / 2;
    for (const auto& [letter, extent] : letters) {
        const POINT foot = space.ToPage(x, size.cy / 2.0);
        RECT visible = area;
        InflateRect(&visible, extent.cx, extent.cy);
        if (PtInRect(&visible, foot)) TextOutA(dc, foot.x, foot.y, letter.data(), letter.size());
        x += extent.cx;
    }
    return size;
}

SIZE DrawWatermarkText(HDC dc, std::string_view text, const TextSpace& space, const WatermarkPlace& place)
{
    constexpr int64_t kLongestText = 30000;
    const bool tooLong = place.sixteenBitGdi && int64_t(text.size()) * TextExtent(dc, "W").cx > kLongestText;
    return tooLong ? DrawLetterByLetter(dc, text, space, place.area) : DrawInOnePiece(dc, text, space);
}

void DrawCircle(HDC dc, POINT centre, LONG radius)
{
    const auto [x, y] = centre;
    if (Ellipse(dc, x - radius, y - radius, x + radius, y + radius)) return;

    // Some devices refuse a large ellipse, but draw the four curves that come closest to it.
    const LONG r = radius;
    const LONG k = LONG(radius * 0.55238);
    const POINT curves[] = {{x + r, y},     {x + r, y - k}, {x + k, y - r}, {x, y - r},     {x - k, y - r},
                            {x - r, y - k}, {x - r, y},     {x - r, y + k}, {x - k, y + r}, {x, y + r},
                            {x + k, y + r}, {x + r, y + k}, {x + r, y}};
    PolyBezier(dc, curves, std::size(curves));
}

void DrawFrame(HDC dc, const WATERMARK_RECORD& watermark, const TextSpace& space, SIZE text)
{
    constexpr double kItalicOverhang = 0.309017; // of the height
    if (watermark.font.lfItalic) text.cx += LONG(text.cy * kItalicOverhang);

    const SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
    const double x = text.cx / 2.0;
    const double y = text.cy / 2.0;
    if (watermark.frame == WatermarkFrame::Circle) {
        DrawCircle(dc, space.centre, LONG(std::hypot(x, y)));
    } else if (watermark.frame == WatermarkFrame::Box) {
        const POINT corners[] = {space.ToPage(-x, -y), space.ToPage(x, -y), space.ToPage(x, y), space.ToPage(-x, y)};
        Polygon(dc, corners, std::size(corners));
    }
}

void FillTextPath(HDC dc, COLORREF colour)
{
    const OwnedPen pen(CreatePen(PS_SOLID, 1, colour));
    const OwnedBrush brush(CreateSolidBrush(colour));
    const SelectedObject selectedPen(dc, pen.get());
    const SelectedObject selectedBrush(dc, brush.get());
    StrokeAndFillPath(dc);
}

} // namespace

void PaintWatermark(HDC dc, const WATERMARK_RECORD& watermark, const WatermarkPlace& place)
{
    // Outlines and frames get one dot for every twelve points.
    const int penWidth = std::max<int64_t>(int64_t(watermark.points) * place.scale / (12 * 100), 1);
    const OwnedPen pen(CreatePen(PS_SOLID, penWidth, watermark.colour));
    const LONG turn = AngleOf(place.turn);
    const OwnedFont font = CreateWatermarkFont(dc, watermark, place.scale, turn);

    const SavedDc saved(dc);
    SelectObject(dc, pen.get());
    SelectObject(dc, font.get());
    SetTextColor(dc, watermark.colour);
    SetBkMode(dc, TRANSPARENT);
    SetROP2(dc, Has(watermark.flags, WatermarkStyle::SeeThrough) ? R2_MASKPEN : R2_COPYPEN);

    // Plain text knows no raster operation, so it becomes a path to show the page through it.
    const bool asPath = HasAny(watermark.flags, WatermarkStyle::Outline | WatermarkStyle::SeeThrough);
    const TextSpace space{CentreOf(dc, watermark, place),
                          (double(watermark.font.lfEscapement) + turn) * std::numbers::pi / 1800};
    if (asPath) BeginPath(dc);
    const SIZE size = DrawWatermarkText(dc, FieldText(watermark.text), space, place);
    if (asPath) EndPath(dc);

    if (Has(watermark.flags, WatermarkStyle::Outline))
        StrokePath(dc);
    else if (asPath)
        FillTextPath(dc, watermark.colour);
    if (watermark.frame != WatermarkFrame::None) DrawFrame(dc, watermark, space, size);
}

} // namespace kt::player

#include "host/dc/dc_state.h"

namespace kt::host {
namespace {

/// For GetRandomRgn: the clip region within the meta region.
constexpr int kApplicationRegion = 3;

/// The dashes and gaps of the PS_ styles from PS_DASH on: in style steps, and in widths of a geometric pen.
struct DashPattern {
    std::initializer_list<float> cosmetic, geometric;
};
const DashPattern kDashPatterns[] = {
    {{6, 2}, {3, 1}},
    {{1, 1}, {1, 1}},
    {{3, 2, 1, 2}, {3, 1, 1, 1}},
    {{3, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1}},
};

/// A wider pen covers any page.
constexpr double kWidestPen = 1 << 14;

std::vector<float> DashesOf(const EXTLOGPEN& pen, const Nib& nib, double scale)
{
    const DWORD style = pen.elpPenStyle & PS_STYLE_MASK;
    std::vector<float> dashes;
    if (style == PS_USERSTYLE) {
        for (const DWORD length : std::span(pen.elpStyleEntry, pen.elpNumEntries))
            dashes.push_back(float(nib.width ? length * scale : length));
    } else if (style >= PS_DASH && style <= PS_DASHDOTDOT) {
        const DashPattern& pattern = kDashPatterns[style - PS_DASH];
        if (!nib.width) return pattern.cosmetic;
        // The ends of the dashes reach into the gaps.
        const float ends = nib.endCap == ENDCAP_BUTT ? 0 : 1;
        for (const float length : pattern.geometric)
            dashes.push_back(nib.width * (dashes.size() % 2 ? length + ends : length - ends));
    }
    return dashes;
}

/// Any pen as an extended one.
Bytes DescribePen(HGDIOBJ pen, double scale)
{
    Bytes description(std::max<size_t>(GetObjectW(pen, 0, nullptr), sizeof(EXTLOGPEN)));
    if (GetObjectType(pen) == OBJ_EXTPEN) {
        GetObjectW(pen, description.size(), description.data());
        return description;
    }
    LOGPEN simple = {PS_NULL};
    GetObjectW(pen, sizeof simple, &simple);
    const DWORD kind = ToPixel(simple.lopnWidth.x * scale) > 1 ? PS_GEOMETRIC : PS_COSMETIC;
    *reinterpret_cast<EXTLOGPEN*>(description.data()) = {simple.lopnStyle | kind, DWORD(simple.lopnWidth.x), BS_SOLID,
                                                         simple.lopnColor};
    return description;
}

} // namespace

Transform TransformOf(HDC dc)
{
    XFORM world = {1, 0, 0, 1};
    POINT window = {}, viewport = {};
    SIZE windowSize = {1, 1}, viewportSize = {1, 1};
    GetWorldTransform(dc, &world);
    GetWindowOrgEx(dc, &window);
    GetViewportOrgEx(dc, &viewport);
    GetWindowExtEx(dc, &windowSize);
    GetViewportExtEx(dc, &viewportSize);
    const double x = double(viewportSize.cx) / windowSize.cx, y = double(viewportSize.cy) / windowSize.cy;
    return Transform{{world.eM11, world.eM12}, {world.eM21, world.eM22}, {world.eDx, world.eDy}}.Then(
        {{x, 0}, {0, y}, {viewport.x - window.x * x, viewport.y - window.y * y}});
}

void ResetTransform(HDC dc)
{
    SetGraphicsMode(dc, GM_ADVANCED);
    ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

PixelCoordinates::PixelCoordinates(HDC dc, POINTL origin)
    : dc_(dc), graphicsMode_(GetGraphicsMode(dc)), mapMode_(GetMapMode(dc))
{
    GetWorldTransform(dc, &world_);
    GetWindowOrgEx(dc, &windowOrigin_);
    GetViewportOrgEx(dc, &viewportOrigin_);
    GetWindowExtEx(dc, &windowExtent_);
    GetViewportExtEx(dc, &viewportExtent_);
    ResetTransform(dc);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

PixelCoordinates::~PixelCoordinates()
{
    // The extents count only in the two modes that keep them, and the window's must come first.
    SetMapMode(dc_, mapMode_);
    if (mapMode_ == MM_ISOTROPIC || mapMode_ == MM_ANISOTROPIC) {
        SetWindowExtEx(dc_, windowExtent_.cx, windowExtent_.cy, nullptr);
        SetViewportExtEx(dc_, viewportExtent_.cx, viewportExtent_.cy, nullptr);
    }
    SetWindowOrgEx(dc_, windowOrigin_.x, windowOrigin_.y, nullptr);
    SetViewportOrgEx(dc_, viewportOrigin_.x, viewportOrigin_.y, nullptr);
    SetWorldTransform(dc_, &world_);
    SetGraphicsMode(dc_, graphicsMode_);
}

Region ClipOf(HDC dc, const RECTL& page)
{
    const OwnedRegion clip(CreateRectRgn(0, 0, 0, 0));
    if (GetRandomRgn(dc, clip.get(), kApplicationRegion) != 1) return {page};
    return Clip(RegionOf(clip.get()), page).Rectangles();
}

COLORREF ResolveColor(HDC dc, COLORREF color)
{
    if (!(color & PALETTEINDEX(0))) return color & kWhite;
    PALETTEENTRY entry = {};
    GetPaletteEntries(static_cast<HPALETTE>(GetCurrentObject(dc, OBJ_PAL)), LOWORD(color), 1, &entry);
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

std::optional<Paint> PaintOf(HDC dc, const LOGBRUSH& brush)
{
    if (brush.lbStyle == BS_NULL) return {};
    Paint paint = {ResolveColor(dc, brush.lbColor)};
    if (brush.lbStyle == BS_HATCHED) {
        paint.hatch = brush.lbHatch;
        if (GetBkMode(dc) == OPAQUE) paint.background = ResolveColor(dc, GetBkColor(dc));
    }
    return paint;
}

std::optional<Pen> PenOf(HDC dc)
{
    const double scale = TransformOf(dc).xAxis.Length();
    const Bytes description = DescribePen(GetCurrentObject(dc, OBJ_PEN), scale);
    const auto& pen = *reinterpret_cast<const EXTLOGPEN*>(description.data());
    const std::optional<Paint> paint = PaintOf(dc, {pen.elpBrushStyle, pen.elpColor, pen.elpHatch});
    if (!paint || (pen.elpPenStyle & PS_STYLE_MASK) == PS_NULL) return {};

    Nib nib;
    if (pen.elpPenStyle & PS_GEOMETRIC) {
        const DWORD join = pen.elpPenStyle & PS_JOIN_MASK, endCap = pen.elpPenStyle & PS_ENDCAP_MASK;
        nib.width = float(std::clamp<double>(ToPixel(pen.elpWidth * scale), 1, kWidestPen));
        nib.join = join == PS_JOIN_MITER ? JOIN_MITER : join == PS_JOIN_BEVEL ? JOIN_BEVEL : JOIN_ROUND;
        nib.endCap = endCap == PS_ENDCAP_FLAT ? ENDCAP_BUTT : endCap == PS_ENDCAP_SQUARE ? ENDCAP_SQUARE : ENDCAP_ROUND;
        GetMiterLimit(dc, &nib.miterLimit);
    }
    nib.dashes = DashesOf(pen, nib, scale);
    return Pen{*paint, nib};
}

Outline PathOf(HDC dc)
{
    const SavedDc saved(dc);
    ResetTransform(dc);
    Outline outline = Outline::Of(dc);
    for (POINTL& point : outline.points)
        point = Vector{double(point.x), double(point.y)}.Pixel();
    return outline;
}

} // namespace kt::host

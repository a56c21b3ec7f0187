#include "host/dc/canvas.h"

#include "host/dc/dc_state.h"
#include "host/dc/picture.h"
#include "host/engine/blitter.h"

namespace kt::host {
namespace {

std::array<POINTL, 4> Corners(const RECTL& area, const Transform& transform)
{
    return {transform(area.left, area.top).Pixel(), transform(area.right, area.top).Pixel(),
            transform(area.right, area.bottom).Pixel(), transform(area.left, area.bottom).Pixel()};
}

RECTL RectOf(const Extent& extent)
{
    const auto end = [](LONG start, LONG length) {
        return LONG(std::clamp<int64_t>(int64_t(start) + length, INT32_MIN, INT32_MAX));
    };
    return Ordered({extent.x, extent.y, end(extent.x, extent.width), end(extent.y, extent.height)});
}

/// From the unit square to `extent`.
Transform Onto(const Extent& extent)
{
    return {{double(extent.width), 0}, {0, double(extent.height)}, {double(extent.x), double(extent.y)}};
}

Transform Onto(const RECTL& area)
{
    return Onto(Extent{area.left, area.top, Width(area), Height(area)});
}

bool IsQuarterTurn(const Transform& transform)
{
    return Transform{transform.yAxis, transform.xAxis}.KeepsAxes();
}

/// Neither turns, shears nor mirrors.
bool IsUpright(const Transform& transform)
{
    return transform.KeepsAxes() && transform.xAxis.x > 0 && transform.yAxis.y > 0;
}

} // namespace

Canvas::Canvas(FontCache& fonts)
    : fonts_(fonts), dc_(CreateCompatibleDC(nullptr)), builder_(CreateCompatibleDC(nullptr))
{
    SetGraphicsMode(builder_.get(), GM_ADVANCED);
}

void Canvas::FitTo(const Device& device)
{
    const GDIINFO& capabilities = device.Capabilities();
    bounds_ = {0, 0, LONG(capabilities.ulHorzRes), LONG(capabilities.ulVertRes)};
    dotsPerInch_ = capabilities.ulLogPixelsX;

    // GDI takes the extent of a DC from its bitmap. This one is hardly ever touched, and so costs no memory.
    OwnedBitmap bitmap = DibSection(SizeOf(bounds_), BMF_1BPP).handle;
    SelectObject(Dc(), bitmap.get());
    bitmap_ = std::move(bitmap);
    if (defaultFont_) return;
    defaultFont_.reset(CreateFontIndirectW(&device.Info().lfDefaultFont));
    SelectObject(Dc(), defaultFont_.get());
}

Page Canvas::TakePage()
{
    patterns_.clear();
    return std::exchange(page_, {});
}

void Canvas::Add(Drawing drawing)
{
    POINT brushOrigin = {};
    GetBrushOrgEx(Dc(), &brushOrigin);
    page_.Add(std::move(drawing), ClipOf(Dc(), bounds_), {brushOrigin.x, brushOrigin.y});
}

void Canvas::SetBrushPattern(HGDIOBJ brush, std::shared_ptr<Surface> pattern, bool hasColors)
{
    if (pattern)
        patterns_[brush] = {std::move(pattern), hasColors};
    else
        patterns_.erase(brush);
}

std::optional<Paint> Canvas::CurrentPaint() const
{
    const HGDIOBJ brush = GetCurrentObject(Dc(), OBJ_BRUSH);
    if (const auto found = patterns_.find(brush); found != patterns_.end()) {
        const auto& [pixels, hasColors] = found->second;
        if (hasColors) return Paint{.pattern = pixels};
        const Paint paint = {.pattern = Resample(*pixels, pixels->sizlBitmap, {})};
        paint.pattern->palette =
            Palette({ResolveColor(Dc(), GetTextColor(Dc())), ResolveColor(Dc(), GetBkColor(Dc()))});
        return paint;
    }
    LOGBRUSH description = {BS_NULL};
    GetObjectW(brush, sizeof description, &description);
    return PaintOf(Dc(), description);
}

void Canvas::AddOutline(Outline outline, Ink ink)
{
    // A path of nothing but moves draws nothing.
    if (std::ranges::all_of(outline.types, [](BYTE type) { return (type & PT_MOVETO) == PT_MOVETO; })) return;
    Shape shape = {std::move(outline)};
    if (ink != Ink::Stroke) shape.fill = CurrentPaint();
    if (ink != Ink::Fill) shape.pen = PenOf(Dc());
    shape.fillRule = GetPolyFillMode(Dc()) == WINDING ? FP_WINDINGMODE : FP_ALTERNATEMODE;
    shape.mode = GetROP2(Dc());
    if (shape.fill || shape.pen) Add(std::move(shape));
}

bool Canvas::DrawShape(Ink ink, const std::function<bool(HDC)>& draw, Outlining outlining)
{
    const Transform transform = TransformOf(Dc());
    if (outlining != Outlining::OnPage && !IsUpright(transform) && std::isnormal(transform.Determinant()))
        return DrawInLogicalSpace(ink, draw, outlining, transform);
    if (pathOpen_) return draw(Dc());
    Outline outline;
    POINT position = {};
    {
        // The application may have a completed path of its own waiting.
        const SavedDc saved(Dc());
        if (!BeginPath(Dc()) || !draw(Dc()) || !EndPath(Dc())) return false;
        GetCurrentPositionEx(Dc(), &position);
        outline = PathOf(Dc());
    }
    MoveToEx(Dc(), position.x, position.y, nullptr);
    AddOutline(std::move(outline), ink);
    return true;
}

/// Wine builds a box shape upright between the two corners that the transform has placed, as if that box were the
/// shape's own, and it turns an arc's angles with the page. Windows builds the shape in logical space and takes the
/// outline to the page. Here it is built under the transform's scale alone, so that its points are as fine as the
/// page's pixels, and then taken the rest of the way.
bool Canvas::DrawInLogicalSpace(Ink ink, const std::function<bool(HDC)>& draw, Outlining outlining,
                                const Transform& transform)
{
    const Transform scale = {{transform.xAxis.Length(), 0}, {0, transform.yAxis.Length()}};
    const XFORM world = {float(scale.xAxis.x), 0, 0, float(scale.yAxis.y), 0, 0};
    const HDC builder = builder_.get();
    POINT position = {};
    GetCurrentPositionEx(Dc(), &position);
    SetWorldTransform(builder, &world);
    SetArcDirection(builder, GetArcDirection(Dc()));
    MoveToEx(builder, position.x, position.y, nullptr);
    if (!BeginPath(builder) || !draw(builder) || !EndPath(builder)) return false;
    GetCurrentPositionEx(builder, &position);
    Outline outline = PathOf(builder);
    const Transform rest = scale.Inverse().Then(transform);
    for (POINTL& point : outline.points)
        point = rest(point.x, point.y).Pixel();

    if (!pathOpen_) {
        MoveToEx(Dc(), position.x, position.y, nullptr);
        AddOutline(std::move(outline), ink);
        return true;
    }
    // An arc that goes on from the current position goes on with the open figure.
    const bool goesOn = outlining == Outlining::OnFromPosition;
    if (goesOn && !outline.types.empty() && outline.types.front() == PT_MOVETO) {
        outline.points.erase(outline.points.begin());
        outline.types.erase(outline.types.begin());
    }
    if (outline.points.empty()) return true;
    // The points join the path where they stand on the page. The current position must end where the shape leaves
    // it, in logical units, and so the pixels are counted from where that lands.
    const POINTL origin = outline.points.back() - POINTL{position.x, position.y};
    for (POINTL& point : outline.points)
        point = point - origin;
    {
        const PixelCoordinates pixels(Dc(), origin);
        if (!PolyDraw(Dc(), reinterpret_cast<const POINT*>(outline.points.data()), outline.types.data(),
                      outline.types.size()))
            return false;
    }
    // Any other shape is a figure of its own, and what follows it starts from the current position.
    return goesOn || MoveToEx(Dc(), position.x, position.y, nullptr);
}

bool Canvas::DrawPath(Ink ink)
{
    if (GetPath(Dc(), nullptr, nullptr, 0) < 0) return false;
    Outline outline = PathOf(Dc());
    AbortPath(Dc());
    for (size_t index = 1; ink != Ink::Stroke && index <= outline.types.size(); ++index) {
        const bool endsFigure = index == outline.types.size() || outline.types[index] == PT_MOVETO;
        if (endsFigure && outline.types[index - 1] != PT_MOVETO) outline.types[index - 1] |= PT_CLOSEFIGURE;
    }
    AddOutline(std::move(outline), ink);
    return true;
}

void Canvas::ClipTo(const RECTL& area, const Transform& transform)
{
    const std::array<POINTL, 4> corners = Corners(area, transform);
    const RECTL box = BoxAround(corners);
    const OwnedRegion region(transform.KeepsAxes() || IsQuarterTurn(transform)
                                 ? CreateRectRgn(box.left, box.top, box.right, box.bottom)
                                 : CreatePolygonRgn(reinterpret_cast<const POINT*>(corners.data()), 4, WINDING));
    ExtSelectClipRgn(Dc(), region.get(), RGN_AND);
}

void Canvas::Write(const TextCall& call)
{
    std::vector<Drawing> drawings = LayOutText(Dc(), call, fonts_, dotsPerInch_);
    if (call.options & ETO_OPAQUE) {
        Shape background = {.fill = Paint{ResolveColor(Dc(), GetBkColor(Dc()))}};
        background.outline.AddPolygon(Corners(call.rectangle, TransformOf(Dc())));
        Add(std::move(background));
    }
    std::optional<SavedDc> saved;
    if (call.options & ETO_CLIPPED) {
        saved.emplace(Dc());
        ClipTo(call.rectangle, TransformOf(Dc()));
    }
    for (Drawing& drawing : drawings)
        Add(std::move(drawing));
}

void Canvas::DrawBlock(const Extent& area, BYTE rop)
{
    const std::optional<Paint> paint = UsesPattern(rop) ? CurrentPaint() : Paint();
    if (!paint || UsesSource(rop)) return;
    const Transform transform = TransformOf(Dc());
    const SavedDc saved(Dc());
    if (!transform.KeepsAxes()) ClipTo(RectOf(area), transform);
    Add(Block{BoxAround(Corners(RectOf(area), transform)), rop, *paint});
}

void Canvas::DrawPicture(const Extent& area, const Extent& source, Block block)
{
    const RECTL from = Intersection(RectOf(source), BoundsOf(*block.picture));
    const std::optional<Paint> paint = UsesPattern(block.rop) ? CurrentPaint() : Paint();
    if (IsEmpty(from) || !paint) return;
    const Transform toPage = Onto(source).Inverse().Then(Onto(area)).Then(TransformOf(Dc()));
    block.area = BoxAround(Corners(from, toPage));
    block.paint = *paint;
    block.pictureArea = from;
    block.stretchMode = GetStretchBltMode(Dc());
    if (IsEmpty(Intersection(block.area, bounds_)) || !std::isnormal(toPage.Determinant())) return;
    if (toPage.KeepsAxes() && toPage.xAxis.x > 0 && toPage.yAxis.y > 0) return Add(std::move(block));

    // The hooks neither turn nor mirror. Where the pixels stay in rows they are only put in another order; at any
    // other angle the picture is drawn anew at the resolution of the page.
    const SavedDc saved(Dc());
    SIZEL size = IsQuarterTurn(toPage) ? SIZEL{Height(from), Width(from)} : SizeOf(from);
    if (!toPage.KeepsAxes() && !IsQuarterTurn(toPage)) {
        ClipTo(from, toPage);
        block.area = Intersection(block.area, bounds_);
        size = SizeOf(block.area);
    }
    block.pictureArea = RectAt({}, size);
    const Transform toPicture = Onto(block.pictureArea).Inverse().Then(Onto(block.area)).Then(toPage.Inverse());
    block.picture = Resample(*block.picture, size, toPicture);
    Add(std::move(block));
}

void Canvas::DrawGradient(Gradient gradient)
{
    const Transform transform = TransformOf(Dc());
    for (TRIVERTEX& vertex : gradient.vertices) {
        const POINTL pixel = transform(vertex.x, vertex.y).Pixel();
        vertex.x = pixel.x;
        vertex.y = pixel.y;
    }
    if (gradient.mode != GRADIENT_FILL_TRIANGLE && IsQuarterTurn(transform))
        gradient.mode = gradient.mode == GRADIENT_FILL_RECT_H ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H;
    Add(std::move(gradient));
}

void Canvas::DrawByGdi(const std::function<void()>& draw)
{
    RECT touched = {};
    {
        const SavedDc saved(Dc());
        SetBoundsRect(Dc(), nullptr, DCB_RESET | DCB_ENABLE);
        draw();
        ResetTransform(Dc());
        GetBoundsRect(Dc(), &touched, DCB_RESET);
    }
    const RECTL area = Intersection({touched.left, touched.top, touched.right, touched.bottom}, bounds_);
    if (IsEmpty(area)) return;

    // GDI clears the fourth byte of each pixel that it draws.
    constexpr ULONG kUntouched = 0xFFFFFFFE;
    const DibSection paper({area.right, area.bottom}, BMF_32BPP);
    Surface window(SizeOf(area), BMF_32BPP, static_cast<ULONG*>(paper.bits) + area.top * area.right + area.left,
                   area.right * sizeof(ULONG));
    SetPixels(window, [](LONG, LONG) { return kUntouched; });
    {
        const SelectedObject selected(Dc(), paper.handle.get());
        draw();
    }
    const auto mask = std::make_shared<Surface>(SizeOf(area), BMF_1BPP);
    SetPixels(*mask, [&](LONG x, LONG y) { return PixelAt(window, x, y) != kUntouched; });
    Add(Block{area, kRopSource, {}, Resample(window, SizeOf(area), {}), BoundsOf(window), COLORONCOLOR, mask});
}

} // namespace kt::host

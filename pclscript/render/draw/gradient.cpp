#include "pclscript/render/draw/gradient.h"

#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/vector_drawing.h"

#include <algorithm>

namespace kt::render {
namespace {

/// A vertex and its share in the colour of a pixel.
struct Share {
    const TRIVERTEX& vertex;
    int64_t weight;
};

COLORREF Blend(std::initializer_list<Share> shares)
{
    double red = 0, green = 0, blue = 0, total = 0;
    for (const auto& [vertex, weight] : shares) {
        const double share = double(weight);
        red += share * HIBYTE(vertex.Red);
        green += share * HIBYTE(vertex.Green);
        blue += share * HIBYTE(vertex.Blue);
        total += share;
    }
    return RGB(int(red / total), int(green / total), int(blue / total));
}

/// Twice the area of a triangle, negative when its corners run anticlockwise.
int64_t TriangleArea2(POINTL p, POINTL q, POINTL r)
{
    return (int64_t(q.x) - p.x) * (int64_t(r.y) - p.y) - (int64_t(r.x) - p.x) * (int64_t(q.y) - p.y);
}

POINTL PlaceOf(const TRIVERTEX& vertex)
{
    return {vertex.x, vertex.y};
}

/// The colours of a strip of the page, and a mask of the pixels that the mesh reaches.
class GradientStrip {
public:
    GradientStrip(SIZEL size, bool blueFirst)
        : colors_(size, BMF_24BPP), covered_(size, BMF_1BPP), blueFirst_(blueFirst)
    {}

    explicit operator bool() const { return colors_ && covered_; }
    LONG Lines() const { return colors_->sizlBitmap.cy; }

    /// Starts afresh, white and uncovered, with the top left pixel at `corner` of the page.
    void MoveTo(POINTL corner)
    {
        area_ = RectAt(corner, colors_->sizlBitmap);
        std::ranges::fill(BitsOf(*colors_), 0xFF);
        std::ranges::fill(BitsOf(*covered_), 0);
        uncovered_ = AreaOf(SizeOf(area_));
    }

    void ShadeTriangle(const TRIVERTEX& a, const TRIVERTEX& b, const TRIVERTEX& c)
    {
        const int64_t whole = TriangleArea2(PlaceOf(a), PlaceOf(b), PlaceOf(c));
        if (whole == 0) return;
        if (whole < 0) return ShadeTriangle(a, c, b);

        const auto [left, right] = std::minmax({a.x, b.x, c.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
        const RECTL box = Intersection({left, top, right + 1, bottom + 1}, area_);
        for (LONG y = box.top; y < box.bottom; ++y) {
            for (LONG x = box.left; x < box.right; ++x) {
                // A corner's share is the area of the triangle that the pixel makes with the two other corners.
                const int64_t ofA = TriangleArea2({x, y}, PlaceOf(b), PlaceOf(c));
                const int64_t ofB = TriangleArea2(PlaceOf(a), {x, y}, PlaceOf(c));
                const int64_t ofC = whole - ofA - ofB;
                if (ofA >= 0 && ofB >= 0 && ofC >= 0) Put(x, y, Blend({{a, ofA}, {b, ofB}, {c, ofC}}));
            }
        }
    }

    /// `a` and `b` are opposite corners.
    void ShadeRectangleGradient(const TRIVERTEX& a, const TRIVERTEX& b, bool horizontal)
    {
        const auto along = horizontal ? &TRIVERTEX::x : &TRIVERTEX::y;
        const RECTL box = Intersection(Ordered({a.x, a.y, b.x, b.y}), area_);
        if (IsEmpty(box)) return;

        std::vector<COLORREF> ramp;
        for (int64_t at = horizontal ? box.left : box.top; at < (horizontal ? box.right : box.bottom); ++at)
            ramp.push_back(Blend({{a, b.*along - at}, {b, at - a.*along}}));
        for (LONG y = box.top; y < box.bottom; ++y)
            for (LONG x = box.left; x < box.right; ++x)
                Put(x, y, ramp[horizontal ? x - box.left : y - box.top]);
    }

    Outcome DrawOnBand(const GradientCall& call) const
    {
        BitBltCall blit = CopyOf(colors_, call);
        if (uncovered_ == 0)
            return DoneOrRefused(
                EngCopyBits(blit.target, blit.source, blit.clip, nullptr, &blit.targetRect, &blit.sourcePoint));
        blit.mask = covered_.get();
        blit.rop = Masked(kRopSource);
        return DoneOrRefused(EngineBitBlt(blit));
    }

    Outcome SendToPrinter(PDEV& pdev, const GradientCall& call) const
    {
        BitBltCall blit = CopyOf(colors_, call);
        if (uncovered_ == 0) return VectorCopyBits(pdev, blit);

        // The printer knows no masks. So the mesh's place is made white, and the colours, white elsewhere, darken it.
        constexpr ULONG kMaskColors[] = {kBlack, kWhite};
        XLATEOBJ maskColors = DescribeColorTable(kMaskColors);
        BitBltCall whiten = CopyOf(covered_, call);
        whiten.translate = &maskColors;
        whiten.rop = Unmasked(kRopSourceOr);
        blit.rop = Unmasked(kRopSourceAnd);
        const Outcome whitened = VectorBitBlt(pdev, whiten);
        return whitened == Outcome::Done ? VectorBitBlt(pdev, blit) : whitened;
    }

private:
    void Put(LONG x, LONG y, COLORREF color)
    {
        x -= area_.left;
        y -= area_.top;
        WritePixel(RowOf(*colors_, y), BMF_24BPP, x, blueFirst_ ? SwapRedAndBlue(color) : color);
        uncovered_ -= PixelAt(*covered_, x, y) == 0;
        WritePixel(RowOf(*covered_, y), BMF_1BPP, x, 1);
    }

    BitBltCall CopyOf(const EngineBitmap& bitmap, const GradientCall& call) const
    {
        return {.target = call.target, .source = bitmap.get(), .clip = call.clip, .targetRect = area_};
    }

    EngineBitmap colors_;
    EngineBitmap covered_;
    bool blueFirst_;
    RECTL area_{};
    int64_t uncovered_ = 0;
};

/// Elements that name a vertex which is not there are skipped.
void ShadeMesh(GradientStrip& strip, const GradientCall& call)
{
    const TRIVERTEX* vertices = call.vertices;
    if (call.mode == GRADIENT_FILL_TRIANGLE) {
        for (const auto& [a, b, c] : std::span(static_cast<const GRADIENT_TRIANGLE*>(call.mesh), call.meshCount))
            if (std::max({a, b, c}) < call.vertexCount) strip.ShadeTriangle(vertices[a], vertices[b], vertices[c]);
        return;
    }
    for (const auto& [a, b] : std::span(static_cast<const GRADIENT_RECT*>(call.mesh), call.meshCount))
        if (std::max(a, b) < call.vertexCount)
            strip.ShadeRectangleGradient(vertices[a], vertices[b], call.mode == GRADIENT_FILL_RECT_H);
}

} // namespace

Outcome RenderGradient(PDEV& pdev, const GradientCall& call)
{
    const bool complete = call.vertices && call.vertexCount > 0 && call.mesh && call.meshCount > 0 && call.extents;
    if (!complete || call.mode > GRADIENT_FILL_TRIANGLE) return Outcome::Refused;
    const RECTL area = VisiblePart(*call.target, call.clip, Ordered(*call.extents));
    if (IsEmpty(area)) return Outcome::Done;

    // The pixels go out untranslated, so they take the byte order of the surface's palette, which for a band is BGR.
    const bool onBand = pdev.outputMode == OutputMode::Raster;
    GradientStrip strip(SizeOf(area), onBand);
    if (!strip) strip = GradientStrip({Width(area), 1}, onBand);
    if (!strip) return Outcome::Refused;

    Outcome outcome = Outcome::Done;
    for (LONG top = area.top; top < area.bottom && outcome == Outcome::Done; top += strip.Lines()) {
        strip.MoveTo({area.left, top});
        ShadeMesh(strip, call);
        outcome = onBand ? strip.DrawOnBand(call) : strip.SendToPrinter(pdev, call);
    }
    return outcome;
}

} // namespace kt::render

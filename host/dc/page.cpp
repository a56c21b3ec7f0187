#include "host/dc/page.h"

#include "host/engine/painting.h"

namespace kt::host {
namespace {

RECTL BoundsOf(const Shape& shape)
{
    return Inflated(BoxAround(shape.outline.points), shape.pen ? shape.pen->nib.Reach() : 1);
}

RECTL BoundsOf(const Text& text)
{
    // The driver smears bold double-byte glyphs by about a twentieth of their size.
    constexpr double kSmear = 1.0 / 16;
    RECTL bounds = text.run.Bounds();
    if (!IsEmpty(bounds)) bounds = Inflated(bounds, ToPixel(text.run.font->Em() * kSmear));
    for (const RECTL& rule : text.rules)
        bounds = Union(bounds, rule);
    return Union(bounds, text.background.value_or(RECTL{}));
}

RECTL BoundsOf(const Block& block)
{
    return block.area;
}

RECTL BoundsOf(const Gradient& gradient)
{
    std::vector<POINTL> points;
    for (const TRIVERTEX& vertex : gradient.vertices)
        points.push_back({vertex.x, vertex.y});
    return BoxAround(points);
}

/// Turns one drawing into the calls of whoever draws on the surface.
struct Renderer {
    Surface& target;
    Clip& clip;
    POINTL offset; ///< From the page to the band.
    POINTL brushOrigin;

    bool operator()(const Shape& shape) const
    {
        Path path(shape.outline, offset);
        if (!shape.pen) return Fill(shape, path);
        const bool cosmetic = shape.pen->nib.width == 0;
        Brush pen(shape.pen->paint, target, cosmetic ? Shading::Nearest : Shading::Halftone);
        LineAttributes line(shape.pen->nib);
        Xform identity;
        if (shape.fill) {
            Brush brush(*shape.fill, target);
            const MIX mix = MixOf(shape.mode, shape.fill->IsTransparent());
            const auto both = [&](auto* function) {
                POINTL origin = brushOrigin;
                return function(&target, &path, &clip, &identity, &pen, &line, &brush, &origin, mix, shape.fillRule);
            };
            return OfferThenDo(both, target.draw.strokeAndFillPath, EngStrokeAndFillPath);
        }
        const MIX mix = MixOf(shape.mode, shape.pen->paint.IsTransparent());
        if (cosmetic && !line.cstyle && DrawAsLine(shape.outline, pen, mix)) return true;
        const auto stroke = [&](auto* function) {
            POINTL origin = brushOrigin;
            return function(&target, &path, &clip, &identity, &pen, &origin, &line, mix);
        };
        return OfferThenDo(stroke, target.draw.strokePath, EngStrokePath);
    }

    bool operator()(const Text& text) const
    {
        const bool halftones = target.Owner()->Info().flGraphicsCaps & GCAPS_ARBRUSHTEXT;
        Brush foreground({text.color}, target, halftones ? Shading::Halftone : Shading::Nearest);
        Brush background({text.backgroundColor}, target);
        TextString string(text.run, offset);
        RECTL opaque = text.background.value_or(RECTL{}) + offset;
        std::vector<RECTL> rules;
        for (const RECTL& rule : text.rules)
            rules.push_back(rule + offset);
        rules.push_back({});
        const auto write = [&](auto* function) {
            POINTL origin = brushOrigin;
            return function(&target, &string, text.run.font, &clip, text.rules.empty() ? nullptr : rules.data(),
                            text.background ? &opaque : nullptr, &foreground, &background, &origin,
                            MixOf(R2_COPYPEN, false));
        };
        return OfferThenDo(write, target.draw.textOut, EngTextOut);
    }

    bool operator()(const Block& block) const
    {
        Brush brush(block.paint, target);
        Blit blit = {.area = block.area + offset,
                     .rop = MakeRop4(block.rop, block.paint.IsTransparent() ? kRopTarget : block.rop),
                     .brush = UsesPattern(block.rop) ? &brush : nullptr,
                     .brushOrigin = brushOrigin};
        if (block.picture) return DrawPicture(block, blit);
        blit.area = Intersection(blit.area, clip.rclBounds);
        return CallBitBlt(target, &clip, blit);
    }

    bool operator()(Gradient gradient) const
    {
        for (TRIVERTEX& vertex : gradient.vertices) {
            vertex.x += offset.x;
            vertex.y += offset.y;
        }
        RECTL extents = BoundsOf(gradient);
        POINTL origin = offset;
        const ULONG count = gradient.mesh.size() / (gradient.mode == GRADIENT_FILL_TRIANGLE ? 3 : 2);
        return Succeeded(target.draw.gradientFill(&target, &clip, nullptr, gradient.vertices.data(),
                                                  gradient.vertices.size(), gradient.mesh.data(), count, &extents,
                                                  &origin, gradient.mode));
    }

private:
    bool Fill(const Shape& shape, Path& path) const
    {
        Brush brush(*shape.fill, target);
        const auto fill = [&](auto* function) {
            POINTL origin = brushOrigin;
            return function(&target, &path, &clip, &brush, &origin, MixOf(shape.mode, shape.fill->IsTransparent()),
                            shape.fillRule);
        };
        return OfferThenDo(fill, target.draw.fillPath, EngFillPath);
    }

    /// False when the outline is more than one line, or the driver wants it as a path.
    bool DrawAsLine(const Outline& outline, Brush& pen, MIX mix) const
    {
        if (outline.types != std::vector<BYTE>{PT_MOVETO, PT_LINETO}) return false;
        const POINTL from = outline.points[0] + offset, to = outline.points[1] + offset;
        RECTL bounds = clip.rclBounds;
        return Succeeded(target.draw.lineTo(&target, &clip, &pen, from.x, from.y, to.x, to.y, &bounds, mix));
    }

    bool DrawPicture(const Block& block, Blit& blit) const
    {
        Surface* picture = block.picture.get();
        Translation colors(picture->palette, target.palette);
        RECTL area = blit.area, from = block.pictureArea;
        if (const auto* key = std::get_if<ULONG>(&block.transparency))
            return Succeeded(target.draw.transparentBlt(&target, picture, &clip, &colors, &area, &from, *key, 0));
        if (const auto* blend = std::get_if<BLENDOBJ>(&block.transparency))
            return EngAlphaBlend(&target, picture, &clip, &colors, &area, &from, const_cast<BLENDOBJ*>(blend));

        const auto* masked = std::get_if<std::shared_ptr<Surface>>(&block.transparency);
        Surface* mask = masked ? masked->get() : nullptr;
        POINTL origin = offset, maskCorner = Corner(from);
        if (!mask && Width(area) == Width(from) && Height(area) == Height(from)) {
            blit.source = {picture, Corner(area) - Corner(from)};
            blit.translation = &colors;
            return CallBitBlt(target, &clip, blit);
        }
        if (block.rop == kRopSource)
            return Succeeded(target.draw.stretchBlt(&target, picture, mask, &clip, &colors, nullptr, &origin, &area,
                                                    &from, &maskCorner, block.stretchMode));
        return Succeeded(target.draw.stretchBltRop(&target, picture, mask, &clip, &colors, nullptr, &origin, &area,
                                                   &from, &maskCorner, block.stretchMode, blit.brush, blit.rop));
    }
};

} // namespace

void Page::Add(Drawing drawing, Region clip, POINTL brushOrigin)
{
    const RECTL bounds = std::visit([](const auto& kind) { return BoundsOf(kind); }, drawing);
    if (IsEmpty(bounds) || clip.empty()) return;
    const bool sameClip =
        !entries_.empty() && std::ranges::equal(*entries_.back().clip, clip, [](auto& a, auto& b) { return a == b; });
    auto shared = sameClip ? entries_.back().clip : std::make_shared<const Region>(std::move(clip));
    entries_.push_back({std::move(drawing), bounds, std::move(shared), brushOrigin});
}

bool Page::Draw(Surface& target, POINTL corner) const
{
    const RECTL band = RectAt(corner, target.sizlBitmap);
    for (const Entry& entry : entries_) {
        if (IsEmpty(Intersection(entry.bounds, band))) continue;
        Region visible;
        for (const RECTL& rectangle : *entry.clip)
            visible.push_back(Intersection(rectangle, band) + -corner);
        Clip clip(visible, entry.bounds + -corner);
        if (clip.Rectangles().empty()) continue;
        if (!std::visit(Renderer{target, clip, -corner, entry.brushOrigin - corner}, entry.drawing)) return false;
    }
    return true;
}

bool Page::Print(const Device& device) const
{
    Surface& target = device.Target();
    if (!target.banded) return Draw(target, {}) && device.Call<decltype(DrvSendPage)>(INDEX_DrvSendPage, &target);

    POINTL corner = {};
    if (!device.Call<decltype(DrvStartBanding)>(INDEX_DrvStartBanding, &target, &corner)) return false;
    constexpr LONG kNoMoreBands = -1;
    while (corner.x != kNoMoreBands)
        if (!Draw(target, corner) || !device.Call<decltype(DrvNextBand)>(INDEX_DrvNextBand, &target, &corner))
            return false;
    return true;
}

} // namespace kt::host

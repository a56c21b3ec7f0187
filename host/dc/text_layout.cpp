#include "host/dc/text_layout.h"

#include "host/dc/dc_state.h"

#include <numbers>

namespace kt::host {
namespace {

/// Larger glyphs are filled as paths instead of being kept as bitmaps.
constexpr double kLargestBitmapEm = 2048;

/// What GDI makes of a height of 0, in logical units.
constexpr LONG kDefaultCellHeight = 16;

/// Works in line coordinates: logical units along the baseline and down from it, with the first glyph at the origin.
class TextLayout {
public:
    TextLayout(HDC dc, const TextCall& call, FontCache& fonts) : dc_(dc), call_(call)
    {
        GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof description_, &description_);
        face_ = fonts.Face(description_);
        glyphs_ = call.options & ETO_GLYPH_INDEX ? std::vector<WORD>(call.text.begin(), call.text.end())
                                                 : face_->GlyphsOf(call.text);
        Scale();
        Space();
        Align();
    }

    std::vector<Drawing> Drawings(FontCache& fonts, LONG dotsPerInch) const
    {
        const IFIMETRICS& metrics = face_->Metrics();
        const Transform toPixels = Transform{{designScale_.x, 0}, {0, designScale_.y}}.Then(line_);
        const double em = std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length()) * metrics.fwdUnitsPerEm;
        if (!std::isnormal(toPixels.Determinant()) || em > kCoordinateLimit) return {};
        Font& font = fonts.Realize(face_, toPixels, dotsPerInch);

        Text text = {.color = ResolveColor(dc_, GetTextColor(dc_)),
                     .backgroundColor = ResolveColor(dc_, GetBkColor(dc_))};
        std::optional<Outline> background;
        if (GetBkMode(dc_) == OPAQUE) background = Bar(metrics.fwdWinAscender, CellHeight());
        std::vector<Outline> rules;
        if (description_.lfUnderline) rules.push_back(Rule(metrics.fwdUnderscorePosition, metrics.fwdUnderscoreSize));
        if (description_.lfStrikeOut) rules.push_back(Rule(metrics.fwdStrikeoutPosition, metrics.fwdStrikeoutSize));

        // The text hook takes rectangles that are upright. Others go as shapes, before and after the glyphs.
        const bool asGlyphs = em <= kLargestBitmapEm, withRectangles = asGlyphs && line_.KeepsAxes();
        if (withRectangles) {
            if (background) text.background = BoxAround(background->points);
            for (const Outline& rule : rules)
                if (!IsEmpty(BoxAround(rule.points))) text.rules.push_back(BoxAround(rule.points));
            text.run = Run(font);
            return {text};
        }
        std::vector<Drawing> drawings;
        if (background) drawings.push_back(Shape{*background, Paint{text.backgroundColor}});
        if (asGlyphs) {
            text.run = Run(font);
            drawings.push_back(text);
        } else {
            drawings.push_back(Shape{Outlines(font), Paint{text.color}, {}, FP_WINDINGMODE});
        }
        for (const Outline& rule : rules)
            drawings.push_back(Shape{rule, Paint{text.color}});
        return drawings;
    }

private:
    LONG CellHeight() const { return face_->Metrics().fwdWinAscender + face_->Metrics().fwdWinDescender; }

    void Scale()
    {
        const IFIMETRICS& metrics = face_->Metrics();
        const double height = description_.lfHeight ? description_.lfHeight : kDefaultCellHeight;
        designScale_.y = height < 0 ? -height / metrics.fwdUnitsPerEm : height / std::max(CellHeight(), 1L);
        designScale_.x =
            description_.lfWidth ? std::abs(double(description_.lfWidth)) / metrics.fwdAveCharWidth : designScale_.y;

        double angle = description_.lfEscapement * std::numbers::pi / 1800;
        Transform toPixels = TransformOf(dc_);
        if (call_.upright && toPixels.KeepsAxes()) {
            if (toPixels.Determinant() < 0) angle = -angle;
            const double x = toPixels.xAxis.Length(), y = toPixels.yAxis.Length();
            if (!description_.lfWidth) designScale_.x *= y / x;
            toPixels = {{x, 0}, {0, y}};
        }
        line_ = Transform{{std::cos(angle), -std::sin(angle)}, {std::sin(angle), std::cos(angle)}}.Then(toPixels);
    }

    void Space()
    {
        const size_t stride = call_.options & ETO_PDY ? 2 : 1;
        const bool given = call_.advances.size() >= glyphs_.size() * stride;
        const int extra = GetTextCharacterExtra(dc_);
        for (size_t index = 0; index < glyphs_.size(); ++index) {
            offsets_.push_back(end_);
            end_.x += given ? call_.advances[index * stride] : face_->Advance(glyphs_[index]) * designScale_.x + extra;
            if (given && stride == 2) end_.y -= call_.advances[index * stride + 1];
        }
    }

    void Align()
    {
        const UINT align = GetTextAlign(dc_), across = align & TA_CENTER, down = align & TA_BASELINE;
        POINT reference = {call_.reference.x, call_.reference.y};
        if (align & TA_UPDATECP) GetCurrentPositionEx(dc_, &reference);
        const Transform toPixels = TransformOf(dc_);
        line_.origin = toPixels(reference.x, reference.y);
        if (align & TA_UPDATECP && across != TA_CENTER) {
            const Vector end = line_.Direction(end_ * (across == TA_RIGHT ? -1 : 1)) + line_.origin;
            const POINTL next = toPixels.Inverse()(end.x, end.y).Pixel();
            MoveToEx(dc_, next.x, next.y, nullptr);
        }

        const IFIMETRICS& metrics = face_->Metrics();
        const Vector start = end_ * (across == TA_CENTER ? -0.5 : across == TA_RIGHT ? -1 : 0);
        const int drop = down == TA_BASELINE ? 0
                         : down == TA_BOTTOM ? -metrics.fwdWinDescender
                                             : metrics.fwdWinAscender;
        line_.origin = line_(start.x, start.y + drop * designScale_.y);
    }

    /// A bar as long as the text, whose top is `rise` design units above the baseline. It is at least a pixel high.
    Outline Bar(double rise, double height) const
    {
        const double top = -rise * designScale_.y;
        const double bottom = top + std::max(height * designScale_.y, 1 / line_.yAxis.Length());
        const POINTL corners[] = {line_(0, top).Pixel(), line_(end_.x, top).Pixel(), line_(end_.x, bottom).Pixel(),
                                  line_(0, bottom).Pixel()};
        Outline bar;
        bar.AddPolygon(corners);
        return bar;
    }

    Outline Rule(double position, double thickness) const { return Bar(position + thickness / 2, thickness); }

    GlyphRun Run(Font& font) const
    {
        GlyphRun run = {&font, call_.text, bool(call_.options & ETO_GLYPH_INDEX), glyphs_};
        for (const Vector& offset : offsets_)
            run.positions.push_back(line_(offset.x, offset.y).Pixel());
        return run;
    }

    Outline Outlines(const Font& font) const
    {
        Outline outline;
        for (size_t index = 0; index < glyphs_.size(); ++index)
            font.AddOutline(outline, glyphs_[index], line_(offsets_[index].x, offsets_[index].y));
        return outline;
    }

    HDC dc_;
    const TextCall& call_;
    LOGFONTW description_ = {};
    std::shared_ptr<Typeface> face_;
    std::vector<WORD> glyphs_;
    Vector designScale_; ///< From design units to line coordinates.
    Transform line_;     ///< From line coordinates to pixels.
    std::vector<Vector> offsets_;
    Vector end_;
};

} // namespace

std::vector<Drawing> LayOutText(HDC dc, const TextCall& call, FontCache& fonts, LONG dotsPerInch)
{
    if (call.text.empty()) return {};
    return TextLayout(dc, call, fonts).Drawings(fonts, dotsPerInch);
}

} // namespace kt::host

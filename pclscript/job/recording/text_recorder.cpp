// The recorder of text. Each run is drawn at the origin of a viewport that is moved to its first glyph, under a world
// transform that turns it.
#include "pclscript/job/recording/fill.h"
#include "pclscript/job/recording/font_embedding.h"
#include "pclscript/job/recording/objects.h"
#include "pclscript/job/recording/path.h"
#include "pclscript/job/recording/recorder.h"
#include "pclscript/job/recording/recorders.h"
#include "pclscript/render/draw/brushes.h"
#include "pclscript/render/draw/pen.h"
#include "pclscript/render/text/glyph_runs.h"
#include "pclscript/render/text/truetype.h"

#include <cmath>

namespace kt::render {
namespace {

/// Hebrew, Arabic, Syriac and Thaana, without the Arabic digits. GDI has put them in order and shaped them already,
/// and would do so again if it were given characters.
constexpr std::pair<wchar_t, wchar_t> kRightToLeftRanges[] = {
    {0x0590, 0x065F}, {0x066A, 0x07BF}, {0xFB00, 0xFDFF}, {0xFE70, 0xFEFF}};

bool NeedsGlyphIndices(std::wstring_view text)
{
    return std::ranges::any_of(text, [](wchar_t character) {
        return std::ranges::any_of(kRightToLeftRanges, [=](const auto& range) {
            return character >= range.first && character <= range.second;
        });
    });
}

bool IsGlyphIndexText(const TextCall& call)
{
    return call.string->flAccel & SO_GLYPHINDEX_TEXTOUT && !(call.font->flFontType & FO_TYPE_DEVICE);
}

/// One batch of the string.
struct TextRun {
    std::wstring text;
    UINT options;
    std::vector<POINTL> positions;
};

TextRun ReadRun(const TextCall& call, const IFIMETRICS& metrics, std::span<const GLYPHPOS> glyphs,
                const WCHAR* characters)
{
    TextRun run = {characters ? std::wstring(characters, glyphs.size()) : std::wstring(glyphs.size(), L'\0'),
                   IsGlyphIndexText(call) ? ETO_GLYPH_INDEX : 0u};
    if (!characters || (!run.options && NeedsGlyphIndices(run.text))) {
        const ByteSpan cmap = FindFaceInCollection(TrueTypeFileOf(*call.font), metrics).Table(FourCc("cmap"));
        for (size_t index = 0; index < glyphs.size(); ++index)
            run.text[index] = MapCharToGlyph(cmap, 0, glyphs[index].hg, run.text[index]);
        run.options = ETO_GLYPH_INDEX;
    }
    for (size_t index = 0; index < glyphs.size(); ++index)
        run.positions.push_back(PositionOf(*call.string, glyphs, index));
    return run;
}

/// Writes the runs of one call with the font that is selected.
class RunWriter {
public:
    RunWriter(EmfPageWriter& page, FLONG flAccel, const IFIMETRICS& metrics, const TextTransform& transform)
        : page_(page), flAccel_(flAccel), charSets_(CharSetsOf(metrics)), transform_(transform)
    {}

    void Write(const TextRun& run) const
    {
        if (NeedsSingleGlyphRuns(run)) {
            for (size_t index = 0; index < run.text.size(); ++index)
                WritePart(run, index, 1);
        } else {
            WritePart(run, 0, run.text.size());
        }
        page_.SetViewportOrigin({});
    }

private:
    void WritePart(const TextRun& run, size_t first, size_t count) const
    {
        const auto positions = std::span(run.positions).subspan(first, count);
        page_.SetViewportOrigin(positions.front());
        page_.SetWorldTransform(transform_.world);
        page_.Text(std::wstring_view(run.text).substr(first, count), run.options,
                   UsesDefaultPlacement(positions) ? std::vector<LONG>() : Advances(positions));
        page_.SetWorldTransform(TextTransform().world);
    }

    bool NeedsSingleGlyphRuns(const TextRun& run) const
    {
        const bool onlyArabic =
            !charSets_.empty() && size_t(std::ranges::count(charSets_, ARABIC_CHARSET)) == charSets_.size();
        return flAccel_ & SO_ESC_NOT_ORIENT || onlyArabic ||
               (!UsesDefaultPlacement(run.positions) && !FollowsBaseline(run.positions));
    }

    /// Where the font's own placement is more than a row of advances, play-back is left to repeat it.
    bool UsesDefaultPlacement(std::span<const POINTL> positions) const
    {
        const auto strays = [first = positions.front()](POINTL at) { return at.x < first.x || at.y != first.y; };
        return flAccel_ & SO_FLAG_DEFAULT_PLACEMENT && flAccel_ & SO_HORIZONTAL &&
               std::ranges::any_of(positions, strays);
    }

    /// Advances can only lead forwards along the baseline.
    bool FollowsBaseline(std::span<const POINTL> positions) const
    {
        constexpr double kRounding = 2;
        const double x = transform_.world.eM11 / transform_.xScale, y = transform_.world.eM12 / transform_.xScale;
        const auto leaves = [=](POINTL from, POINTL to) {
            const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
            return dx * x + dy * y <= -kRounding || std::abs(dy * x - dx * y) >= kRounding;
        };
        return std::ranges::adjacent_find(positions, leaves) == positions.end();
    }

    std::vector<LONG> Advances(std::span<const POINTL> positions) const
    {
        std::vector<LONG> advances(positions.size());
        for (size_t index = 0; index + 1 < positions.size(); ++index) {
            const POINTL from = positions[index], to = positions[index + 1];
            advances[index] = std::lround(ComputeHypotenuse(to.x - from.x, to.y - from.y) / transform_.xScale);
        }
        return advances;
    }

    EmfPageWriter& page_;
    FLONG flAccel_;
    ByteSpan charSets_;
    TextTransform transform_;
};

/// The pen and the brush with which a device paints the glyphs of an outline font as paths.
class OutlineInk : Pinned {
public:
    OutlineInk(EmfPageWriter& page, const IFIMETRICS& metrics, COLORREF color)
    {
        const bool stroked = metrics.flInfo & FM_INFO_RETURNS_STROKES;
        if (!stroked) page.Set(DcSetting::PolyFillMode, WINDING);
        brush_.emplace(page, ObjectKind::Brush,
                       stroked ? page.CreateBrush(BS_NULL) : page.CreateBrush(BS_SOLID, color));
        pen_.emplace(page, ObjectKind::Pen, stroked ? CreateThinPen(page, color) : CreateNullPen(page));
        mix_.emplace(page, DcSetting::Rop2, R2_COPYPEN);
    }

private:
    std::optional<ScopedObject> brush_, pen_;
    std::optional<ScopedSetting> mix_;
};

bool RecordGlyphs(const PDEV& pdev, EmfPageWriter& page, const TextCall& call, XFORMOBJ& transform,
                  const IFIMETRICS& metrics)
{
    std::vector<TextRun> runs;
    const bool complete = ForEachGlyphBatch(*call.string, [&](std::span<const GLYPHPOS> glyphs, const WCHAR* text) {
        if (!glyphs.empty()) runs.push_back(ReadRun(call, metrics, glyphs, text));
        return true;
    });
    if (!complete) return false;

    const bool embeds = Has(pdev.deviceOptions, DeviceOptions::DespoolProgram);
    const std::wstring face = embeds ? EmbedTrueTypeFont(pdev, *call.font, metrics) : FamilyNameOf(metrics);
    const LOGFONTW described = DescribeFont(*call.font, transform, metrics, face, pdev.document.recording->charSets);
    const ScopedObject font(page, ObjectKind::Font, page.CreateLogicalFont(described));

    const COLORREF color = IsSolid(*call.foreBrush) ? call.foreBrush->iSolidColor : kBlack;
    SetBackgroundMode(page, true);
    page.Set(DcSetting::TextColor, color);
    page.Set(DcSetting::TextAlign, TA_BASELINE);
    std::optional<OutlineInk> ink;
    if (IsGlyphIndexText(call) && metrics.flInfo & FM_INFO_RETURNS_OUTLINES) ink.emplace(page, metrics, color);

    const RunWriter writer(page, call.string->flAccel, metrics, ComputeTextTransform(transform));
    RecordClipped(page, call.clip, [&] {
        for (const TextRun& run : runs)
            writer.Write(run);
    });
    return true;
}

} // namespace

bool RecordTextOut(PDEV& pdev, const TextCall& call)
{
    return RunRecorder(pdev, [&](EmfPageWriter& page) {
        XFORMOBJ* transform = FONTOBJ_pxoGetXform(call.font);
        const IFIMETRICS* metrics = FONTOBJ_pifi(call.font);
        if (!transform || !metrics || !call.foreBrush) return false;

        const auto fill = [&](const RECTL& area, BRUSHOBJ* brush) {
            SetBackgroundMode(page, false);
            RecordSolidOrPatternFill(pdev, page, call.clip, area, brush, Unmasked(kRopPattern));
        };
        if (call.opaqueRect) fill(*call.opaqueRect, call.opaqueBrush);
        if (!RecordGlyphs(pdev, page, call, *transform, *metrics)) return false;
        for (const RECTL* rule = call.extraRects; rule && *rule != RECTL{}; ++rule)
            fill(*rule, call.foreBrush);
        return true;
    });
}

} // namespace kt::render

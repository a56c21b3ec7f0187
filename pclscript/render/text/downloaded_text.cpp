// Text in fonts that we download: the header when a font is first used, and each glyph when it is first printed.
#include "pclscript/render/text/font_data.h"
#include "pclscript/render/text/font_geometry.h"
#include "pclscript/render/text/font_slots.h"
#include "pclscript/render/text/text_commands.h"

namespace kt::render {
namespace {

/// A printer with thirty slots has room for no more in one bitmap font.
constexpr uint16_t kMostBitmapGlyphs = 1024;

/// The characters to send for one glyph: itself first, then any components.
using GlyphDownload = std::vector<FontCharacter>;

/// The download of one run's font and glyphs.
class RunDownload {
public:
    RunDownload(PDEV& pdev, FONTOBJ& font, const TEXT_FONT_CONTEXT& context, GlyphRun& run)
        : pdev_(pdev), font_(font), context_(context), run_(run),
          face_(FindFaceInCollection(TrueTypeFileOf(font), *context.metrics)), cmap_(face_.Table(FourCc("cmap")))
    {
        for (size_t i = 0; RunGlyph & glyph : run.glyphs)
            glyph.code = run.characters ? MapCharToGlyph(cmap_, context.flAccel, glyph.handle, run.characters[i++])
                                        : LOWORD(glyph.handle);
    }

    /// Null, with nothing written, when the font file cannot give the outlines of this run.
    DOWNLOADED_FONT* AsOutlines()
    {
        const auto face = OutlineFace::Open(face_, Has(pdev_.deviceFontFlags, DeviceFontFlags::GlyphMetrics));
        if (!face) return nullptr;

        DOWNLOADED_FONT* downloaded = FindDownloadedFont(pdev_, font_, FontForm::Outlines);
        std::vector<GlyphDownload> glyphs;
        for (const RunGlyph& glyph : MissingGlyphs(downloaded)) {
            auto characters = face->PrepareTrueTypeChar(glyph.code);
            if (!characters) return nullptr;
            glyphs.push_back(std::move(*characters));
        }

        if (!downloaded) {
            const std::optional<uint16_t> count = GlyphCount();
            if (!count) return nullptr;
            downloaded = &DownloadFontHeader(FontForm::Outlines, face->BuildFontHeader(*count));
        }
        DownloadGlyphs(*downloaded, glyphs);
        return downloaded;
    }

    /// Null when the engine has no bitmaps for the font. It renders every font that is not the printer's own, whatever
    /// its outlines: TrueType, PostScript in an OpenType file, or Type 1 with no file that we could read.
    DOWNLOADED_FONT* AsBitmaps()
    {
        const bool limited = Has(pdev_.deviceFontFlags, DeviceFontFlags::ThirtySlots);
        DOWNLOADED_FONT* downloaded = FindDownloadedFont(pdev_, font_, FontForm::Bitmaps);
        if (downloaded && limited && downloaded->glyphsDownloaded + run_.glyphs.size() > kMostBitmapGlyphs)
            RemoveFont(*std::exchange(downloaded, nullptr));

        if (!downloaded) {
            const std::optional<uint16_t> count = GlyphCount();
            if (!count || (font_.flFontType & FO_TYPE_DEVICE)) return nullptr;
            downloaded =
                &DownloadFontHeader(FontForm::Bitmaps, BuildBitmapFontHeader(limited ? kMostBitmapGlyphs : *count,
                                                                             pdev_.devmode.dmPrintQuality));
        }

        const bool padRows = !Has(pdev_.deviceFontFlags, DeviceFontFlags::UnpaddedGlyphRows);
        std::vector<GlyphDownload> glyphs;
        for (const RunGlyph& glyph : MissingGlyphs(downloaded))
            if (const GLYPHBITS* bits = GlyphBitsOf(font_, glyph.handle ? glyph.handle : glyph.code))
                glyphs.push_back({{glyph.code, PrepareBitmapChar(*bits, BoldPixels(*bits), padRows)}});
        DownloadGlyphs(*downloaded, glyphs);
        return downloaded;
    }

private:
    /// Nothing when a font header cannot say it.
    std::optional<uint16_t> GlyphCount() const
    {
        ULONG count = MaxGlyphInSymbolCmap(cmap_);
        if (count == 0) count = FONTOBJ_cGetAllGlyphHandles(&font_, nullptr);
        if (count == 0 || count > UINT16_MAX) return std::nullopt;
        return uint16_t(count);
    }

    /// The glyphs of the run that will print and that the font lacks, each once.
    std::vector<RunGlyph> MissingGlyphs(const DOWNLOADED_FONT* downloaded) const
    {
        std::vector<RunGlyph> missing;
        for (const RunGlyph& glyph : run_.glyphs) {
            if (glyph.visibility == GlyphVisibility::Outside || (downloaded && downloaded->hasGlyph[glyph.code]))
                continue;
            if (!std::ranges::count(missing, glyph.code, &RunGlyph::code)) missing.push_back(glyph);
        }
        return missing;
    }

    LONG BoldPixels(const GLYPHBITS& bits) const
    {
        if (!context_.doubleByteBold) return 0;
        if (context_.boldStrokeWidth > 0) return context_.boldStrokeWidth;

        // One pixel for every ten points of the glyph's height.
        const LONG tenPoints = pdev_.devmode.dmPrintQuality * 42 / 300;
        return tenPoints > 0 ? bits.sizlBitmap.cy / tenPoints : 0;
    }

    DOWNLOADED_FONT& DownloadFontHeader(FontForm form, const XlCommands& header)
    {
        constexpr uint8_t kFontFormat = 0;
        const IFIMETRICS& metrics = *context_.metrics;
        FontSlot downloaded = NewDownloadedFont(pdev_, font_, form, NameIn(metrics, metrics.dpwszFaceName));
        XlCommands()
            .UByteArray(Attribute::FontName, TextBytes(downloaded->name))
            .UByte(Attribute::FontFormat, kFontFormat)
            .Do(Operator::BeginFontHeader)
            .Then(header)
            .Do(Operator::EndFontHeader)
            .WriteTo(pdev_);
        return InsertDownloadedFont(pdev_, font_, std::move(downloaded));
    }

    void DownloadGlyphs(DOWNLOADED_FONT& downloaded, const std::vector<GlyphDownload>& glyphs)
    {
        XlCommands characters;
        for (const GlyphDownload& glyph : glyphs) {
            for (const FontCharacter& character : glyph) {
                if (!character.data.empty()) characters.Then(ReadCharCommand(character));
                downloaded.bytesDownloaded += character.data.size();
            }
            ++downloaded.glyphsDownloaded;
            downloaded.hasGlyph.set(glyph.front().code);
        }
        if (characters.Span().empty()) return;
        XlCommands()
            .UByteArray(Attribute::FontName, TextBytes(downloaded.name))
            .Do(Operator::BeginChar)
            .Then(characters)
            .Do(Operator::EndChar)
            .WriteTo(pdev_);
    }

    PDEV& pdev_;
    FONTOBJ& font_;
    const TEXT_FONT_CONTEXT& context_;
    const GlyphRun& run_;
    TrueTypeFace face_;
    ByteSpan cmap_;
};

} // namespace

bool WriteDownloadFontRun(PDEV& pdev, const TextCall& call, TEXT_FONT_CONTEXT& context, GlyphRun& run)
{
    RunDownload download(pdev, *call.font, context, run);
    const DOWNLOADED_FONT* font = context.kind == TextKind::Outlines ? download.AsOutlines() : nullptr;
    if (!font) font = download.AsBitmaps();
    if (!font) return false;

    // The engine has already turned and slanted its bitmaps.
    const ScaledFont scaled = font->form == FontForm::Outlines
                                  ? ComputeCharTransform(*call.font, *context.metrics)
                                  : ScaledFont{float(FontEmHeight(*call.font, *context.metrics))};
    SetTextColor(pdev, call, context);
    SetCharTransform(pdev, scaled.transform);
    SetCharBoldValue(pdev, 0);
    SetFontIfChanged(pdev, {font->name, scaled.size});
    return WriteTextRun(pdev, run.glyphs);
}

} // namespace kt::render

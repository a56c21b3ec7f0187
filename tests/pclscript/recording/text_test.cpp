// Recorded text, and the fonts that travel with it.
#include "common/system/files.h"
#include "host/engine/font.h"
#include "pclscript/job/recording/font_embedding.h"
#include "pclscript/job/recording/recorded_job.h"
#include "pclscript/render/text/truetype.h"
#include "tests/pclscript/recording/fixture.h"

#include <numbers>

namespace kt::test {
namespace {

using namespace host;

constexpr SIZEL kCorner = {400, 400};
constexpr double kEm = 60;

LOGFONTW Described(std::wstring_view face = L"Liberation Sans", LONG weight = FW_NORMAL)
{
    LOGFONTW font = {.lfHeight = -LONG(kEm), .lfWeight = weight};
    SetField(font.lfFaceName, face);
    return font;
}

/// A line of text that starts in the middle of the corner.
GlyphRun Line(FontCache& fonts, const std::wstring& text, const Transform& shape = {}, LOGFONTW wanted = Described())
{
    const auto face = fonts.Face(wanted);
    // Pixels per design unit: with 2048 units to the em, 60 / 2048 is about 0.029.
    const double scale = kEm / face->Metrics().fwdUnitsPerEm;
    const Transform toPixels = {shape.xAxis * scale, shape.yAxis * scale, {200, 200}};
    GlyphRun run = {&fonts.Realize(face, toPixels, 600), text, false, face->GlyphsOf(text)};
    int advance = 0;
    // The pen is summed in design units and only the finished position is rounded, so rounding
    // errors do not pile up. std::exchange hands out the pen as it stood before this glyph, which
    // puts the first one at 0.
    for (const WORD glyph : run.glyphs)
        run.positions.push_back(toPixels(std::exchange(advance, advance + face->Advance(glyph)), 0).Pixel());
    return run;
}

// Draws through the surface's own textOut, so the same call serves the plain surface and the
// recorded page. A list of rules must end with an empty rectangle. Red tells the background from
// the black text.
BOOL Write(Surface& page, const GlyphRun& run, RECTL* rules = nullptr, RECTL* opaque = nullptr)
{
    TextString string(run);
    Brush ink({kBlack}, page), background({kRed}, page);
    POINTL origin{};
    return page.draw.textOut(&page, &string, run.font, nullptr, rules, opaque, &ink, &background, &origin, kCopyPen);
}

/// The share of the engine's ink, in percent, that the played page has within a dot or two, or the other way round.
int Likeness(RecordingDc& dc, const GlyphRun& run)
{
    Surface expected(kCorner, BMF_24BPP);
    SetPixels(expected, [](LONG, LONG) { return kWhite; });
    Write(expected, run);
    const auto played = dc.Record([&](Surface& page) { Write(page, run); }).Play(kCorner);

    // Looks for ink in the 5 by 5 block round each black pixel; the margin of 2 keeps that block
    // on the page. The division rounds down, so 979 of 1000 gives 97. A page without black gives 0
    // and fails, instead of passing as a perfect match.
    const auto share = [](const Surface& these, const Surface& those) {
        int all = 0, matched = 0;
        for (LONG y = 2; y < kCorner.cy - 2; ++y) {
            for (LONG x = 2; x < kCorner.cx - 2; ++x) {
                if (PixelAt(these, x, y) != kBlack) continue;
                ++all;
                matched += CountInk(those, {x - 2, y - 2, x + 3, y + 3}) > 0;
            }
        }
        return all ? matched * 100 / all : 0;
    };
    return std::min(share(expected, played->Pixels()), share(played->Pixels(), expected));
}

// Turns counterclockwise on a page whose y grows downwards: 90 degrees gives the x axis (0, -1),
// and the text climbs. xScale touches the x axis alone, so 1.5 widens the text without making it
// taller, and -1 mirrors it.
Transform Turn(double degrees, double xScale = 1)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {{std::cos(angle) * xScale, -std::sin(angle) * xScale}, {std::sin(angle), std::cos(angle)}};
}

/// Leaves the job with us although its fonts are embedded, as they are only for the despool program.
PageFile RecordWithFonts(RecordingDc& dc, render::DeviceOptions more, const Drawing& draw)
{
    return dc.Record([&](Surface& page) {
        // The options are swapped inside the callback and put back before Record finishes the
        // page, so they hold for the drawing alone.
        const auto usual = std::exchange(dc.Pdev().deviceOptions, render::DeviceOptions::DespoolProgram | more);
        draw(page);
        dc.Pdev().deviceOptions = usual;
    });
}

std::wstring FaceOf(const EmfRecord& font)
{
    return font.As<EMREXTCREATEFONTINDIRECTW>().elfw.elfLogFont.lfFaceName;
}

} // namespace

TEST_CASE("text plays as it was drawn: upright, turned, widened and mirrored")
{
    RecordingDc dc;
    FontCache fonts;
    for (const auto& [degrees, xScale] : {std::pair{0, 1.0}, {90, 1.0}, {210, 1.0}, {0, 1.5}, {0, -1.0}, {30, -1.0}}) {
        CAPTURE(degrees);
        CAPTURE(xScale);
        CHECK(Likeness(dc, Line(fonts, L"Fig 4", Turn(degrees, xScale))) >= 98);
    }

    // An accent that steps back and up cannot be told by advances.
    GlyphRun stacked = Line(fonts, L"aFg");
    stacked.positions[2] = {190, 140};
    CHECK(Likeness(dc, stacked) >= 98);
}

TEST_CASE("a text call is one font and one record with the advances, between its background and its rules")
{
    FontCache fonts;
    const GlyphRun run = Line(fonts, L"abc");
    RECTL rules[] = {{200, 210, 300, 212}, {}}, opaque = {0, 0, 10, 10};
    const PageFile page = RecordingDc().Record([&](Surface& page) { Write(page, run, rules, &opaque); });

    const EmfRecord record = page.Records(EMR_EXTTEXTOUTW).at(0);
    // A fixed part of 76 bytes, three characters in 6 and three advances in 12 make 94, padded to
    // a multiple of four. The advances thus begin at 82, which is not aligned for LONG, hence the
    // reader below.
    CHECK(record.bytes.size() == 96);
    CHECK(record.As<EMREXTTEXTOUTW>().emrtext.offDx == 82);
    // Advances are the differences of rounded positions: glyphs at 200, 233 and 267 give 33 and
    // 34. No glyph follows the last one, so it gets 0.
    CHECK(ByteReader(record.bytes).At(82).ReadArray<LONG>(3) == std::vector<LONG>{33, 34, 0});
    const EmfRecord font = page.Records(EMR_EXTCREATEFONTINDIRECTW).at(0);
    CHECK(font.bytes.size() == 332);
    CHECK(font.As<EMREXTCREATEFONTINDIRECTW>().elfw.elfLogFont.lfHeight == -60);

    const auto paper = page.Play(kCorner);
    CHECK(ColorAt(paper->Pixels(), 5, 5) == kRed);
    // The letters abc have no descenders, so the band below the baseline at 200 holds only the
    // rule, 100 by 2 pixels.
    CHECK(CountInk(paper->Pixels(), {0, 205, 400, 220}) == 200);
}

TEST_CASE("right-to-left text is recorded as glyph indices, like text that comes as such")
{
    RecordingDc dc;
    FontCache fonts;
    GlyphRun indices = Line(fonts, L"Fig");
    indices.text.assign(indices.glyphs.begin(), indices.glyphs.end());
    indices.isGlyphIndices = true;

    for (const GlyphRun& run : {Line(fonts, L"\u05D0\u05D1\u05D2"), indices}) {
        const EmfRecord record = dc.Record([&](Surface& page) { Write(page, run); }).Records(EMR_EXTTEXTOUTW).at(0);
        CHECK(record.As<EMREXTTEXTOUTW>().emrtext.fOptions == ETO_GLYPH_INDEX);
        CHECK(ByteReader(record.bytes).At(76).ReadArray<WORD>(3) == run.glyphs);
        CHECK(Likeness(dc, run) >= 98);
    }
}

TEST_CASE("a simulated bold face is asked for in a script that the real bold face lacks")
{
    struct {
        // dpCharSets is an offset from the start of the metrics, so the list must follow them
        // directly in the struct. DEFAULT_CHARSET ends it.
        IFIMETRICS metrics = {.dpCharSets = sizeof(IFIMETRICS), .usWinWeight = FW_NORMAL, .fwdUnitsPerEm = 100};
        BYTE charSets[4] = {ANSI_CHARSET, GREEK_CHARSET, HANGUL_CHARSET, DEFAULT_CHARSET};
    } face;
    const FONTOBJ font = {.flFontType = FO_TYPE_TRUETYPE | FO_SIM_BOLD};
    Xform transform;
    render::FaceNameCache cache;
    const LOGFONTW described = render::DescribeFont(font, transform, face.metrics, L"Liberation Sans", cache);
    CHECK(described.lfWeight == FW_SEMIBOLD);
    CHECK(described.lfCharSet == HANGUL_CHARSET);

    const render::FaceNameCache::Key key = {L"LIBERATION SANS", 0, FO_SIM_BOLD};
    // The entry outlives 99 newer ones and is gone after the hundredth, although it was looked up
    // just before: finding an entry does not renew it.
    for (int other = 0; other < 100; ++other) {
        CHECK(cache.Find(key) == HANGUL_CHARSET);
        cache.Add({std::to_wstring(other)}, 0);
    }
    CHECK_FALSE(cache.Find(key));
}

TEST_CASE("each font is embedded once, and the second of a family under a name of its own that GDI accepts")
{
    RecordingDc dc;
    FontCache fonts;
    const GlyphRun regular = Line(fonts, L"a"), bold = Line(fonts, L"a", {}, Described(L"Liberation Sans", FW_BOLD));
    const PageFile page = RecordWithFonts(dc, {}, [&](Surface& page) {
        for (const GlyphRun* run : {&regular, &bold, &regular, &bold})
            Write(page, *run);
    });

    const std::vector<JOB_FONT_RECORD> table = dc.Files().ReadFontTable();
    REQUIRE(table.size() == 2);
    const std::wstring family = table[0].faceName, renamed = table[1].faceName;
    CHECK(family == L"Liberation Sans");
    CHECK((renamed.starts_with(L"01") && renamed.size() == family.size()));
    CHECK(ReadWholeFile(dc.Files().FontPath(table[0].fontId)) == regular.font->Face().File());
    CHECK(FaceOf(page.Records(EMR_EXTCREATEFONTINDIRECTW).at(2)) == family);
    CHECK(FaceOf(page.Records(EMR_EXTCREATEFONTINDIRECTW).at(3)) == renamed);

    Bytes file = ReadWholeFile(dc.Files().FontPath(table[1].fontId)).value();
    DWORD faces = 0;
    REQUIRE(AddFontMemResourceEx(file.data(), file.size(), nullptr, &faces));
    // GDI substitutes another font for a name it does not know, so the family it really loaded has
    // to be compared as well.
    Typeface loaded(Described(renamed, FW_BOLD));
    CHECK(render::FamilyNameOf(loaded.Metrics()) == renamed);

    const auto names = render::TrueTypeFace(file).FindTrueTypeTable(FourCc("name")).value();
    // A TrueType checksum adds up big-endian 32-bit words, wrapping on overflow. The table's
    // length leaves out the padding to four bytes, so it is rounded up here.
    ByteReader words(names.data.data(), RoundUp(names.data.size(), 4));
    uint32_t sum = 0;
    while (!words.AtEnd())
        sum += words.BigU32();
    CHECK(ByteReader(file).At(names.checksumOffset).BigU32() == sum);
}

TEST_CASE("a model can have every font renamed, but a damaged font keeps its name")
{
    RecordingDc dc;
    FontCache fonts;
    const GlyphRun sound = Line(fonts, L"a"), damaged = Line(fonts, L"a", {}, Described(L"Liberation Mono"));
    Bytes& file = damaged.font->Face().File();
    const size_t entry = render::TrueTypeFace(file).FindTrueTypeTable(FourCc("name")).value().checksumOffset;
    // In a table's directory entry the offset follows the checksum, at entry + 4. Three bytes of
    // 0xFF make it at least 0xFFFFFF00, far past the end of the file, so the name table cannot be
    // reached for renaming.
    std::fill_n(&file[entry + 4], 3, 0xFF);

    RecordWithFonts(dc, render::DeviceOptions::RenameEmbeddedFonts, [&](Surface& page) {
        Write(page, sound);
        Write(page, damaged);
    });
    const std::vector<JOB_FONT_RECORD> table = dc.Files().ReadFontTable();
    REQUIRE(table.size() == 2);
    // The first font of a family would otherwise keep its name; the option has it renamed too,
    // with 00 for the first place in the table.
    CHECK(FieldText(table[0].faceName).starts_with(L"00"));
    CHECK(FieldText(table[1].faceName) == L"Liberation Mono");
}

} // namespace kt::test

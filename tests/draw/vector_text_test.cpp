/*
 * Sends strings through the driver's textOut onto a device that records its PCL XL, then checks
 * the recorded commands or the pixels they print. Write builds the string and its brushes;
 * TextDevice supplies sized fonts and sums up the recorded commands. Pixel tests run the same
 * drawing a second time on an engine surface and compare the two. Settings on pdev, font flags and
 * damage to a font file must be in place before the text that they are to affect, since fonts go
 * to the printer as text is drawn.
 */
#include "common/base/strings.h"
#include "host/engine/font.h"
#include "pclscript/render/text/font_data.h"
#include "tests/draw/vector_device.h"

#include <doctest.h>

namespace kt::test {
namespace {

using host::Font, host::Transform;
using xl::Attribute, xl::Operator;

constexpr SIZEL kSheet = {320, 256};
constexpr POINTL kOrigin = {100, 128};
// Symbol set numbers as they go out in SetFont; the resident font test expects them back as
// SymbolSet=629 and SymbolSet=306.
constexpr uint32_t kWindowsLatin1 = 629, kWindowsCyrillic = 306;

// Designated initialisers let a test name just what differs from one blue, unclipped, horizontal
// string. The step is added per character and may be negative or have a vertical part.
struct TextOptions {
    POINTL origin = kOrigin;
    POINTL step = {30, 0};
    COLORREF color = kBlue;
    CLIPOBJ* clip = nullptr;
    RECTL* opaque = nullptr;
    RECTL* rules = nullptr;
    // Zero leaves placement to the explicit positions; another value becomes the string's
    // ulCharInc.
    ULONG fixedPitch = 0;
};

// Returns what textOut returns. There is one position per UTF-16 unit of the text, so the text
// must map to one glyph per unit.
BOOL Write(host::Surface& target, Font& font, std::wstring text, TextOptions options = {})
{
    host::GlyphRun run = {&font, text, false, font.Face().GlyphsOf(text)};
    // Positions are absolute. From (100, 128) with a step of (-5, 300), three characters land at
    // (100, 128), (95, 428) and (90, 728).
    for (LONG i = 0; i < LONG(text.size()); ++i)
        run.positions.push_back({options.origin.x + i * options.step.x, options.origin.y + i * options.step.y});
    host::TextString string(run);
    if (options.fixedPitch) {
        string.ulCharInc = options.fixedPitch;
        string.flAccel |= SO_HORIZONTAL;
    }
    // The paper is red whatever the ink is, so that an opaque rectangle stands out from the text
    // in a pixel comparison.
    host::Brush ink({options.color}, target), paper({kRed}, target);
    POINTL zero{};
    return target.draw.textOut(&target, &string, &font, options.clip, options.rules, options.opaque, &ink, &paper,
                               &zero, kCopyPen);
}

struct TextDevice : VectorDevice {
    explicit TextDevice(TrueTypeFlags method = TrueTypeFlags::DownloadOutlines, DeviceFontFlags flags = {})
    {
        pdev.devmode.pdTrueTypeFlags = method;
        pdev.deviceFontFlags = flags;
        // The slot tests change this number by hand to stand for a later page; no page is really
        // ended there.
        pdev.document.pageCount = 1;
    }

    /// `shape` is applied to an upright font with an em of `height` pixels.
    Font& Get(const wchar_t* name = L"Liberation Sans", double height = 48, const Transform& shape = {})
    {
        LOGFONTW description = {};
        SetField(description.lfFaceName, name);
        const auto face = fonts.Face(description);
        // Font units become pixels: with 2048 units per em, a height of 48 gives 48 / 2048 =
        // 0.0234. The shape comes after this scale, so it works on pixels.
        const double scale = height / face->Metrics().fwdUnitsPerEm;
        // The cache keeps the font, and callers hold a reference. Asking again for the same face,
        // height and shape must lead to the same download, which the slot tests rely on.
        return fonts.Realize(face, Transform{{scale, 0}, {0, scale}}.Then(shape), 600);
    }

    /// An attribute of every command with this operator, one after the other.
    std::vector<int> Numbers(Operator op, Attribute attribute) const
    {
        std::vector<int> numbers;
        for (const host::XlCommand& command : Commands())
            if (command.op == op && command.Has(attribute))
                std::ranges::copy(command.Numbers(attribute), std::back_inserter(numbers));
        return numbers;
    }

    /// The fonts that came ('+') and went ('-'), by their numbers.
    std::string FontTraffic() const
    {
        std::string traffic;
        for (const host::XlCommand& command : Commands()) {
            if (command.op != Operator::BeginFontHeader && command.op != Operator::RemoveFont) continue;
            const std::string name = FontNameOf(command);
            // The number is what follows the colon: "NLiberation Sans:0" gives "+0" when it comes
            // and "-0" when it goes. Without a colon, npos + 1 is 0 and the whole name is added.
            traffic += (command.op == Operator::RemoveFont ? '-' : '+') + name.substr(name.find(':') + 1);
        }
        return traffic;
    }

    /// How many pixels of the driver's or the engine's ink have none of the other's nearby. Two scalers never agree
    /// to the pixel, least of all when one of them follows the hints.
    int StrayInk(const Drawing& draw)
    {
        draw(Page());
        const auto printed = Print(kSheet);
        XlInterpreter drawn(kSheet);
        draw(drawn.page);
        // Two empty pages would agree perfectly, so the engine must have drawn something worth
        // comparing.
        REQUIRE(CountInk(drawn.page, BoundsOf(drawn.page)) > 100);

        int strays = 0;
        // Both directions are needed: the first finds ink that the printer has too much, the
        // second ink that it lacks.
        for (const auto& [one, other] : {std::pair(&printed->page, &drawn.page), {&drawn.page, &printed->page}})
            for (LONG y = 2; y < kSheet.cy - 2; ++y)
                for (LONG x = 2; x < kSheet.cx - 2; ++x)
                    strays += ColorAt(*one, x, y) != kWhite && !CountInk(*other, {x - 2, y - 2, x + 3, y + 3});
        return strays;
    }

    // The cache reports each font it drops to the driver, as the engine would. As a member of the
    // derived class it goes before the base, so the pdev that DestroyFont needs still exists then.
    host::FontCache fonts{[this](Font& font) { DestroyFont(font); }};
};

// Stands in for EngCheckAbort, where TRUE means that the job is to be given up.
BOOL APIENTRY RefuseSurface(SURFOBJ*)
{
    return TRUE;
}

/// The directory of the font file no longer lists the table.
void RemoveTable(Font& font, uint32_t tag)
{
    Bytes& file = font.Face().File();
    // A directory entry starts with its four-byte tag and the checksum follows, so four bytes
    // before the checksum lies the tag. The table must exist, as the result of the search is used
    // unchecked. The table's own bytes stay where they are.
    const size_t entry = render::TrueTypeFace(file).FindTrueTypeTable(tag)->checksumOffset - sizeof tag;
    std::ranges::copy(TextBytes("none"), &file[entry]);
}

PVOID APIENTRY NoFontFile(FONTOBJ*, ULONG* size)
{
    *size = 0;
    return nullptr;
}

// The view points into the face's own file, so writing through it damages the font in place.
// Resizing the file makes it invalid.
std::span<uint8_t> TableOf(Font& font, uint32_t tag)
{
    const ByteSpan table = render::TrueTypeFace(font.Face().File()).Table(tag);
    return {const_cast<uint8_t*>(table.data()), table.size()};
}

TEST_CASE("a run is its codes and the distances between them, and repeats nothing that the printer has")
{
    TextDevice device;
    Font& font = device.Get();
    CHECK(Write(device.Page(), font, L"AB"));
    const size_t first = device.Commands().size();
    // Both glyphs are already in the printer and the font is still selected, so this string may
    // add no more than a SetCursor and a Text.
    CHECK(Write(device.Page(), font, L"BAB", {.step = {-5, 300}}));

    const auto commands = device.Commands();
    CHECK(commands.size() == first + 2);
    // Each distance leads from one character to the next, and the last is 0. The first string
    // stays on its line and so has no YSpacingData.
    CHECK(device.Lines({Operator::SetFont, Operator::SetCursor, Operator::Text}) ==
          Texts{"SetFont FontName=\"NLiberation Sans:0\" CharSize=48 SymbolSet=0", "SetCursor Point=(100, 128)",
                "Text TextData={36, 37} XSpacingData={30, 0}", "SetCursor Point=(100, 128)",
                "Text TextData={37, 36, 37} XSpacingData={-5, -5, 0} YSpacingData={300, 300, 0}"});
    // The distances 30 and 0 fit in a byte, so the compact array type is expected; -5 and 300 in
    // the second string would not fit.
    CHECK(commands[first - 1].attributes.at(1).type == xl::Tag::UByteArray);
    CHECK(device.Numbers(Operator::ReadChar, Attribute::CharCode) == std::vector{36, 37});
}

TEST_CASE("downloaded outlines print where the engine would draw them, however they are turned")
{
    const double cosine = std::cos(0.5), sine = std::sin(0.5);
    // Upright, turned by half a radian, a quarter turn, a tilt of about one degree, narrowed,
    // mirrored, mirrored and turned, and slanted.
    const Transform shapes[] = {{},
                                {{cosine, -sine}, {sine, cosine}},
                                {{0, 1}, {-1, 0}},
                                {{1, -0.0175}, {0.0175, 1}},
                                {{0.5, 0}, {0, 1}},
                                {{1, 0}, {0, -1}},
                                {{-cosine, sine}, {sine, cosine}},
                                {{1, 0}, {-0.75, 1}}};
    for (int index = 0; const Transform& shape : shapes) {
        CAPTURE(index);
        TextDevice device(TrueTypeFlags::DownloadOutlines,
                          index++ % 2 ? DeviceFontFlags::GlyphMetrics : DeviceFontFlags{});
        Font& font = device.Get(L"Liberation Sans", 80, shape);

        // A composite glyph, one without ink, and one whose code needs 16 bits.
        CHECK(device.StrayInk([&](host::Surface& page) {
            Write(page, font, L"\u00C5 g\u0416", {.step = {45, 4}});
        }) == 0);
        // The index was raised when the device was made. Shape 0, without GlyphMetrics, gets here
        // with index 1 and expects 5 characters; shape 1, with the flag, gets here with 2 and
        // expects 6.
        CHECK(device.Lines({Operator::ReadChar}).size() == (index % 2 ? 5 : 6));
    }
}

TEST_CASE("a font header that is too long for one command comes in pieces")
{
    TextDevice device;
    Font& font = device.Get();

    // The hints are replaced by what lies at the start of the file, which is much longer.
    constexpr uint32_t kLength = 0x10001;
    Bytes& file = font.Face().File();
    const size_t entry = render::TrueTypeFace(file).FindTrueTypeTable(FourCc("fpgm"))->checksumOffset;
    // Overwrites checksum, offset and length of the directory entry, in this order. The table then
    // seems to start at byte 0 of the file and to run for 65,537 bytes.
    std::ranges::copy(ByteWriter().U32(0).BigU32(0).BigU32(kLength).Span(), &file[entry]);

    CHECK(device.StrayInk([&](host::Surface& page) { Write(page, font, L"AB"); }) == 0);
    const std::vector<int> lengths = device.Numbers(Operator::ReadFontHeader, Attribute::FontHeaderLength);
    CHECK(std::ranges::equal(std::span(lengths).first(3), std::array{8, 18, 8 * 16}));
    // 0x10001 bytes are two full pieces of 0x8000 and one byte left over, which is padded to 4.
    // The search gives an empty range if the three do not follow one another.
    CHECK(std::ranges::search(lengths, std::array{0x8000, 0x8000, 4}).size() == 3);
}

TEST_CASE("a face of PostScript outlines prints in the engine's bitmaps, with its file and without")
{
    const struct {
        const char* name;
        FLONG kind; ///< as the engine reports it
        bool file;
    } faces[] = {
        {"compact outlines in an OpenType file", FO_TYPE_OPENTYPE | FO_POSTSCRIPT | FO_CFF, true},
        {"Type 1, whose file the engine does not give", FO_POSTSCRIPT, false},
    };
    for (const auto& [name, kind, file] : faces) {
        CAPTURE(name);
        TextDevice device;
        Font& font = device.Get(L"Nimbus Sans");
        // Makes sure that the real face is installed, as a substitute with TrueType outlines would
        // make the test pointless.
        REQUIRE(render::NameIn(font.Face().Metrics(), font.Face().Metrics().dpwszFamilyName) == L"Nimbus Sans");
        CHECK((font.flFontType & ~FO_EM_HEIGHT) == (FO_TYPE_OPENTYPE | FO_POSTSCRIPT | FO_CFF));
        // The same font poses as each kind in turn. The flags are replaced after it is realised
        // and before the driver first sees it.
        font.flFontType = kind | FO_EM_HEIGHT;
        // The redirection lasts for one pass of the loop and ends before the device does.
        std::optional<host::Redirection> noFile;
        if (!file) noFile.emplace("FONTOBJ_pvTrueTypeFontFile", NoFontFile);

        CHECK(device.Disagreement(
                  [&](host::Surface& page) {
                      CHECK(Write(page, font, L"Agip7", {.step = {40, 0}}));
                  },
                  kSheet) == "");
        CHECK(device.FontTraffic() == "+0");
        CHECK(device.Lines({Operator::ReadChar}).size() == 5);
    }
}

TEST_CASE("bitmap fonts and glyph images give the engine's own pixels, under a clip and with their rectangles")
{
    const std::pair<TrueTypeFlags, DeviceFontFlags> roads[] = {
        {TrueTypeFlags::DownloadBitmaps, {}},
        {TrueTypeFlags::DownloadBitmaps, DeviceFontFlags::UnpaddedGlyphRows},
        {TrueTypeFlags::GlyphImages, {}}};
    for (const auto& [method, flags] : roads) {
        TextDevice device(method, flags);
        Font& font = device.Get();
        host::Clip clip({{171, 105, 240, 200}});
        // The list of rules ends with an empty rectangle, which is how textOut knows where to
        // stop.
        RECTL opaque = {90, 110, 280, 120}, rules[] = {{100, 132, 280, 135}, {}};
        const Drawing draw = [&](host::Surface& page) {
            CHECK(Write(page, font, L"12Agip78", {.clip = &clip, .opaque = &opaque, .rules = rules}));
            // This string has no clip of its own but starts left of the page, and its letters
            // reach above the top edge, so the page itself cuts it.
            CHECK(Write(page, font, L"Wj", {.origin = {-9, 20}}));
        };
        CHECK(device.Disagreement(draw, kSheet) == "");

        // What lies wholly outside the clip is neither downloaded nor printed.
        CHECK(device.Lines({Operator::ReadChar, Operator::BeginImage}).size() == 5);
    }
}

TEST_CASE("the bold of a double-byte font is smeared to the right, also by more than a byte")
{
    const GLYPHBITS dot = {.ptlOrigin = {1, -2}, .sizlBitmap = {1, 1}, .aj = {0x80}};
    // Five big-endian words come first: 0, the left offset 1, the top offset 2 with its sign
    // turned, the width 3 and the height 1. One dot smeared by 2 is three bits, 0xE0.
    CHECK(render::PrepareBitmapChar(dot, 2, false) == Bytes{0, 0, 0, 1, 0, 2, 0, 3, 0, 1, 0xE0});
    // Smeared by 9 the dot is ten bits wide, 0xFF 0xC0. With padding the row fills four bytes, and
    // the width is given as 32.
    CHECK(render::PrepareBitmapChar(dot, 9, true) == Bytes{0, 0, 0, 1, 0, 2, 0, 32, 0, 1, 0xFF, 0xC0, 0, 0});

    TextDevice device(TrueTypeFlags::DownloadOutlines, DeviceFontFlags::UnpaddedGlyphRows);
    Font& font = device.Get(L"Liberation Sans", 168);
    font.flFontType |= FO_SIM_BOLD | FO_DBCS_FONT;
    Write(device.Page(), font, L"I");
    const SIZEL stem = font.Bitmap(font.Face().GlyphsOf(L"I")[0]).pgb->sizlBitmap;
    CHECK(CountInk(device.Print(kSheet)->page, {0, 100, kSheet.cx, 101}) == stem.cx + 2);
}

TEST_CASE("all text in black spares white only where the model keeps it, and its underlines go with it")
{
    TextDevice device;
    Set(device.pdev.devmode.pdCapsB, CapsB::BlackText);
    device.pdev.devmode.pdFeature41 = 1;
    RECTL underline[] = {{100, 132, 130, 135}, {}};
    for (const auto& [color, keepWhite] : {std::pair(kBlue, true), {kWhite, true}, {kWhite, false}}) {
        device.pdev.keepWhite = keepWhite;
        Write(device.Page(), device.Get(), L"A", {.color = color, .rules = underline});
    }
    // Three numbers per string, so text and underline share one brush. Blue turns black, white
    // stays while keepWhite is set, and white turns black without it.
    CHECK(device.Numbers(Operator::SetBrushSource, Attribute::RGBColor) ==
          std::vector{0, 0, 0, 255, 255, 255, 0, 0, 0});
}

TEST_CASE("a fourth font takes the slot of the one unused for longest, then of the one with most glyphs")
{
    TextDevice device(TrueTypeFlags::DownloadBitmaps);
    const auto write = [&](double height, const wchar_t* text) {
        Write(device.Page(), device.Get(L"Liberation Sans", height), text);
    };
    write(20, L"A");
    write(21, L"ABC");
    write(22, L"AB");
    write(23, L"A");
    // All fonts were used on the same page, so age does not decide. Font 1 has three glyphs, more
    // than the others, and goes.
    CHECK(device.FontTraffic() == "+0+1+2+3-1");

    // On the new page size 22 is still in its slot and counts as used again. Size 21 has to come
    // back, under the new number 4, and takes the place of font 0, last used on the page before.
    ++device.pdev.document.pageCount;
    write(22, L"A");
    write(21, L"A");
    CHECK(device.FontTraffic() == "+0+1+2+3-1+4-0");

    device.fonts.Clear();
    // Fonts go in the order in which their sizes were first made: 21 (now 4), 22 and 23. Size 20
    // has lost its download already and adds nothing.
    CHECK(device.FontTraffic() == "+0+1+2+3-1+4-0-4-2-3");
    CHECK_NOTHROW(device.Print());
}

TEST_CASE("all sizes of a face share its outlines, which stay until the engine has destroyed the last")
{
    TextDevice device;
    Font &small = device.Get(L"Liberation Sans", 20), &large = device.Get();
    Write(device.Page(), small, L"A");
    Write(device.Page(), large, L"A");
    // The A downloaded for the small size serves the large one too, since an outline does not
    // depend on the size.
    CHECK(device.Lines({Operator::ReadChar}).size() == 1);
    device.DestroyFont(small);
    CHECK(device.FontTraffic() == "+0");
    device.DestroyFont(large);
    CHECK(device.FontTraffic() == "+0-0");
    // The driver must let go of its data on the font, or a later use would find a pointer to
    // something freed.
    CHECK(large.pvConsumer == nullptr);
}

TEST_CASE("a font that is destroyed long after the last drawing does not ask the engine about that drawing's surface")
{
    TextDevice device;
    Font& font = device.Get();
    Write(device.Page(), font, L"A");
    BitBlt(device.Page(), {0, 0, 8, 8}, kPatternCopy, {.paint = host::Paint{kRed}});
    // Sets the last abort check far enough back for another to be due, so that the driver would
    // ask if it still could.
    device.pdev.channel.abortCheckTick -= 5000;

    // Put in place after the drawing, which must go through. If destroying the font asked now, the
    // answer would be to give up, and the removal expected below could fail.
    const host::Redirection gone("EngCheckAbort", RefuseSurface);
    device.DestroyFont(font);
    CHECK(device.FontTraffic() == "+0-0");
}

TEST_CASE("a font that has grown large leaves after a page on which it was used")
{
    TextDevice device(TrueTypeFlags::DownloadBitmaps);
    device.pdev.document.pageCount = 3;
    for (const double height : {20, 21, 22})
        Write(device.Page(), device.Get(L"Liberation Sans", height), L"A");
    // Slots fill in order of first use. Slot 0 reaches the limit by its glyphs and slot 2 by its
    // bytes, while slot 1 stays small and must survive.
    device.pdev.fontSlots[0]->glyphsDownloaded = 256;
    device.pdev.fontSlots[2]->bytesDownloaded = 153'600;
    render::AgeFonts(device.pdev);
    CHECK(device.FontTraffic() == "+0+1+2-0-2");
}

TEST_CASE("text of fixed pitch is placed by its first glyph and its increment")
{
    TextDevice device;
    // With a step of zero all explicit positions coincide, so distances of 25 can come from the
    // increment alone.
    Write(device.Page(), device.Get(), L"ABC", {.step = {}, .fixedPitch = 25});
    CHECK(device.Lines({Operator::SetCursor, Operator::Text}) ==
          Texts{"SetCursor Point=(100, 128)", "Text TextData={36, 37, 38} XSpacingData={25, 25, 0}"});
}

TEST_CASE("the printer leans and thickens a resident font where the engine would")
{
    TextDevice device;
    // Gives the family name that the engine knows, the printer's name for it and its symbol set.
    device.pdev.residentFonts = {{"Liberation Sans", "Sans", kWindowsLatin1}};
    Font& font = device.Get();
    // The engine would embolden and slant the glyphs itself, but it never renders a resident font,
    // so the printer must be told to do both.
    font.flFontType |= FO_SIM_BOLD | FO_SIM_ITALIC;
    Write(device.Page(), font, L"A");
    CHECK(device.Lines({Operator::SetCharShear, Operator::SetCharBoldValue}) ==
          Texts{"SetCharShear CharShear=(0.309017, 0)", "SetCharBoldValue CharBoldValue=0.015"});
}

TEST_CASE("with thirty slots a bitmap font is begun afresh before it has 1,024 glyphs, and leaves with its page")
{
    TextDevice device(TrueTypeFlags::DownloadBitmaps, DeviceFontFlags::ThirtySlots);
    for (const double height : {20, 21, 22, 23})
        Write(device.Page(), device.Get(L"Liberation Sans", height), L"A");
    device.pdev.fontSlots[3]->glyphsDownloaded = 1023;
    // A is there already, but B would be glyph 1,024. Font 3 is therefore removed first and the
    // size starts again as font 4.
    Write(device.Page(), device.Get(L"Liberation Sans", 23), L"AB");
    render::RemovePageFonts(device.pdev);
    // The four sizes exist side by side, as no fourth font pushes out another here. At the end of
    // the page all that are left go, font 4 from the slot that font 3 had.
    CHECK(device.FontTraffic() == "+0+1+2+3-3+4-0-1-2-4");
    CHECK_NOTHROW(device.Print());
}

TEST_CASE("a resident font prints the texts that it has all characters for")
{
    const struct {
        const wchar_t* face;
        const wchar_t* text;
        std::vector<int> codes; ///< none for a download
        bool widths = true;     ///< The font file has its advance widths.
    } cases[] = {
        {L"Liberation Sans", L"caf\u00E9", {0x63, 0x61, 0x66, 0xE9}},
        {L"Liberation Sans", L"caf\u00E9", {}, false},
        {L"Liberation Sans", L"5\u20AC"},
        {L"Liberation Sans", L"a\u0085"},
        {L"Liberation Sans", L"\u0416"},
        {L"Liberation Serif", L"caf\u00E9"},
        {L"Liberation Mono", L"\u00E9", {0xE9}},
    };
    for (const auto& [face, text, codes, widths] : cases) {
        TextDevice device;
        device.pdev.residentFonts = {{"Liberation Sans", "Sans", kWindowsLatin1},
                                     {"Liberation Serif", "Serif", kWindowsCyrillic}};
        device.pdev.fontSubstitutions = {{"Liberation Mono", "Liberation Serif"}};
        Font& font = device.Get(face);
        // The driver must find the table gone when it first looks at the font, so this comes
        // before Write.
        if (!widths) RemoveTable(font, FourCc("hmtx"));
        CHECK(Write(device.Page(), font, text));
        // A text goes wholly one way: either the font is downloaded, or nothing about fonts is
        // sent but the SetFont checked below.
        CHECK(device.FontTraffic() == (codes.empty() ? "+0" : ""));
        if (codes.empty()) continue;
        CHECK(device.Numbers(Operator::Text, Attribute::TextData) == codes);
        CHECK(device.Lines({Operator::SetFont}) == Texts{codes.size() > 1
                                                             ? "SetFont FontName=\"Sans\" CharSize=48 SymbolSet=629"
                                                             : "SetFont FontName=\"Serif\" CharSize=48 SymbolSet=306"});
    }
}

TEST_CASE("a damaged font file costs no text: it prints as bitmaps")
{
    // Each damage hits another stage: a file too short for its header, tables cut off, glyph
    // offsets out of range, no glyph count, a collection header full of nonsense, and a composite
    // that contains itself.
    const std::function<void(Font&)> damages[] = {
        [](Font& font) { font.Face().File().resize(7); },
        [](Font& font) { font.Face().File().resize(font.Face().File().size() / 2); },
        [](Font& font) { std::ranges::fill(TableOf(font, FourCc("loca")), 0xFF); },
        [](Font& font) { std::ranges::fill(TableOf(font, FourCc("maxp")), 0); },
        [](Font& font) { std::ranges::copy(TextBytes("ttcf....~~~~"), font.Face().File().begin()); },
        [](Font& font) {
            // The glyph's first component becomes the glyph itself.
            const WORD glyph = font.Face().GlyphsOf(L"\u00C5")[0];
            const auto face = render::OutlineFace::Open(render::TrueTypeFace(font.Face().File()), false);
            const Bytes character = face->PrepareTrueTypeChar(glyph)->front().data;
            // The prepared character has six bytes of its own before the glyph's data, so the rest
            // is found unchanged in the file.
            const auto outline = std::ranges::search(font.Face().File(), std::span(character).subspan(6));
            // Ten bytes of glyph header and two of component flags precede the component's glyph
            // index. Following the index without a limit would never end.
            std::ranges::copy(ByteWriter().BigU16(glyph).Span(), outline.begin() + 12);
        },
    };
    for (int index = 0; const auto& damage : damages) {
        CAPTURE(index++);
        TextDevice device;
        Font& font = device.Get();
        damage(font);
        // The comparison asks for the engine's exact pixels, which outlines scaled by the printer
        // would not give.
        CHECK(device.Disagreement([&](host::Surface& page) { CHECK(Write(page, font, L"A\u00C5")); }, kSheet) == "");
        CHECK(device.FontTraffic() == "+0");
    }
}

} // namespace
} // namespace kt::test

// A page drawn under a world transform that turns or mirrors must come out as Windows draws it. Wine's GDI cannot be
// the judge of that, since it builds some of these shapes and advances wrongly itself; what it does draw right is the
// same call upright, and that picture is turned here.
#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/strings.h"
#include "tests/support/printing.h"
#include "tests/support/xl_interpreter.h"

#include <doctest.h>

#include <bit>
#include <numbers>

using namespace kt;
using namespace kt::host;
using namespace kt::test;

namespace {

/// The page is held against the picture in squares of this side, by the ink in each.
constexpr LONG kSquare = 64;

XFORM Turned(POINT centre, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180, c = std::cos(angle), s = std::sin(angle);
    return {float(c),
            float(s),
            float(-s),
            float(c),
            float(centre.x - c * centre.x + s * centre.y),
            float(centre.y - s * centre.x - c * centre.y)};
}

struct Turn {
    const char* name;
    XFORM (*about)(POINT centre);
};

// A quarter turn and a mirror keep the axes square, where a shortcut could hide what a plain turn shows.
constexpr Turn kTurns[] = {
    {"turned by 30 degrees", [](POINT centre) { return Turned(centre, 30); }},
    {"turned by 90 degrees", [](POINT centre) { return Turned(centre, 90); }},
    {"mirrored", [](POINT centre) { return XFORM{-1, 0, 0, 1, float(2 * centre.x), 0}; }},
};

void UseInk(HDC dc)
{
    const LOGBRUSH ink = {BS_SOLID, kBlack};
    SelectObject(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 20, &ink, 0, nullptr));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
}

void UseFont(HDC dc, LONG escapement = 0)
{
    LOGFONTW description = {
        .lfHeight = -120, .lfEscapement = escapement, .lfOrientation = escapement, .lfQuality = NONANTIALIASED_QUALITY};
    SetField(description.lfFaceName, L"Liberation Sans");
    SelectObject(dc, CreateFontIndirectW(&description));
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
}

/// A picture that looks different from every side.
void StretchPicture(HDC dc, const RECT& area)
{
    constexpr LONG kSide = 8;
    BITMAPINFOHEADER header = {sizeof header, kSide, kSide, 1, 24, BI_RGB};
    std::vector<RGBTRIPLE> pixels(kSide * kSide, RGBTRIPLE{255, 255, 255});
    for (LONG y = 0; y < kSide; ++y)
        for (LONG x = 0; x <= y; ++x)
            pixels[y * kSide + x] = {};
    StretchDIBits(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, kSide, kSide,
                  pixels.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY);
}

constexpr INT kStairs[] = {100, -50, 100, -50, 100, -50, 100, -50, 100, -50, 100, -50};

struct Call {
    const char* name;
    void (*draw)(HDC dc, POINT c);
    std::span<const INT> pairs = {}; ///< The advances of ETO_PDY, which Wine records only the first of.
};

/// Each is drawn about the page's centre `c`.
constexpr Call kCalls[] = {
    {"Rectangle", [](HDC dc, POINT c) { Rectangle(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120); }},
    {"Ellipse", [](HDC dc, POINT c) { Ellipse(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120); }},
    {"RoundRect", [](HDC dc, POINT c) { RoundRect(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120, 150, 100); }},
    {"Arc",
     [](HDC dc, POINT c) { Arc(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120, c.x + 350, c.y, c.x, c.y + 120); }},
    {"Chord",
     [](HDC dc, POINT c) { Chord(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120, c.x + 350, c.y, c.x, c.y + 120); }},
    {"Pie",
     [](HDC dc, POINT c) { Pie(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120, c.x + 350, c.y, c.x, c.y + 120); }},
    {"ArcTo and AngleArc",
     [](HDC dc, POINT c) {
         MoveToEx(dc, c.x - 350, c.y - 200, nullptr);
         ArcTo(dc, c.x - 350, c.y - 120, c.x + 350, c.y + 120, c.x + 350, c.y, c.x, c.y + 120);
         AngleArc(dc, c.x + 100, c.y + 200, 150, 200, 120);
     }},
    {"shapes in a path",
     [](HDC dc, POINT c) {
         BeginPath(dc);
         Ellipse(dc, c.x - 350, c.y - 120, c.x, c.y + 120);
         RoundRect(dc, c.x, c.y - 120, c.x + 350, c.y + 120, 80, 80);
         // The arc goes on with the figure that the line begins, and closing it reaches back to the line's start.
         MoveToEx(dc, c.x + 350, c.y + 150, nullptr);
         LineTo(dc, c.x - 350, c.y + 150);
         ArcTo(dc, c.x - 350, c.y + 150, c.x - 50, c.y + 450, c.x - 350, c.y + 300, c.x - 50, c.y + 300);
         CloseFigure(dc);
         EndPath(dc);
         StrokeAndFillPath(dc);
     }},
    {"more shapes in a path",
     [](HDC dc, POINT c) {
         BeginPath(dc);
         Rectangle(dc, c.x - 350, c.y - 250, c.x - 50, c.y - 50);
         Chord(dc, c.x + 50, c.y - 250, c.x + 350, c.y - 50, c.x + 350, c.y - 150, c.x + 200, c.y - 50);
         Pie(dc, c.x - 350, c.y + 50, c.x - 50, c.y + 250, c.x - 50, c.y + 150, c.x - 200, c.y + 250);
         Arc(dc, c.x + 50, c.y + 50, c.x + 350, c.y + 250, c.x + 350, c.y + 150, c.x + 200, c.y + 250);
         EndPath(dc);
         StrokeAndFillPath(dc);
     }},
    {"Polygon and Polyline",
     [](HDC dc, POINT c) {
         const POINT corners[] = {{c.x - 350, c.y - 150}, {c.x + 350, c.y - 50}, {c.x - 100, c.y + 50}};
         Polygon(dc, corners, std::size(corners));
         const POINT line[] = {{c.x - 350, c.y + 100}, {c.x + 300, c.y + 150}, {c.x + 100, c.y + 250}};
         Polyline(dc, line, std::size(line));
     }},
    {"PatBlt", [](HDC dc, POINT c) { PatBlt(dc, c.x - 350, c.y - 120, 700, 240, PATCOPY); }},
    {"StretchDIBits",
     [](HDC dc, POINT c) {
         StretchPicture(dc, {c.x - 350, c.y - 200, c.x + 350, c.y + 200});
     }},
    {"ExtTextOut",
     [](HDC dc, POINT c) {
         UseFont(dc);
         const std::wstring_view text = L"Every advance turns";
         ExtTextOutW(dc, c.x, c.y, 0, nullptr, text.data(), text.size(), nullptr);
     }},
    {"ExtTextOut with ETO_PDY",
     [](HDC dc, POINT c) {
         UseFont(dc);
         ExtTextOutW(dc, c.x, c.y, ETO_PDY, nullptr, L"Stairs", 6, kStairs);
     },
     kStairs},
    {"text turned by the escapement",
     [](HDC dc, POINT c) {
         UseFont(dc, 450);
         TextOutW(dc, c.x, c.y, L"Escapement", 10);
     }},
};

/// Gives the record of text every pair of advances, as Windows records them.
OwnedMetafile WithPairs(HENHMETAFILE metafile, std::span<const INT> pairs)
{
    const Bytes bytes = MetafileBytes(metafile);
    ByteWriter mended;
    for (ByteReader records(bytes); !records.AtEnd();) {
        const ByteSpan record = records.Span(ByteReader(records.Rest()).Read<EMR>().nSize);
        auto text = ByteReader(record).Read<EMREXTTEXTOUTW>();
        if (text.emr.iType != EMR_EXTTEXTOUTW) {
            mended.Append(record);
            continue;
        }
        REQUIRE(text.emrtext.offDx + text.emrtext.nChars * sizeof(INT) == record.size());
        text.emr.nSize = text.emrtext.offDx + pairs.size_bytes();
        mended.Write(text).Append(record.subspan(sizeof text, text.emrtext.offDx - sizeof text)).WriteArray(pairs);
    }
    Bytes whole = mended.Release();
    reinterpret_cast<ENHMETAHEADER*>(whole.data())->nBytes = whole.size();
    return MetafileFrom(whole);
}

/// For a page of 24 bits.
bool IsInked(const Surface& page, LONG x, LONG y)
{
    const uint8_t* pixel = Row(page, y) + 3 * x;
    return (pixel[0] & pixel[1] & pixel[2]) != 0xFF;
}

/// Ink per square, row by row.
using Grid = std::vector<std::vector<int>>;

template <class Inked>
Grid Squares(SIZE size, const Inked& inked)
{
    Grid grid((size.cy + kSquare - 1) / kSquare, std::vector<int>((size.cx + kSquare - 1) / kSquare));
    for (LONG y = 0; y < size.cy; ++y)
        for (LONG x = 0; x < size.cx; ++x)
            grid[y / kSquare][x / kSquare] += inked(x, y);
    return grid;
}

/// Counts eight dots at a time.
Grid Squares(const PageImage& page)
{
    constexpr int kBytesAcross = kSquare / 8;
    Grid grid((page.height + kSquare - 1) / kSquare,
              std::vector<int>((page.RowSize() + kBytesAcross - 1) / kBytesAcross));
    for (int y = 0; y < page.height; ++y)
        for (int byte = 0; byte < page.RowSize(); ++byte)
            grid[y / kSquare][byte / kBytesAcross] += std::popcount(page.bits[y * page.RowSize() + byte]);
    return grid;
}

/// GDI's own ellipse and the path of one can lie a pixel or two apart, which along the side of a square that holds
/// only a sliver of the edge is more than a factor of two.
constexpr int kSlack = 2 * kSquare;

/// The share of squares with ink on either side whose ink is alike: within a factor of two, or within the slack.
double Agreement(const Grid& a, const Grid& b)
{
    // The page that the printer gets may be a little larger or smaller than the printable area.
    const auto at = [](const Grid& grid, size_t row, size_t column) {
        return row < grid.size() && column < grid[row].size() ? grid[row][column] : 0;
    };
    int inked = 0, agreed = 0;
    for (size_t row = 0; row < std::max(a.size(), b.size()); ++row)
        for (size_t column = 0; column < std::max(a.front().size(), b.front().size()); ++column) {
            const int one = at(a, row, column), other = at(b, row, column);
            inked += one || other;
            agreed += (one || other) && ((one <= 2 * other && other <= 2 * one) || std::abs(one - other) <= kSlack);
        }
    return inked ? double(agreed) / inked : 0;
}

/// What GDI draws upright, turned as the page was.
Grid TurnedByHand(const Call& call, const XFORM& turn, SIZE size, POINT centre)
{
    GdiBitmap upright({0, 0, size.cx, size.cy}, BMF_24BPP);
    PatBlt(upright.Dc(), 0, 0, size.cx, size.cy, WHITENESS);
    // Rectangles then end where they end on the page.
    SetGraphicsMode(upright.Dc(), GM_ADVANCED);
    UseInk(upright.Dc());
    call.draw(upright.Dc(), centre);
    GdiFlush();
    const Transform back = Transform{{turn.eM11, turn.eM12}, {turn.eM21, turn.eM22}, {turn.eDx, turn.eDy}}.Inverse();
    return Squares(size, [&](LONG x, LONG y) {
        // The picture's pixel that holds this one's centre; on the picture, truncation is the floor.
        const Vector from = back(x + 0.5, y + 0.5);
        const bool onPage = from.x >= 0 && from.y >= 0 && from.x < size.cx && from.y < size.cy;
        return onPage && IsInked(upright.Pixels(), LONG(from.x), LONG(from.y));
    });
}

} // namespace

TEST_CASE("Shapes, pictures and text turn and mirror with the world transform as Windows draws them, on both roads")
{
    const InstalledPrinter printer;
    const auto settings = [&](const wchar_t* mode) { return Settings(printer, {L"media=A6", mode}); };
    SIZE size = {};
    {
        const DRIVER_DEVMODE raster = settings(L"mode=raster");
        const PrinterDc probe(printer.Name(), &raster);
        size = probe.PrintableSize();
    }
    const POINT centre = {size.cx / 2, size.cy / 2};
    std::vector<OwnedMetafile> pages;
    std::vector<Grid> expected;
    for (const Call& call : kCalls)
        for (const Turn& turn : kTurns) {
            pages.push_back(RecordMetafile(size, [&](HDC dc) {
                UseInk(dc);
                SetGraphicsMode(dc, GM_ADVANCED);
                const XFORM transform = turn.about(centre);
                SetWorldTransform(dc, &transform);
                call.draw(dc, centre);
            }));
            if (!call.pairs.empty()) pages.back() = WithPairs(pages.back().get(), call.pairs);
            expected.push_back(TurnedByHand(call, turn.about(centre), size, centre));
        }

    for (const wchar_t* mode : {L"mode=raster", L"mode=vector"}) {
        const DRIVER_DEVMODE chosen = settings(mode);
        {
            PrinterDc dc(printer.Name(), &chosen);
            dc.BeginDocument(L"Turned");
            for (const OwnedMetafile& page : pages) {
                dc.BeginPage();
                dc.Play(page.get(), {0, 0, size.cx, size.cy});
                dc.FinishPage();
            }
            dc.FinishDocument();
        }
        const PrintedJob job = TakeJob(printer);
        REQUIRE(job.pages.size() == pages.size());
        const auto fonts = std::make_shared<XlFonts>();
        for (size_t index = 0; index < pages.size(); ++index) {
            const std::string what = ToAnsi(mode) + ": " + kCalls[index / std::size(kTurns)].name + ", " +
                                     kTurns[index % std::size(kTurns)].name;
            INFO(what);
            Grid printed;
            if (job.pages[index].operators.empty()) {
                printed = Squares(job.pages[index].Decode());
            } else {
                XlInterpreter interpreter(SIZEL{size.cx, size.cy}, fonts);
                for (const XlCommand& command : job.pages[index].operators)
                    interpreter.Run(command);
                printed = Squares(size, [&](LONG x, LONG y) { return IsInked(interpreter.page, x, y); });
            }
            CHECK(Agreement(expected[index], printed) >= 0.9);
        }
    }
}

/*
 * Draws the built-in document that is printed when no files are given. `SamplePage` records one
 * metafile from an entry of `kChapters`: a title band, the chapter's own drawing and a footer. The
 * chapters are composed of small helpers that create their GDI objects, draw and release them
 * again, so no pen, brush or font is carried from one helper to the next. Text colour, alignment
 * and background mode do persist in the DC, so helpers that depend on them set them first.
 */
#include "host/print/sample_document.h"

#include "common/base/format.h"
#include "common/base/strings.h"
#include "common/base/units.h"
#include "host/dc/metafile.h"
#include "host/print/sample_picture.h"

#include <cmath>
#include <numbers>

namespace kt::host {
namespace {

// The pages are laid out at 600 units to the inch.
constexpr SIZE kPage = {4800, 6400};
// The margins are 300 units, half an inch, on both sides of the 4800 wide page.
constexpr LONG kLeft = 300, kRight = 4500, kMiddle = 2400;

constexpr wchar_t kSans[] = L"Liberation Sans", kSerif[] = L"Liberation Serif", kMono[] = L"Liberation Mono";

constexpr COLORREF Grey(int level)
{
    return RGB(level, level, level);
}

// The defaults are upright black text of normal weight, aligned left. `degrees` turns it
// counter-clockwise.
struct Type {
    const wchar_t* face;
    int points;
    LONG weight = FW_NORMAL;
    BYTE italic = FALSE;
    COLORREF color = Grey(0);
    UINT align = TA_LEFT;
    LONG degrees = 0;
};

OwnedFont FontOf(const Type& type)
{
    // A negative height sets the em: 12 points are 12 * 600 / 72 = 100 units. GDI wants both
    // angles in tenths of a degree.
    LOGFONTW font = {
        -MulDiv(type.points, 600, kPointsPerInch), 0, type.degrees * 10, type.degrees * 10, type.weight, type.italic};
    SetField(font.lfFaceName, type.face);
    return OwnedFont(CreateFontIndirectW(&font));
}

/// `y` is the baseline.
void Write(HDC dc, LONG x, LONG y, const Type& type, std::wstring_view text)
{
    const OwnedFont font = FontOf(type);
    // Declared after the font, so it is destroyed first and the font is no longer selected when it
    // is deleted.
    const SelectedObject selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, type.color);
    SetTextAlign(dc, TA_BASELINE | type.align);
    TextOutW(dc, x, y, text.data(), text.size());
}

/// Draws with a pen and a brush for as long as it lives. A width of 0 is no pen.
class Tools {
public:
    // Geometric pens have a width in page units and honour the join and cap styles, which cosmetic
    // ones do not.
    Tools(HDC dc, DWORD width, const LOGBRUSH& fill = {BS_NULL}, DWORD style = PS_SOLID)
        : pen_(width ? ExtCreatePen(PS_GEOMETRIC | style, width, &kInk, 0, nullptr) : CreatePen(PS_NULL, 0, 0)),
          brush_(CreateBrushIndirect(&fill)), selectedPen_(dc, pen_.get()), selectedBrush_(dc, brush_.get())
    {}

private:
    static constexpr LOGBRUSH kInk = {BS_SOLID, Grey(0)};

    // The order of the members matters: pen and brush exist before they are selected, and the
    // selections are undone before the two are deleted.
    OwnedPen pen_;
    OwnedBrush brush_;
    SelectedObject selectedPen_, selectedBrush_;
};

void Fill(HDC dc, const RECT& area, COLORREF color)
{
    const Tools tools(dc, 0, {BS_SOLID, color});
    // Covers exactly the rectangle, as PatBlt uses the brush alone and draws no outline.
    PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
}

void Line(HDC dc, POINT from, POINT to, DWORD width, DWORD style = PS_SOLID)
{
    // Flat caps end the line at its points; other caps would reach half the width beyond.
    const Tools tools(dc, width, {BS_NULL}, style | PS_ENDCAP_FLAT);
    const POINT ends[] = {from, to};
    Polyline(dc, ends, std::size(ends));
}

void Heading(HDC dc, LONG left, LONG right, LONG y, std::wstring_view text)
{
    Write(dc, left, y, {kSans, 12, FW_BOLD}, text);
    Fill(dc, {left, y + 40, right, y + 46}, Grey(0));
}

// The angle runs counter-clockwise from the right. The sine is subtracted because y grows
// downwards: a quarter turn at radius 470 around (2400, 3050) gives (2400, 2580).
POINT Polar(POINT centre, double radius, double angle)
{
    return {centre.x + std::lround(radius * std::cos(angle)), centre.y - std::lround(radius * std::sin(angle))};
}

/// The wavy rings of a banknote.
void Rosette(HDC dc, POINT centre, double radius, int rings)
{
    constexpr int kPetals = 9, kPoints = 60 * kPetals;
    constexpr double kFullTurn = 2 * std::numbers::pi;
    const Tools tools(dc, 1);
    // The rings gather in one path and are stroked together at the end.
    BeginPath(dc);
    for (int ring = 0; ring < rings; ++ring) {
        std::vector<POINT> points;
        for (int step = 0; step < kPoints; ++step) {
            // Each ring shifts the wave by its share of a full turn, which weaves the rings
            // together. The radius is scaled by 0.36 to 1, so nothing leaves the given circle and
            // a hole remains in the middle.
            const double angle = kFullTurn * step / kPoints,
                         wave = std::sin(kPetals * angle + kFullTurn * ring / rings);
            points.push_back(Polar(centre, radius * (0.68 + 0.32 * wave), angle));
        }
        Polygon(dc, points.data(), points.size());
    }
    EndPath(dc);
    StrokePath(dc);
}

void Pens(HDC dc, LONG left, LONG right, LONG top)
{
    constexpr struct {
        DWORD width, style;
    } kPens[] = {{1, PS_SOLID}, {6, PS_SOLID}, {16, PS_SOLID},   {40, PS_SOLID},
                 {12, PS_DOT},  {12, PS_DASH}, {12, PS_DASHDOT}, {24, PS_DASHDOTDOT}};
    for (LONG y = top; const auto& [width, style] : kPens) {
        Line(dc, {left, y}, {right, y}, width, style);
        y += 95;
    }
}

void Joins(HDC dc, LONG left, LONG right, LONG top)
{
    constexpr DWORD kStyles[] = {PS_JOIN_MITER | PS_ENDCAP_FLAT, PS_JOIN_ROUND | PS_ENDCAP_ROUND,
                                 PS_JOIN_BEVEL | PS_ENDCAP_SQUARE};
    // A third of the width for each style. The corner points keep 80 away from the edges of their
    // third to make room for the wide pen.
    const LONG step = (right - left) / std::size(kStyles);
    for (LONG x = left; const DWORD style : kStyles) {
        const Tools tools(dc, 90, {BS_NULL}, style);
        const POINT corners[] = {{x + 80, top + 400}, {x + step / 2, top + 90}, {x + step - 80, top + 400}};
        Polyline(dc, corners, std::size(corners));
        x += step;
    }
}

/// A column for each of the six hatches.
void Chart(HDC dc, const RECT& area)
{
    constexpr int kPercent[] = {38, 62, 50, 84, 70, 100};
    const LONG step = (area.right - area.left) / std::size(kPercent);
    SetBkMode(dc, OPAQUE);
    // The hatch constants run from 0 to 5, so the same number picks the hatch, the column and its
    // height.
    for (ULONG hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        const Tools tools(dc, 6, {BS_HATCHED, Grey(0), hatch}, PS_JOIN_MITER);
        const LONG x = area.left + hatch * step;
        // Multiplies before dividing to keep the integer arithmetic exact enough: in an area 1190
        // high, 38 percent is 45220 / 100 = 452.
        Rectangle(dc, x + 30, area.bottom - (area.bottom - area.top) * kPercent[hatch] / 100, x + step - 30,
                  area.bottom);
    }
    Line(dc, {area.left, area.bottom}, {area.right, area.bottom}, 12);
}

void GreySteps(HDC dc, const RECT& area)
{
    constexpr int kSteps = 10;
    const LONG step = (area.right - area.left) / kSteps;
    for (int index = 0; index < kSteps; ++index) {
        const LONG x = area.left + index * step;
        // The level falls from 255 - 25 = 230 at 10 percent to 0 at 100 percent; pure white is
        // left out.
        Fill(dc, {x, area.top, x + step, area.bottom}, Grey(255 - 255 * (index + 1) / kSteps));
        Write(dc, x + step / 2, area.bottom + 110, {.face = kSans, .points = 8, .align = TA_CENTER},
              Format(L"%d %%", (index + 1) * 100 / kSteps));
    }
}

void Overview(HDC dc)
{
    constexpr const wchar_t* kParagraph[] = {
        L"This page has come the whole way. An application drew it with GDI, the graphics engine",
        L"handed each glyph, path and bitmap to the driver, and the driver halftoned it band by band,",
        L"compressed it with JBIG and wrote it to the spooler as a job that the printer understands.",
    };
    for (LONG y = 1280; const wchar_t* line : kParagraph) {
        Write(dc, kLeft, y, {kSerif, 13}, line);
        y += 150;
    }
    constexpr LONG kLeftEnd = kMiddle - 100, kRightStart = kMiddle + 100;
    Heading(dc, kLeft, kLeftEnd, 1900, L"A picture");
    DrawSamplePicture(dc, {kLeft, 2020, kLeftEnd, 3520});
    Heading(dc, kRightStart, kRight, 1900, L"Curves");
    // The centre is at x = 3500 and the radius 750, so the rings fill the same height as the
    // picture beside them.
    Rosette(dc, {(kRightStart + kRight) / 2, 2770}, 750, 10);
    Heading(dc, kLeft, kLeftEnd, 3780, L"Lines");
    Pens(dc, kLeft, kLeftEnd, 3930);
    Joins(dc, kLeft, kLeftEnd, 4700);
    Heading(dc, kRightStart, kRight, 3780, L"Patterns");
    Chart(dc, {kRightStart, 3930, kRight, 5120});
    Heading(dc, kLeft, kRight, 5400, L"Greys");
    GreySteps(dc, {kLeft, 5520, kRight, 5800});
}

void Typography(HDC dc)
{
    constexpr wchar_t kPangram[] = L"Sphinx of black quartz, judge my vow";
    Heading(dc, kLeft, kRight, 1280, L"Sizes");
    for (LONG y = 1400; const int points : {4, 6, 8, 10, 12, 16, 20, 28}) {
        // The em takes about 8.3 units a point, so 10 a point plus 40 keeps the lines apart. The
        // eight sizes add up to 104 points, which puts the last baseline at 1400 + 1040 + 320 =
        // 2760, above the next heading.
        y += points * 10 + 40;
        Write(dc, kLeft, y, {kSans, 8}, Format(L"%d pt", points));
        Write(dc, kLeft + 400, y, {kSerif, points}, kPangram);
    }
    Heading(dc, kLeft, kRight, 3100, L"Faces");
    for (LONG y = 3330; const wchar_t* face : {kSans, kSerif, kMono}) {
        Write(dc, kLeft, y, {face, 14}, L"Regular");
        Write(dc, kLeft + 700, y, {face, 14, FW_BOLD}, L"Bold");
        Write(dc, kLeft + 1200, y, {face, 14, FW_NORMAL, TRUE}, L"Italic");
        Write(dc, kLeft + 1900, y, {face, 14}, L"Größe  café  Ωμέγα  Печать  5 €");
        y += 190;
    }
    Heading(dc, kLeft, kRight, 4050, L"Angles and outlines");
    // Eighteen texts start at the same point. Their leading blanks keep the words clear of the
    // crowded centre.
    for (LONG degrees = 0; degrees < 360; degrees += 20)
        Write(dc, 1200, 5050, {.face = kSans, .points = 11, .degrees = degrees},
              Format(L"            turned %d°", degrees));
    // Between these calls the text adds its glyph outlines to the path and is not drawn. `Write`
    // sets a transparent background, without which the text's box would become part of the path as
    // well.
    BeginPath(dc);
    Write(dc, kMiddle, 5450, {kSerif, 150, FW_BOLD, TRUE}, L"Kt");
    EndPath(dc);
    // Selected after the path is closed, since it is the painting that uses the pen and brush.
    const Tools tools(dc, 10, {BS_SOLID, Grey(215)});
    StrokeAndFillPath(dc);
}

void Curves(HDC dc)
{
    Rosette(dc, {kMiddle, 3050}, 1850, 24);
    {
        const Tools tools(dc, 14, {BS_SOLID, Grey(225)});
        // Fits into the hole of the rosette, whose inner radius is 0.36 * 1850 = 666.
        Ellipse(dc, kMiddle - 520, 3050 - 520, kMiddle + 520, 3050 + 520);
    }
    POINT star[5];
    // The first tip points up and each next one is 0.8 of a half turn, or 144 degrees, further.
    // Joining every second corner of a pentagon this way gives the star.
    for (int tip = 0; POINT & point : star)
        point = Polar({kMiddle, 3050}, 470, std::numbers::pi * (0.5 + 0.8 * tip++));
    {
        const Tools tools(dc, 0, {BS_SOLID, Grey(0)});
        Polygon(dc, star, std::size(star));
    }
    // The widths grow from 4 to 29 in steps of 5.
    for (LONG wave = 0; wave < 6; ++wave) {
        const Tools tools(dc, 4 + 5 * wave);
        const LONG y = 5200 + 110 * wave;
        const POINT curve[] = {{kLeft, y}, {1800, y - 700}, {3000, y + 700}, {kRight, y}};
        PolyBezier(dc, curve, std::size(curve));
    }
}

void Tones(HDC dc)
{
    DrawSamplePicture(dc, {kLeft, 1200, kRight, 4350});
    Heading(dc, kLeft, kRight, 4650, L"From white to black");
    // Colours have 16 bits a channel here, so 0xFF00 is the level 255.
    TRIVERTEX ends[] = {{kLeft, 4780, 0xFF00, 0xFF00, 0xFF00}, {kRight, 5230, 0, 0, 0}};
    // Names the two vertices by index, as opposite corners of the rectangle.
    GRADIENT_RECT mesh = {0, 1};
    GdiGradientFill(dc, ends, std::size(ends), &mesh, 1, GRADIENT_FILL_RECT_H);
    GreySteps(dc, {kLeft, 5300, kRight, 5750});
}

// `draw` fills the space between the title band and the footer.
struct Chapter {
    const wchar_t* title;
    const wchar_t* subtitle;
    void (*draw)(HDC);
};

// The order here is the order of the pages, and the number of entries is the page count.
constexpr Chapter kChapters[] = {
    {L"KT printer driver", L"A sample document", Overview},
    {L"Type", L"TrueType faces at any size and angle", Typography},
    {L"Curves", L"Hairlines, wide pens and fills", Curves},
    {L"Tones", L"Continuous greys in black dots", Tones},
};

} // namespace

size_t SamplePageCount()
{
    return std::size(kChapters);
}

// `index` counts from 0, is not checked and must be below `SamplePageCount()`. The page number
// printed is one higher.
OwnedMetafile SamplePage(size_t index)
{
    const Chapter& chapter = kChapters[index];
    return RecordMetafile(kPage, [&](HDC dc) {
        // The band comes first, because the white titles are drawn on top of it.
        Fill(dc, {kLeft, 250, kRight, 1000}, Grey(0));
        Write(dc, kLeft + 150, 640, {kSans, 36, FW_BOLD, FALSE, Grey(255)}, chapter.title);
        Write(dc, kLeft + 150, 860, {kSerif, 16, FW_NORMAL, TRUE, Grey(255)}, chapter.subtitle);
        Write(dc, kRight - 150, 860, {kSans, 76, FW_BOLD, FALSE, Grey(255), TA_RIGHT}, std::to_wstring(index + 1));
        chapter.draw(dc);
        Fill(dc, {kLeft, 6050, kRight, 6053}, Grey(0));
        Write(dc, kLeft, 6170, {kMono, 9}, L"./kt print");
        Write(dc, kRight, 6170, {.face = kSans, .points = 9, .align = TA_RIGHT},
              Format(L"Page %u of %u", index + 1, SamplePageCount()));
    });
}

} // namespace kt::host

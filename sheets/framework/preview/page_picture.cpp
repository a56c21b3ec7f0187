#include "sheets/framework/preview/page_picture.h"

#include "common/ui/drawing.h"
#include "common/ui/preview_pictures.h"
#include "sheets/framework/setting_lookups.h"

#include <array>

namespace kt::sheets {
namespace {

/// How far the red, green and blue of a corner are from the key's.
struct ColorShift {
    ColorShift(COLORREF corner, COLORREF key)
        : channels{GetRValue(corner) - GetRValue(key), GetGValue(corner) - GetGValue(key),
                   GetBValue(corner) - GetBValue(key)}
    {
        // A change of hue counts for a little more than one of brightness.
        const auto [lowest, highest] = std::ranges::minmax(channels);
        const bool mixed = lowest < 0 && highest >= 0;
        for (int& channel : channels)
            channel = std::abs(channel) + mixed;
    }

    int Sum() const { return channels[0] + channels[1] + channels[2]; }
    bool IsSlight() const { return std::ranges::max(channels) < 16; }

    std::array<int, 3> channels;
};

void ClipTo(HDC dc, const RECT& rect)
{
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

/// Returns the size of the picture: 0 by 0 when there is none.
SIZE DrawPiece(HDC dc, POINT center, UINT id, COLORREF& key)
{
    const OwnedBitmap picture = id ? LoadResourceBitmap(id) : nullptr;
    if (!picture) return {};
    key = AdjustKeyColor(dc, picture.get(), key);
    DrawBitmapTransparentCentered(dc, center, picture.get(), key);
    return GetBitmapSize(picture.get());
}

/// The offset that puts a length at the start, in the middle or at the end of its room.
int Align(int length, int room, int place)
{
    return place == 0 ? 0 : place == 1 ? room / 2 - length / 2 : room - length;
}

void DrawLayout(HDC dc, const RECT& content, const PAGE_PICTURE_SET& set, COLORREF& key)
{
    const OwnedBitmap picture = LoadResourceBitmap(set.layout);
    if (!picture || set.scale <= 0) return;
    key = AdjustKeyColor(dc, picture.get(), key);

    const BitmapDc source(dc, picture.get());
    const SIZE size = source.Size();
    const int width = size.cx * set.scale;
    const int height = size.cy * set.scale;
    const int anchor = set.anchor < 9 ? set.anchor : 0;

    const SavedDc saved(dc);
    ClipTo(dc, content);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, content.left + Align(width, ui::Width(content), anchor % 3),
               content.top + Align(height, ui::Height(content), anchor / 3), width, height, source.get(), 0, 0, size.cx,
               size.cy, SRCCOPY);
}

void DrawNupGrid(HDC dc, const RECT& content, const DRIVER_DEVMODE& dm)
{
    const Grid grid = PreviewGrid(dm.pdNupPages, IsPageTurned(dm));
    if (dm.pdLayoutMode != LayoutMode::Nup || dm.pdNupOption264 == 0 || grid.Cells() == 1) return;

    constexpr int kPenStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    const int style = dm.pdNupOption264 <= std::size(kPenStyles) ? kPenStyles[dm.pdNupOption264 - 1] : PS_SOLID;
    const OwnedPen pen(CreatePen(style, std::max<int>(int16_t(dm.pdNupOption266), 1), RGB(0, 0, 0)));
    const SelectedObject selectedPen(dc, pen.get());
    const SelectedObject selectedBrush(dc, GetStockObject(NULL_BRUSH));
    const auto line = [dc](POINT from, POINT to) {
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
    };

    Rectangle(dc, content.left, content.top, content.right, content.bottom);
    for (int column = 1; column < grid.columns; ++column) {
        const int x = content.left + column * (ui::Width(content) / grid.columns);
        line({x, content.top}, {x, content.bottom});
    }
    for (int row = 1; row < grid.rows; ++row) {
        const int y = content.top + row * (ui::Height(content) / grid.rows);
        line({content.left, y}, {content.right, y});
    }
}

/// Copies `source` without its `blank` parts, turned and mirrored as the printer would.
void DrawFlipped(HDC dc, POINT center, const BitmapDc& source, COLORREF blank, const DRIVER_DEVMODE& dm)
{
    const bool halfTurn = dm.pdFeature7 == kOn;
    const Mirror mirror = Has(dm.pdCapsD, CapsD::Mirror) ? dm.pdFeature16 : Mirror::None;
    const bool across = halfTurn != (mirror == Mirror::LeftRight);
    const bool down = halfTurn != (mirror == Mirror::TopBottom);

    if (!across && !down) return TransparentBltCentered(dc, center, source.Size(), source.get(), blank);

    const BitmapDc target(dc, source.Size());
    const auto [width, height] = source.Size();
    SetStretchBltMode(target.get(), COLORONCOLOR);
    StretchBlt(target.get(), across ? width - 1 : 0, down ? height - 1 : 0, across ? -width : width,
               down ? -height : height, source.get(), 0, 0, width, height, SRCCOPY);
    TransparentBltCentered(dc, center, target.Size(), target.get(), blank);
}

/// What is printed on a sheet of this size.
void DrawPrint(HDC dc, POINT center, SIZE sheet, const DRIVER_DEVMODE& dm, const PAGE_PICTURE_SET& set, COLORREF& key)
{
    constexpr int kMargin = kPreviewInset / 2;
    const RECT content = {kMargin, kMargin, sheet.cx - kMargin, sheet.cy - kMargin};
    const COLORREF blank = key;

    const BitmapDc print(dc, sheet);
    print.Fill(blank);
    DrawLayout(print.get(), content, set, key);
    DrawNupGrid(print.get(), content, dm);
    DrawPiece(print.get(), {sheet.cx / 2, sheet.cy / 2}, set.order, key);
    DrawFlipped(dc, center, print, blank, dm);
}

} // namespace

COLORREF AdjustKeyColor(HDC like, HBITMAP picture, COLORREF key)
{
    const BitmapDc source(like, picture);
    const int right = source.Size().cx - 1;
    const int bottom = source.Size().cy - 1;
    if (right < 0 || bottom < 0) return key;

    const COLORREF nearest =
        std::ranges::min({GetPixel(source.get(), 0, 0), GetPixel(source.get(), right, 0),
                          GetPixel(source.get(), 0, bottom), GetPixel(source.get(), right, bottom)},
                         {}, [key](COLORREF corner) { return ColorShift(corner, key).Sum(); });
    return ColorShift(nearest, key).IsSlight() ? nearest : key;
}

void DrawPagePicture(HDC dc, const RECT& area, const DRIVER_DEVMODE& dm, const PAGE_PICTURE_SET& set, COLORREF& key)
{
    const POINT center = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    const SavedDc whole(dc);
    ClipTo(dc, area);

    const SIZE sheet = DrawPiece(dc, center, set.page, key);
    {
        const SavedDc unclipped(dc);
        if (sheet.cx > 0 && sheet.cy > 0) {
            // Nothing but the turned corner may hide the sheet's edge.
            constexpr int kEdge = 2;
            const POINT corner = {center.x - sheet.cx / 2, center.y - sheet.cy / 2};
            ClipTo(dc, {corner.x + kEdge, corner.y + kEdge, corner.x + sheet.cx - kEdge, corner.y + sheet.cy - kEdge});
            if (set.layout) DrawPrint(dc, center, sheet, dm, set, key);
        }
        DrawPiece(dc, center, set.punch, key);
        DrawPiece(dc, center, set.staple, key);
    }
    DrawPiece(dc, center, set.duplex, key);
}

} // namespace kt::sheets

/*
 * Draws a miniature page with the watermark on it and turns mouse drags over that page into
 * offsets in percent; it also paints a text label on a chosen background. SetPaper works out the
 * page rectangle that painting, hit testing and dragging share, and until that rectangle is
 * non-empty they all do nothing. SetWatermark stores its own copy and repaints, whereas SetPaper
 * asks for no repaint. A drag does not touch the stored watermark: the new offsets go only to the
 * handler, so the picture follows the mouse only if they come back through SetWatermark.
 */
#include "sheets/device/marks/watermark_preview.h"

#include "common/base/strings.h"
#include "common/base/units.h"
#include "common/resources/icons.h"
#include "common/ui/drawing.h"
#include "sheets/device/marks/page_picture.h"
#include "sheets/framework/resource_scope.h"

#include <cmath>
#include <numbers>

namespace kt::sheets {
namespace {

constexpr COLORREF kBorderColor = RGB(0x00, 0x41, 0x84);
constexpr int kBorderWidth = 2;
// In 0.1 mm, so 210 by 297 mm; it stands in when the effective paper size is not known.
constexpr PaperSize kA4 = {2100, 2970};

double Radians(int degrees)
{
    return degrees * std::numbers::pi / 180;
}

POINT CenterOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

OwnedFont MakeFont(const LOGFONTA& chosen, int height)
{
    LOGFONTA font = chosen;
    // A negative height makes GDI match the character height instead of the cell height. It is at
    // least 1 because 0 would select a default size. The escapement is kept from the chosen font,
    // so the text stays rotated.
    font.lfHeight = -std::max(1, height);
    font.lfWidth = 0;
    font.lfUnderline = font.lfStrikeOut = FALSE;
    return OwnedFont(CreateFontIndirectA(&font));
}

void DrawCircle(HDC dc, POINT center, SIZE text)
{
    // Text of 100 by 20 pixels gets a radius of 1.15 * 50, cut to 57.
    const int radius = int(1.15 * (std::max(text.cx, text.cy) / 2));
    Ellipse(dc, center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

// `text` is the unrotated size. The y parts are negated because angles run anticlockwise while y
// grows downwards. Text of 100 by 20 at 0 degrees gives `end` = (55, 0) and `up` = (0, -10), which
// the first adjustment below widens to (0, -12): a box of 110 by 24.
void DrawBox(HDC dc, POINT center, SIZE text, int degrees)
{
    // From the centre to the middle of the box's end, and from there to a corner.
    const double along = Radians(degrees), across = Radians(degrees + 90);
    const POINT end = {int(0.55 * text.cx * std::cos(along) + 0.5), -int(0.55 * text.cx * std::sin(along) + 0.5)};
    POINT up = {int((text.cy * std::cos(across) + 1) * 0.5), -int((text.cy * std::sin(across) + 1) * 0.5)};
    // A box that is square to the page gets a little more room.
    if (up.x == 0 && degrees % 180 == 0) up.y = -int(text.cy * std::sin(across) * 0.6 + 0.5);
    if (up.y == 0 && degrees % 90 == 0) up.x = int(text.cy * std::cos(across) * 0.6 + 0.5);

    const auto corner = [&](int ends, int ups) {
        return POINT{center.x + ends * end.x + ups * up.x, center.y + ends * end.y + ups * up.y};
    };
    // The first corner is repeated because Polyline does not close the figure.
    const POINT corners[] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1), corner(-1, 1)};
    Polyline(dc, corners, std::size(corners));
}

} // namespace

void CWatermarkPreview::SetPaper(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const PaperSize paper = GetEffectivePaperSize(binding, dm).value_or(kA4);
    const bool extended = IsBeyondNormalCustomRange(binding, paper.width / 10, paper.length / 10, true);
    const bool landscape = dm.dmOrientation == DMORIENT_LANDSCAPE;
    page_ = PlacePaper(ClientRect(), paper, GetCustomSizeMaximum(binding, extended).value_or(kLargestUsualPaper),
                       landscape);
    // A landscape page shows its length across, so A4 gives 2970 here instead of 2100.
    paperWidth_ = landscape ? paper.length : paper.width;
}

void CWatermarkPreview::SetWatermark(const WATERMARK_RECORD& watermark)
{
    watermark_ = watermark;
    Repaint();
}

void CWatermarkPreview::Paint(HDC dc, const RECT&)
{
    // This also protects DrawWatermark from dividing by `paperWidth_`, which is 0 until SetPaper
    // has run.
    if (IsRectEmpty(&page_)) return;
    // Without the hollow brush the ellipse around the watermark would be filled and hide the text.
    const SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
    DrawPage(dc);
    DrawWatermark(dc);
}

void CWatermarkPreview::DrawPage(HDC dc) const
{
    const OwnedPen border(CreatePen(PS_SOLID, kBorderWidth, kBorderColor));
    const SelectedObject pen(dc, border.get());
    // The shifted frame goes first; the page then covers all of it but a strip at the right and
    // the bottom.
    Rectangle(dc, page_.left + kBorderWidth + 1, page_.top + kBorderWidth + 1, page_.right + kBorderWidth,
              page_.bottom + kBorderWidth);
    FillSolidRect(dc, page_, RGB(255, 255, 255));
    Rectangle(dc, page_.left, page_.top, page_.right, page_.bottom);
}

void CWatermarkPreview::DrawWatermark(HDC dc) const
{
    // The size may be half typed, or come from any application.
    const int points = std::clamp(watermark_.points, 0, 2 * kWatermarkPoints.highest);
    const OwnedFont font =
        MakeFont(watermark_.font, points * kTenthsOfMmPerInch / kPointsPerInch * ui::Width(page_) / paperWidth_);
    const OwnedPen pen(CreatePen(PS_SOLID, 1, watermark_.colour));
    // Declared after the font and the pen, so it is destroyed before them: a GDI object must not
    // be deleted while it is selected.
    const SavedDc saved(dc);
    SelectObject(dc, font.get());
    SelectObject(dc, pen.get());
    SetTextColor(dc, watermark_.colour);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_CENTER | TA_BOTTOM);
    IntersectClipRect(dc, page_.left, page_.top, page_.right, page_.bottom);

    const std::wstring text = ToWide(FieldText(watermark_.text));
    SIZE extent;
    // The extent is measured as if the text were horizontal, whatever its escapement.
    if (!GetTextExtentPoint32W(dc, text.data(), text.size(), &extent)) return;

    POINT center = CenterOf(page_);
    center.x += ui::Width(page_) * kWatermarkOffsets.Clamp(watermark_.x) / 100;
    center.y += ui::Height(page_) * kWatermarkOffsets.Clamp(watermark_.y) / 100;
    const int degrees = watermark_.font.lfEscapement / 10;
    // TextOutW takes the bottom centre of the text, so this goes half the text height from the
    // centre towards its foot: with a height of 20, 10 pixels down at 0 degrees and 10 to the
    // right at 90.
    const POINT foot = {center.x + int(extent.cy * std::sin(Radians(degrees)) / 2),
                        center.y + int(extent.cy * std::cos(Radians(degrees)) / 2)};

    const bool outline = Has(watermark_.flags, WatermarkStyle::Outline);
    // Inside a path the glyphs are recorded, not drawn; StrokePath then traces them with the pen.
    if (outline) BeginPath(dc);
    TextOutW(dc, foot.x, foot.y, text.data(), text.size());
    if (outline && EndPath(dc)) StrokePath(dc);

    if (watermark_.frame == WatermarkFrame::Circle) DrawCircle(dc, center, extent);
    if (watermark_.frame == WatermarkFrame::Box) DrawBox(dc, center, extent, degrees);
}

ui::Reply CWatermarkPreview::OnMessage(const ui::Message& message)
{
    // Capture is taken only by a press on the page, so it marks a drag that began there.
    const bool dragging = GetCapture() == handle_;
    switch (message.id) {
    case WM_LBUTTONDOWN:
        if (PtInRect(&page_, message.Point())) {
            SetCapture(handle_);
            TrackPoint(message.Point());
        }
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (dragging) TrackPoint(message.Point());
        if (dragging && message.id == WM_LBUTTONUP) ReleaseCapture();
        return 0;
    case WM_SETCURSOR: {
        const HCURSOR hand = LoadCursorW(CurrentResourceModule(), MAKEINTRESOURCEW(IDC_HAND_CURSOR));
        if (!hand || !IsCursorOnPage()) return {};
        SetCursor(hand);
        return TRUE;
    }
    default: return Canvas::OnMessage(message);
    }
}

// The inverse of the offsets in DrawWatermark: on a page 200 pixels wide, a point 30 to the right
// of the centre gives 15. Points beyond the page, which capture still delivers, are clamped.
void CWatermarkPreview::TrackPoint(POINT point) const
{
    if (IsRectEmpty(&page_) || !dragged_) return;
    const POINT center = CenterOf(page_);
    dragged_({kWatermarkOffsets.Clamp((point.x - center.x) * 100 / ui::Width(page_)),
              kWatermarkOffsets.Clamp((point.y - center.y) * 100 / ui::Height(page_))});
}

bool CWatermarkPreview::IsCursorOnPage() const
{
    POINT cursor;
    return GetCursorPos(&cursor) && ScreenToClient(handle_, &cursor) && PtInRect(&page_, cursor);
}

void CScrollingLabel::SetBackColor(COLORREF color)
{
    background_ = color;
    Repaint();
}

void CScrollingLabel::Paint(HDC dc, const RECT& area)
{
    FillSolidRect(dc, area, background_);
    RECT bounds = area;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, Text().c_str(), -1, &bounds, DT_EXPANDTABS);
}

} // namespace kt::sheets

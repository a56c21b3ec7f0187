/*
 * Plays an overlay form into a bitmap once and paints the control from that bitmap afterwards.
 * ShowForm reads the file and, for a name that is not empty, calls Play, which places the page,
 * draws a framed sheet and plays the metafile on it. Paint only reads what they leave behind:
 * damaged_ decides first, then picture_, which is copied to the place held in page_.
 */
#include "sheets/device/marks/overlay_preview.h"

#include "common/resources/icons.h"
#include "sheets/device/marks/page_picture.h"

namespace kt::sheets {
namespace {

constexpr COLORREF kFrameColor = RGB(0x00, 0x00, 0xA0);
constexpr int kFrameWidth = 2;
constexpr int kPercentOfLargestPaper = 80;

/// Only the size of a user's paper is taken from the file: that paper may have been changed since.
PaperSize PaperOf(const SHEET_CONTEXT& context, const OVERLAY_FILE_HEADER& header)
{
    const PaperSize stored = {header.paperWidth, header.paperLength};
    if (header.paperSize >= kFirstUserPaper && stored.width != 0 && stored.length != 0) return stored;
    const auto record = GetPaperRecord(context.binding, context.pUserPapers.get(), header.paperSize);
    return record ? PaperSize{record->portrait.size.width, record->portrait.size.length} : stored;
}

RECT PlaceForm(const SHEET_CONTEXT& context, const OVERLAY_FILE_HEADER& header, const RECT& area)
{
    PaperSize paper = PaperOf(context, header);
    // A paper larger than the first maximum is measured against the second one and cut to it, so
    // the page never outgrows the scale it is drawn to.
    PaperSize largest = GetCustomSizeMaximum(context.binding, false).value_or(kLargestUsualPaper);
    if (paper.width > largest.width || paper.length > largest.length) {
        largest = GetCustomSizeMaximum(context.binding, true).value_or(largest);
        paper = {std::min(paper.width, largest.width), std::min(paper.length, largest.length)};
    }
    // The page is placed in a square, so that turning the paper does not change its scale.
    const int side = std::min(ui::Width(area), ui::Height(area));
    return PlacePaper({0, 0, side, side}, paper, largest, header.orientation != DMORIENT_PORTRAIT,
                      kPercentOfLargestPaper);
}

} // namespace

bool COverlayPreview::ShowForm(const SHEET_CONTEXT& context, std::wstring_view name)
{
    picture_.reset();
    const auto overlay = ReadOverlayFile(OverlayPath(context.szUserDataDir, name));
    // The order matters: an empty name ends the test before Play, so it is not damaged and leaves
    // no picture. If Play fails halfway, damaged_ keeps Paint from using the unfinished bitmap.
    damaged_ = !name.empty() && !(overlay && Play(context, *overlay));
    Repaint();
    return !damaged_;
}

bool COverlayPreview::Play(const SHEET_CONTEXT& context, const Overlay& overlay)
{
    page_ = PlaceForm(context, overlay.header, ClientRect());
    if (IsRectEmpty(&page_)) return false;

    // The bitmap holds the page alone and starts at 0, 0. The offset within the control stays in
    // page_ for Paint.
    const RECT whole = {0, 0, ui::Width(page_), ui::Height(page_)};
    const HDC dc = picture_.emplace(WindowDc(handle_).get(), SIZE{whole.right, whole.bottom}).get();
    const OwnedPen frame(CreatePen(PS_SOLID, kFrameWidth, kFrameColor));
    const SelectedObject pen(dc, frame.get()), brush(dc, GetSysColorBrush(COLOR_WINDOW));
    Rectangle(dc, whole.left, whole.top, whole.right, whole.bottom);
    return PlayEnhMetaFile(dc, overlay.page.get(), &whole);
}

void COverlayPreview::Paint(HDC dc, const RECT& area)
{
    if (damaged_) {
        const POINT center = {ui::Width(area) / 2, ui::Height(area) / 2};
        DrawBitmapTransparentCentered(dc, center, LoadResourceBitmap(IDB_NO_OVERLAY_PREVIEW).get(), LoadKeyColor());
    } else if (picture_) {
        BitBlt(dc, page_.left, page_.top, ui::Width(page_), ui::Height(page_), picture_->get(), 0, 0, SRCCOPY);
    }
}

} // namespace kt::sheets

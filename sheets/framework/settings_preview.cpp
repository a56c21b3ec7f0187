/*
 * Paints the preview in layers: the background, the paper names, the setting icons and last the
 * page picture. Attach has to come first, as it supplies the context, the DEVMODE, the key colour
 * and the background. The control keeps only a pointer to the DEVMODE and reads it at each
 * painting, so a change shows once Invalidate has been called. The background with its key colour
 * left out is kept between paintings.
 */
#include "sheets/framework/settings_preview.h"

#include "common/resources/icons.h"
#include "common/settings/job_flags.h"
#include "sheets/core/display_names.h"
#include "sheets/framework/preview/page_picture.h"

namespace kt::sheets {
namespace {

// In pixels, as the background has room for them.
constexpr RECT kTextArea = {16, 11, 238, 37};
constexpr RECT kPageArea = {19, 54, 235, 225};
constexpr RECT kIconArea = {7, 250, 250, 325};
// This is below the icon area, which ends at 325, so the room exists only in the taller picture of
// PreviewMode::Page.
constexpr POINT kButtonPosition = {70, 335};

constexpr int kIconsInRow = 7;
constexpr int kIconRows = 2;

void DrawCentered(HDC dc, const std::wstring& text, RECT area)
{
    // A user's paper may well have an ampersand in its name.
    DrawTextW(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
}

} // namespace

void CSettingsPreview::Attach(const SHEET_CONTEXT& context, PreviewMode mode, const DRIVER_DEVMODE* dm)
{
    context_ = &context;
    dm_ = dm ? dm : &context.dmWorking;
    keyColor_ = LoadKeyColor();
    background_ = LoadResourceBitmap(mode == PreviewMode::Page ? IDB_PAGE_PREVIEW : IDB_DIALOG_PREVIEW);
    if (!background_) return;
    const SIZE size = GetBitmapSize(background_.get());
    Resize(size.cx, size.cy);
    Repaint(false);
}

void CSettingsPreview::Invalidate() const
{
    if (!handle_) return;
    // Only these three areas depend on the settings. They are not erased first, because Paint lays
    // the background over them again.
    for (const RECT& area : {kTextArea, kIconArea, kPageArea})
        InvalidateRect(handle_, &area, FALSE);
}

POINT CSettingsPreview::GetButtonPosition() const
{
    return kButtonPosition;
}

void CSettingsPreview::Paint(HDC dc, const RECT&)
{
    if (!context_) return;

    DrawBaseBitmap(dc);
    DrawPaperText(dc);
    DrawSettingIcons(dc);
    DrawPagePicture(dc, kPageArea, *dm_, SelectPageBitmaps(*context_, *dm_), keyColor_);
}

void CSettingsPreview::DrawBaseBitmap(HDC dc)
{
    // Leaving the key out of so large a bitmap is slow, so the result is kept while the dialog keeps its colour.
    const SIZE size = GetBitmapSize(background_.get());
    // This must be read before anything is drawn, while the corner still shows the dialog's
    // colour.
    const COLORREF dialogColor = GetPixel(dc, 0, 0);
    if (backdrop_ && dialogColor == backdropColor_) {
        BitBlt(dc, 0, 0, size.cx, size.cy, backdrop_->get(), 0, 0, SRCCOPY);
        return;
    }
    DrawBitmapTransparentCentered(dc, {size.cx / 2, size.cy / 2}, background_.get(), keyColor_);
    // The copy is taken before texts and icons are drawn, so that it holds the background alone.
    BitBlt(backdrop_.emplace(dc, size).get(), 0, 0, size.cx, size.cy, dc, 0, 0, SRCCOPY);
    backdropColor_ = dialogColor;
}

void CSettingsPreview::DrawPaperText(HDC dc) const
{
    const auto nameOf = [this](int16_t paper) {
        return GetPaperName(CurrentRcb(), context_->binding, context_->pUserPapers.get(), paper);
    };
    const std::wstring document = nameOf(dm_->dmPaperSize);
    const std::wstring output = L"-> " + nameOf(GetOutputPaperId(*dm_));
    const std::wstring both = document + L" " + output;

    // The background is a picture and stays light whatever the system's colours are.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);

    SIZE extent{};
    GetTextExtentPointW(dc, both.c_str(), both.size(), &extent);
    // Names such as "A4 -> A3" share one line if they fit into 222 pixels. Otherwise the area is
    // split at 24: the document's paper goes above, the output paper below.
    if (extent.cx <= ui::Width(kTextArea)) return DrawCentered(dc, both, kTextArea);

    constexpr LONG kMiddle = (kTextArea.top + kTextArea.bottom) / 2;
    DrawCentered(dc, document, {kTextArea.left, kTextArea.top, kTextArea.right, kMiddle});
    DrawCentered(dc, output, {kTextArea.left, kMiddle + 1, kTextArea.right, kTextArea.bottom});
}

void CSettingsPreview::DrawSettingIcons(HDC dc) const
{
    const std::vector<UINT> icons = SelectSettingIcons(*context_, *dm_);
    const int pitch = GetSystemMetrics(SM_CXICON) + 3;
    for (int index = 0; index < std::min<int>(icons.size(), kIconsInRow * kIconRows); ++index) {
        // The index still moves on, which leaves the gap for an id of 0.
        if (icons[index] == 0) continue;
        // With icons 32 pixels wide the pitch is 35, so the seventh starts at 7 + 1 + 6 * 35 = 218
        // and ends at 250, the right edge of the area. The second row starts at 250 + 3 + 75 / 2 =
        // 290.
        DrawIcon(dc, kIconArea.left + 1 + index % kIconsInRow * pitch,
                 kIconArea.top + 3 + index / kIconsInRow * ui::Height(kIconArea) / kIconRows,
                 LoadResourceIcon(icons[index]));
    }
}

} // namespace kt::sheets

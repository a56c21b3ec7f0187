/*
 * Shows whether the job has a watermark or an overlay and opens the dialog for each. The check
 * boxes are drawn from the flags in dm_, not the other way round: checking a box opens its dialog,
 * while clearing it removes the flags and keeps the names and the watermark record.
 * RefreshControls then shows the state and the descriptions again.
 */
#include "sheets/device/marks/watermark_overlay_page.h"

#include "common/base/format.h"
#include "sheets/device/marks/overlay_form_dialog.h"
#include "sheets/device/marks/watermark_editor_dialog.h"

namespace kt::sheets {

void CWatermarkOverlayPage::OnInitDialog()
{
    watermark_.OnClick([this] { OnWatermarkCheck(); });
    overlay_.OnClick([this] { OnOverlayCheck(); });
    OnClick(IDC_OPEN_WATERMARK_EDITOR, [this] { EditWatermark(); });
    OnClick(IDC_OPEN_OVERLAY_FORM, [this] { EditOverlay(); });
}

void CWatermarkOverlayPage::RefreshControls()
{
    watermark_.SetChecked(Has(dm_.pdWatermarkFlags, WatermarkFlags::Print));
    Item(IDC_WATERMARK_DESCRIPTION).SetText(DescribeWatermark());
    const bool watermarks = CanUse(CapsB::Watermark, Feature::Watermark);
    EnableItems({IDC_WATERMARK_GROUP, IDC_WATERMARK_ON}, watermarks);
    EnableItems({IDC_WATERMARK_DESCRIPTION, IDC_OPEN_WATERMARK_EDITOR}, watermarks && watermark_.IsChecked());

    overlay_.SetChecked(HasAny(dm_.pdOverlayFlags, kOverlayModes));
    Item(IDC_OVERLAY_DESCRIPTION).SetText(DescribeOverlay());
    const bool overlays = CanUse(CapsB::Overlay, Feature::Overlay);
    EnableItems({IDC_OVERLAY_GROUP, IDC_OVERLAY_ON}, overlays);
    EnableItems({IDC_OVERLAY_DESCRIPTION, IDC_OPEN_OVERLAY_FORM}, overlays && overlay_.IsChecked());
}

void CWatermarkOverlayPage::OnWatermarkCheck()
{
    // Checking the box sets no flag by itself. WriteToDevmode sets it after OK, so after Cancel
    // the flags still say off.
    if (watermark_.IsChecked()) return EditWatermark();
    Clear(dm_.pdWatermarkFlags, WatermarkFlags::Print);
    OnEdited();
}

void CWatermarkOverlayPage::EditWatermark()
{
    CWatermarkEditorDialog editor(context_, *this);
    const int result = editor.DoModal();
    if (result == IDOK) editor.WriteToDevmode(dm_);
    AfterDialog(result);
}

void CWatermarkOverlayPage::OnOverlayCheck()
{
    if (overlay_.IsChecked()) return EditOverlay();
    // Has to be read before the flags are cleared. The form dialog and the description use it
    // while the overlay is off.
    rememberedMode_ = dm_.pdOverlayFlags & kOverlayModes;
    Clear(dm_.pdOverlayFlags, kOverlayModes);
    OnEdited();
}

void CWatermarkOverlayPage::EditOverlay()
{
    COverlayFormDialog dialog(context_, *this);
    dialog.SetRememberedMode(rememberedMode_);
    AfterDialog(dialog.DoModal());
}

std::wstring CWatermarkOverlayPage::DescribeWatermark() const
{
    const WATERMARK_RECORD& watermark = dm_.pdWatermark;
    const std::string_view name = FieldText(watermark.name), text = FieldText(watermark.text);
    // A watermark without a name is described by its text; without either, the description stays
    // blank.
    if (name.empty()) return text.empty() ? L"" : Format(LoadString(IDS_WATERMARK_UNLISTED), text);

    // The check loads the list from its file each time, so it sees changes that the editor saved
    // even if it was then cancelled.
    return ToWide(name) + (IsWatermarkListed(context_, watermark) ? L"" : LoadString(IDS_WATERMARK_CHANGED_SUFFIX));
}

std::wstring CWatermarkOverlayPage::DescribeOverlay() const
{
    // While the overlay is off, the remembered mode decides which of the two names is shown. Make
    // goes before Print if both flags are set.
    const OverlayFlags mode = HasAny(dm_.pdOverlayFlags, kOverlayModes) ? dm_.pdOverlayFlags : rememberedMode_;
    if (Has(mode, OverlayFlags::Make)) return ToWide(FieldText(dm_.pdOverlayMakeName));
    return Has(mode, OverlayFlags::Print) ? ToWide(FieldText(dm_.pdOverlayFileName)) : L"";
}

bool CWatermarkOverlayPage::CanUse(CapsB capability, Feature feature) const
{
    // The model must have the capability, and the option model must not forbid switching the
    // feature on.
    return Has(dm_.pdCapsB, capability) && !context_.pOptionModel->IsValueForbidden(feature, kOn);
}

} // namespace kt::sheets

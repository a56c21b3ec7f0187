// Where the user designs the job's watermark and keeps a list of them. Changes to the list survive Cancel.
#pragma once

#include "common/resources/marks.h"
#include "sheets/device/marks/watermark_list.h"
#include "sheets/device/marks/watermark_preview.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

WatermarkRestrictions GetWatermarkRestrictions(const SHEET_CONTEXT& context);

/// Whether the user's list has this watermark, as the sheet's render mode would print it.
bool IsWatermarkListed(const SHEET_CONTEXT& context, const WATERMARK_RECORD& watermark);

class CWatermarkEditorDialog : public CSheetDialog {
public:
    CWatermarkEditorDialog(SHEET_CONTEXT& context, ui::Window parent);

    /// Stores the watermark and switches it on.
    void WriteToDevmode(DRIVER_DEVMODE& dm) const;

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    void OnEdited() override;
    void OnOK() override;

    void SetUpFields();
    void SetUpNumbers();
    void SetUpPosition();
    void RefreshStyles() const;

    WATERMARK_RECORD DefaultWatermarkRecord() const;
    void SetAngle(int degrees);
    void SetPosition(POINT position);
    /// Answers whether the size or the angle was out of range.
    bool ClampNumbers();
    void OnFont();
    void OnColour();

    void FillList() const;
    void SelectMatchingRecord() const;
    void OnListSelChange(size_t index);
    void OnAddToList();
    void OnDelete();
    void AfterListChange(bool saved);
    /// Tells the user when the name cannot be used.
    bool CheckName(UINT captionId) const;

    const WatermarkSupport support_;
    const WatermarkRestrictions restrictions_ = GetWatermarkRestrictions(context_);
    CWatermarkList list_{context_.binding};
    WATERMARK_RECORD record_ = Sealed(context_.dmWorking.pdWatermark);
    bool modified_ = false; ///< Since the record was taken from the list or put there.

    ui::ListBox names_{*this, IDC_WATERMARK_LIST};
    CByteLimitedEdit name_{*this, IDC_WATERMARK_NAME};
    CByteLimitedEdit text_{*this, IDC_WATERMARK_TEXT};
    CSignedNumberEdit size_{*this, IDC_WATERMARK_SIZE};
    ui::Spin sizeSpin_{*this, IDC_WATERMARK_SIZE_SPIN};
    CSignedNumberEdit angle_{*this, IDC_WATERMARK_ANGLE};
    ui::Spin angleSpin_{*this, IDC_WATERMARK_ANGLE_SPIN};
    CScrollingLabel sample_{*this, IDC_WATERMARK_SAMPLE};
    ui::Button seeThrough_{*this, IDC_WATERMARK_SEE_THROUGH};
    ui::Button outline_{*this, IDC_WATERMARK_OUTLINE};
    ui::RadioGroup<WatermarkFrame> frame_{*this,
                                          {{IDC_WATERMARK_NO_FRAME, WatermarkFrame::None},
                                           {IDC_WATERMARK_CIRCLE, WatermarkFrame::Circle},
                                           {IDC_WATERMARK_BOX, WatermarkFrame::Box}}};
    ui::ComboBox pages_{*this, IDC_WATERMARK_PAGES};
    ui::ComboBox layer_{*this, IDC_WATERMARK_LAYER};
    ui::ScrollBar x_{*this, IDC_WATERMARK_X};
    ui::ScrollBar y_{*this, IDC_WATERMARK_Y};
    CWatermarkPreview preview_{*this, IDC_WATERMARK_PREVIEW};
};

} // namespace kt::sheets

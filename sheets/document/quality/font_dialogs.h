// The dialogs that decide how TrueType text reaches the printer.
#pragma once

#include "common/resources/quality.h"
#include "sheets/document/quality/font_table.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {

class CTrueTypeFontDialog : public CSettingsDialog {
public:
    CTrueTypeFontDialog(SHEET_CONTEXT& context, ui::Window parent)
        : CSettingsDialog(IDD_TRUETYPE_FONTS, context, parent)
    {}

private:
    void OnInitDialog() override;
    void RefreshControls() override;

    ui::RadioGroup<TrueTypeFlags> form_{*this,
                                        {{IDC_FONTS_AS_OUTLINES, TrueTypeFlags::DownloadOutlines},
                                         {IDC_FONTS_AS_BITMAPS, TrueTypeFlags::DownloadBitmaps}}};
    ui::Button useDeviceFonts_{*this, IDC_USE_DEVICE_FONTS};
    ui::Button openTable_{*this, IDC_OPEN_FONT_TABLE};
};

/// Edits the user's file of substitutions, which is no part of the DEVMODE: OK here writes it for good.
class CFontSubstitutionDialog : public CSheetDialog {
public:
    CFontSubstitutionDialog(SHEET_CONTEXT& context, ui::Window parent);

private:
    void OnInitDialog() override;
    void OnOK() override;

    void FillList();
    void ShowSubstitute();
    void OnSubstituteChosen(size_t item);
    FontSubstitution* SelectedFace();

    std::wstring path_;
    FontTable table_;
    CColumnListBox list_{*this, IDC_FONT_TABLE};
    ui::ComboBox substitute_{*this, IDC_SUBSTITUTE};
};

} // namespace kt::sheets

// What the dialogs of the five layouts have in common: the papers, the preview and the buttons with pictures.
#pragma once

#include "common/resources/layouts.h"
#include "sheets/framework/dialogs.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/settings_preview.h"

namespace kt::sheets {

/// Turns a layout on and gives it what it cannot do without: an output paper to fit to, or the tiles of a poster.
void EnterLayout(const SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, LayoutMode layout);

/// Edits a copy of the settings in which its layout is on, so Cancel leaves the old layout in place.
class CLayoutDialog : public CSettingsDialog {
protected:
    CLayoutDialog(UINT templateId, LayoutMode layout, SHEET_CONTEXT& context, ui::Window parent)
        : CSettingsDialog(templateId, context, parent), layout_(layout)
    {}

    /// Sets up the layout's own controls. The copy of the settings has been resolved by then.
    virtual void SetUpControls() = 0;
    /// Follows the user's choice of an output paper, before the controls are refreshed.
    virtual void OnOutputPaperChanged() {}
    void RefreshControls() override;

    bool IsPortrait() const { return dm_.dmOrientation == DMORIENT_PORTRAIT; }
    /// Offers the ways to turn a page whose orientation is not the sheet's.
    void BindPageTurn(ui::ComboBox& list, PageTurn& field);

    /// Buttons whose ids follow each other row by row, and the group box around them.
    struct ButtonGrid {
        int groupId;
        int firstId;
        int count;
        int columns;
    };

    /// A small dialog font makes buttons too small for their icons. Enlarges them, and answers whether it had to.
    bool MakeRoomForIcons(const ButtonGrid& grid, SIZE needed) const;

    CSettingsPreview preview_{*this, IDC_DIALOG_PREVIEW};

private:
    void OnInitDialog() final;
    void SetUpPapers();

    LayoutMode layout_;
    ui::ComboBox outputPaper_{*this, IDC_SHEET_PAPER};
};

} // namespace kt::sheets

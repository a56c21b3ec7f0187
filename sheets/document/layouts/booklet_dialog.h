// A booklet: its binding edge, the sheets that are folded together, and the gutter.
#pragma once

#include "sheets/document/layouts/layout_dialog.h"
#include "sheets/document/layouts/length_field.h"

namespace kt::sheets {

class CBookletDialog : public CLayoutDialog {
public:
    CBookletDialog(SHEET_CONTEXT& context, ui::Window parent)
        : CLayoutDialog(IDD_BOOKLET, LayoutMode::Booklet, context, parent)
    {}

private:
    void SetUpControls() override;
    void OnOK() override;

    ui::RadioGroup<BookletBinding> binding_{
        *this, {{IDC_BINDING_LEFT, BookletBinding::Left}, {IDC_BINDING_RIGHT, BookletBinding::Right}}};
    ui::ComboBox sheets_{*this, IDC_BOOKLET_SHEETS};
    ui::ComboBox turn_{*this, IDC_BOOKLET_TURN};
    LengthField gutter_{*this, IDC_GUTTER, IDC_GUTTER_SPIN, IDC_GUTTER_RANGE};
};

} // namespace kt::sheets

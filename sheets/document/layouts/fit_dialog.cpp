#include "sheets/document/layouts/fit_dialog.h"

namespace kt::sheets {

void CFitToPaperDialog::SetUpControls()
{
    keepProportions_.OnClick([this] {
        dm_.pdFitOption = keepProportions_.IsChecked() ? FitOption{} : FitOption::Stretch;
        RefreshControls();
    });
}

void CFitToPaperDialog::RefreshControls()
{
    const bool stretch = dm_.pdFitOption == FitOption::Stretch;
    keepProportions_.SetChecked(!stretch);
    picture_.SetBitmap((stretch ? stretched_ : inProportion_).get());
    CLayoutDialog::RefreshControls();
}

} // namespace kt::sheets

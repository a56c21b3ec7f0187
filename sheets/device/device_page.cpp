#include "sheets/device/device_page.h"

#include "common/system/printer.h"

namespace kt::sheets {

bool CDevicePage::SaveTrayTable() const
{
    CFormTrayTable& trays = *context_.pFormTray;
    trays.RemoveUninstalledTrays(*context_.pInstalledOptions);
    return trays.Records().empty() || trays.Save();
}

bool CDevicePage::OnApply()
{
    if (context_.HasPermission()) {
        if (!Save()) {
            ShowMessage(IDS_DEVICE_SAVE_FAILED, IDS_DEVICE_CAPTION, MB_ICONERROR);
            return false;
        }
        PublishPrinterInDirectory(context_.hPrinter);
    }
    ReportSuccess();
    return true;
}

} // namespace kt::sheets

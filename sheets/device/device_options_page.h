// The page on which the administrator says which options the printer has, beside a picture of it so equipped.
#pragma once

#include "sheets/device/device_page.h"
#include "sheets/device/device_picture.h"
#include "sheets/framework/edits.h"

namespace kt::sheets {

/// Edits the sheet's option list, so the other page sees a change at once and the printer on OK.
class CDeviceOptionsPage : public CDevicePage {
public:
    explicit CDeviceOptionsPage(SHEET_CONTEXT& context) : CDevicePage(IDD_DEVICE_OPTIONS, context) {}

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool Save() override;

    void ArrangeRows();
    /// Returns whether the text runs over more than one line.
    bool TakeLabelFromModel(ui::Window label, ResourceKey key) const;
    void SetUpTrayCount();
    void FillLists();
    void ConnectLists();

    /// Makes `change` what choosing an item of the list does.
    void OnChoice(ui::ComboBox& list, std::function<void(int)> change);
    void InstallTrays(int total);
    void ShowTrayCount() const;
    void ShowFinisher() const;
    void SetFinisherUnit(OptionValue unit, bool fitted);
    void QueryDevice();

    INSTALLED_OPTION* SideFeederRow() const;
    INSTALLED_OPTION* OutputBinRow() const;
    bool IsFitted(OptionClass optionClass) const { return options_.CountInstalled(optionClass) > 0; }
    /// Lets `dm` use a disk or duplex unit that has been installed on this page. True when that changes it.
    bool FixDevmodeForOptionChanges(DRIVER_DEVMODE& dm) const;
    void FixPerUserDevmode() const;

    const MODEL_BINDING& binding_ = context_.binding;
    CInstalledOptions& options_ = *context_.pInstalledOptions;
    CFeatureAvailability& availability_ = *context_.pAvailability;
    const int disksAtFirst_ = options_.CountInstalled(OptionClass::HardDisk);
    const int duplexUnitsAtFirst_ = options_.CountInstalled(OptionClass::Duplex);
    ui::Range trayCounts_;

    CDevicePictureCtrl picture_{
        *this,
        IDC_DEVICE_PICTURE,
        context_,
        {IDC_DEVICE_TRAYS,
         {IDC_DEVICE_SIDE_FEEDER, IDC_DEVICE_DUPLEX, IDC_DEVICE_DISK, IDC_DEVICE_MEMORY, IDC_DEVICE_FINISHER,
          IDC_DEVICE_PUNCH, IDC_DEVICE_STAPLER, IDC_DEVICE_OUTPUT_BIN, IDC_DEVICE_DEPT_CODE, IDC_DEVICE_TRAY_SWITCH}}};
    CSignedNumberEdit trayCount_{*this, IDC_DEVICE_TRAYS};
    ui::Spin traySpin_{*this, IDC_DEVICE_TRAYS_SPIN};
    ui::ComboBox sideFeeder_{*this, IDC_DEVICE_SIDE_FEEDER};
    ui::ComboBox duplex_{*this, IDC_DEVICE_DUPLEX};
    ui::ComboBox disk_{*this, IDC_DEVICE_DISK};
    ui::ComboBox memory_{*this, IDC_DEVICE_MEMORY};
    ui::ComboBox finisher_{*this, IDC_DEVICE_FINISHER};
    ui::ComboBox punch_{*this, IDC_DEVICE_PUNCH};
    ui::ComboBox stapler_{*this, IDC_DEVICE_STAPLER};
    ui::ComboBox outputBin_{*this, IDC_DEVICE_OUTPUT_BIN};
    ui::ComboBox deptCode_{*this, IDC_DEVICE_DEPT_CODE};
    ui::ComboBox traySwitch_{*this, IDC_DEVICE_TRAY_SWITCH};
};

} // namespace kt::sheets

// The page on which the administrator says which paper and media type each tray holds.
#pragma once

#include "sheets/device/device_page.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {

class CTrayPaperPage : public CDevicePage {
public:
    explicit CTrayPaperPage(SHEET_CONTEXT& context);

private:
    void OnInitDialog() override;
    void RefreshControls() override;
    bool Save() override { return SaveTrayTable(); }

    void FillTrayList();
    void FillPapers(const FORM_TRAY_RECORD& tray);
    void FillMedia(const FORM_TRAY_RECORD& tray);
    void Load(int16_t FORM_TRAY_RECORD::*field, int16_t value);

    std::wstring PaperText(int16_t paper) const;
    std::wstring MediaText(int16_t media) const;
    /// The id by which the rules know a paper.
    int RuleValueOf(int16_t paper) const;
    bool Suits(int16_t media, int16_t paper) const;

    const COptionModel& rules_ = *context_.pOptionModel;
    CFormTrayTable& table_ = *context_.pFormTray;
    const bool offersMedia_ = context_.pAvailability->LacksMediaFlag1();
    int16_t current_ = 0;

    CColumnListBox trays_{*this, IDC_TRAY_LIST};
    ui::ComboBox paper_{*this, IDC_TRAY_PAPER};
    ui::ComboBox media_{*this, IDC_TRAY_MEDIA};
};

} // namespace kt::sheets

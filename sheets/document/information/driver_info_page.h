// The page that says which driver this is, and leads to the web. It changes no setting.
#pragma once

#include "common/resources/driver_info.h"
#include "sheets/framework/pages.h"

namespace kt::sheets {

class CDriverInfoPage : public CPropPage {
public:
    explicit CDriverInfoPage(SHEET_CONTEXT& context) : CPropPage(IDD_DRIVER_INFO, context) {}

private:
    /// An owner-drawn button that is all picture.
    class LogoButton : public ui::Button {
    public:
        using Button::Button;

        OwnedBitmap logo;
        HCURSOR cursor = nullptr; ///< Null for the ordinary one.

    private:
        void DrawItem(const DRAWITEMSTRUCT& item) override;
        ui::Reply OnMessage(const ui::Message& message) override;
    };

    void OnInitDialog() override;
    void RefreshControls() override;
    ui::Reply OnMessage(const ui::Message& message) override;

    void SetUpLogo();
    void LayoutLogoPanel(SIZE logo);
    ui::Reply ColorPanel(HDC dc, ui::Window control) const;

    LogoButton logoButton_{*this, IDC_LOGO};
    ui::Edit files_{*this, IDC_DRIVER_FILES};
    ui::Button printerPage_{*this, IDC_PRINTER_WEB_PAGE};
};

} // namespace kt::sheets

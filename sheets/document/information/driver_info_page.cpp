#include "sheets/document/information/driver_info_page.h"

#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/system/library.h"
#include "common/ui/drawing.h"
#include "sheets/core/display_names.h"
#include "sheets/document/information/driver_versions.h"
#include "sheets/framework/control_layout.h"

#include <shellapi.h>

namespace kt::sheets {
namespace {

constexpr COLORREF kPanelText = RGB(255, 255, 255);
constexpr COLORREF kPanelBackground = RGB(128, 128, 128);
constexpr COLORREF kListBackground = RGB(64, 64, 64);

constexpr int kGapAboveButtons = 10; ///< Pixels.
constexpr int kVersionColumn = 80;   ///< Dialog units.

std::wstring ModelWebAddress(const MODEL_BINDING& binding, LongText which)
{
    return ToWide(FieldText(QueryOrZero<LONG_TEXT_RECORD>(binding, which).text));
}

/// Empty when the port has no network address.
std::wstring PrinterWebAddress(const PORT_INFO& port)
{
    switch (port.addressKind) {
    case AddressKind::HostOrIpv4: return L"http://" + ToWide(port.address);
    case AddressKind::Ipv6: return L"http://[" + ToWide(port.address) + L']';
    default: return {};
    }
}

void OpenWebAddress(const std::wstring& address)
{
    if (address.empty()) return;
    const Library shell = LoadSystemLibrary(L"SHELL32.DLL");
    if (const auto execute = FindExport<decltype(ShellExecuteW)>(shell, "ShellExecuteW"))
        execute(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

void CDriverInfoPage::LogoButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (!logo) return;
    const BitmapDc picture(item.hDC, logo.get());
    BitBlt(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, picture.get(), 0, 0, SRCCOPY);
    if ((item.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

ui::Reply CDriverInfoPage::LogoButton::OnMessage(const ui::Message& message)
{
    if (message.id != WM_SETCURSOR || !cursor) return {};
    SetCursor(cursor);
    return TRUE;
}

void CDriverInfoPage::OnInitDialog()
{
    SetUpLogo();
    Item(IDC_ABOUT_TEXT).SetText(BuildDriverInfoText(context_));
    files_.Send(EM_SETTABSTOPS, 1, &kVersionColumn);
    // The list's text begins where the text above it does.
    const int indent = Item(IDC_ABOUT_TEXT).Bounds().left - files_.Bounds().left;
    files_.Send(EM_SETMARGINS, EC_LEFTMARGIN, indent);
    if (const auto list = BuildDriverFileList(context_)) files_.SetText(*list);

    ShowItems({IDC_PRINTER_WEB_PAGE, IDC_PRINTER_WEB_PAGE_HINT}, context_.pAvailability->TestModelFlag8());
    printerPage_.OnClick([this] { OpenWebAddress(PrinterWebAddress(context_.portInfo)); });
    OnClick(IDC_SUPPORT_SITE, [this] { OpenWebAddress(ModelWebAddress(context_.binding, LongText::WebAddress2)); });
    OnClick(IDC_DRIVER_WEB_LINKS, [this] { RunUrlJumpDialog(WebLinks::DriverInformation); });
}

void CDriverInfoPage::SetUpLogo()
{
    logoButton_.logo = LoadResourceBitmap(GetModelResourceId(context_.binding, ResourceKey::LogoBitmap, IDB_LOGO));
    if (logoButton_.logo) LayoutLogoPanel(GetBitmapSize(logoButton_.logo.get()));

    const std::wstring address = ModelWebAddress(context_.binding, LongText::WebAddress1);
    if (!address.empty()) logoButton_.cursor = LoadCursorW(Rcb().Module(), MAKEINTRESOURCEW(IDC_HAND_CURSOR));
    logoButton_.SetText(address);
    Tips().Add(logoButton_, address);
    logoButton_.OnClick([address] { OpenWebAddress(address); });
}

void CDriverInfoPage::LayoutLogoPanel(SIZE logo)
{
    const RECT button = logoButton_.Bounds();
    const int spareWidth = ui::Width(button) - logo.cx;
    const int bottom = std::min(button.top + logo.cy, printerPage_.Bounds().top - kGapAboveButtons);
    logoButton_.Resize(logo.cx, bottom - button.top);

    for (const int id : {IDC_ABOUT_PANEL, IDC_ABOUT_TEXT, IDC_DRIVER_FILES})
        ApplyControlGrowth(Item(id), {.left = spareWidth});
    // The list ends with the logo, unless the logo is so short that nothing would be left of it.
    const RECT list = files_.Bounds();
    if (bottom > list.top) files_.Resize(ui::Width(list), bottom - list.top);
}

void CDriverInfoPage::RefreshControls()
{
    printerPage_.Enable(printerPage_.IsShown() && !PrinterWebAddress(context_.portInfo).empty());
}

ui::Reply CDriverInfoPage::OnMessage(const ui::Message& message)
{
    if (message.id == WM_CTLCOLORSTATIC) {
        const auto dc = reinterpret_cast<HDC>(message.wParam);
        if (const ui::Reply brush = ColorPanel(dc, reinterpret_cast<HWND>(message.lParam))) return brush;
    }
    return CPropPage::OnMessage(message);
}

/// The stock brushes are of just these two greys.
ui::Reply CDriverInfoPage::ColorPanel(HDC dc, ui::Window control) const
{
    const bool list = control.Id() == IDC_DRIVER_FILES;
    if (!list && control.Id() != IDC_ABOUT_PANEL && control.Id() != IDC_ABOUT_TEXT) return {};
    SetTextColor(dc, kPanelText);
    SetBkColor(dc, list ? kListBackground : kPanelBackground);
    return reinterpret_cast<LRESULT>(GetStockObject(list ? DKGRAY_BRUSH : GRAY_BRUSH));
}

} // namespace kt::sheets

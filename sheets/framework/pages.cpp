#include "sheets/framework/pages.h"

#include "common/base/guard.h"
#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "common/system/os_version.h"
#include "sheets/framework/application.h"
#include "sheets/framework/status_monitor.h"
#include "sheets/framework/web_links.h"

namespace kt::sheets {
namespace {

/// The first status monitor that understands an IPv6 address.
constexpr uint32_t kIpv6StatusToolVersion = 2;

} // namespace

CPropPage::CPropPage(UINT templateId, SHEET_CONTEXT& context) : CSheetDialog(templateId, context, {}) {}

CPropPage::~CPropPage()
{
    // The window shows pictures of the resource library, which may go with this page's share of the context.
    Destroy();
}

PROPSHEETPAGEW CPropPage::Describe()
{
    PROPSHEETPAGEW description{};
    description.dwSize = PROPSHEETPAGEW_V2_SIZE;
    description.dwFlags = PSP_USECALLBACK | PSP_HASHELP;
    description.hInstance = Rcb().Module();
    description.pszTemplate = MAKEINTRESOURCEW(TemplateId());
    description.pfnDlgProc = Procedure;
    description.pfnCallback = PropPageCallback;
    description.lParam = reinterpret_cast<LPARAM>(this);
    // The sheet writes into a template that it is handed, so one in the read-only module goes by its id.
    if (Rcb().HasCachedDialog(TemplateId())) {
        description.dwFlags |= PSP_DLGINDIRECT;
        description.pResource = Rcb().LoadDialog(TemplateId());
    }
    return description;
}

HANDLE CPropPage::AddSheetPage(std::unique_ptr<CPropPage> page)
{
    const SHEET_CONTEXT& context = page->context_;
    if (!context.pfnComPropSheet || !page->Rcb().LoadDialog(page->TemplateId())) return nullptr;
    const PROPSHEETPAGEW description = page->Describe();
    const HPROPSHEETPAGE created = CreatePropertySheetPageW(&description);
    if (!created) return nullptr;

    // From here on PropPageCallback deletes the page.
    CPropPage& added = *page.release();
    const LONG_PTR handle = context.pfnComPropSheet(context.hComPropSheet, CPSFUNC_ADD_HPROPSHEETPAGE,
                                                    reinterpret_cast<LPARAM>(created), 0);
    if (handle == 0) {
        DestroyPropertySheetPage(created);
        return nullptr;
    }
    return added.pageHandle_ = reinterpret_cast<HANDLE>(handle);
}

INT_PTR CALLBACK CPropPage::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    const ui::Message message{id, wParam, lParam};
    auto* created = id == WM_INITDIALOG ? reinterpret_cast<CPropPage*>(message.Data<PROPSHEETPAGEW>().lParam) : nullptr;
    return Dispatch(window, message, created);
}

void CPropPage::JoinSheet()
{
    RefreshPortInfo(context_);
    // On Windows 2000 the flag is set in the print dialog too, which is told by the pages of its own that it has.
    if ((context_.dwRequestFlags & DM_USER_DEFAULT) && GetOsClass() == OsClass::Windows2000) {
        const ui::Window tabs = reinterpret_cast<HWND>(Sheet().Send(PSM_GETTABCONTROL));
        if (tabs.Send(TCM_GETITEMCOUNT) > context_.PageCount()) context_.dwRequestFlags &= ~DM_USER_DEFAULT;
    }
    Sheet().AddExtendedStyle(WS_EX_CONTEXTHELP);
}

ui::Reply CPropPage::OnMessage(const ui::Message& message)
{
    switch (message.id) {
    case WM_INITDIALOG:
        JoinSheet();
        CSheetDialog::OnMessage(message);
        return TRUE;
    case WM_SETTINGCHANGE:
        RefreshPortInfo(context_);
        Activate();
        return {};
    case WM_COMMAND:
        // OK and Cancel are the sheet's to act on.
        if (message.wParam == IDOK || message.wParam == IDCANCEL) return {};
        break;
    case WM_NOTIFY:
        if (const auto& header = message.Data<NMHDR>();
            header.hwndFrom == handle_ || header.hwndFrom == Sheet().Handle()) {
            if (const ui::Reply reply = OnSheetNotification(header.code)) return reply;
        }
        break;
    }
    return CSheetDialog::OnMessage(message);
}

ui::Reply CPropPage::OnSheetNotification(UINT code)
{
    switch (code) {
    case PSN_SETACTIVE: return Activate() ? 0 : -1;
    case PSN_KILLACTIVE: return !OnKillActive();
    case PSN_APPLY: return OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
    case PSN_RESET: OnReset(); return 0;
    case PSN_HELP: ShowOwnHelpTopic(); return 0;
    case PSN_QUERYCANCEL: return !OnQueryCancel();
    default: return {};
    }
}

bool CPropPage::Activate()
{
    const bool accepted = OnSetActive();
    DisableLockedControls();
    return accepted;
}

bool CPropPage::OnSetActive()
{
    const ScopeExit restore([this, suppressed = suppressModified_] { SetSuppressModified(suppressed); });
    SetSuppressModified(true);
    RefreshControls();
    return true;
}

bool CPropPage::OnKillActive()
{
    Send(WM_NEXTDLGCTL, FALSE);
    Send(WM_NEXTDLGCTL, TRUE);
    return true;
}

bool CPropPage::OnApply()
{
    OnOK();
    return true;
}

void CPropPage::OnOK()
{
    AcceptSettings(context_);
    ReportSuccess();
}

void CPropPage::ReportSuccess() const
{
    context_.pfnComPropSheet(context_.hComPropSheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(pageHandle_),
                             CPSUI_OK);
}

void CPropPage::OnEdited()
{
    SetModified();
    ReapplyConstraints();
    RefreshControls();
}

void CPropPage::OnUnconstrainedEdit()
{
    SetModified();
    RefreshControls();
}

void CPropPage::AfterDialog(int result)
{
    if (result == IDOK) SetModified();
    ReapplyConstraints(true);
    RefreshControls();
    DisableLockedControls();
}

void CPropPage::SetModified(bool changed, bool clearPreset)
{
    if (!handle_ || suppressModified_) return;
    if (clearPreset) dm_.pdPresetName[0] = '\0';
    if (context_.pSnapshot->ApplyChanges(dm_)) RefreshOptionLists(context_);
    context_.pSnapshot->Take(dm_);
    Sheet().Send(changed ? PSM_CHANGED : PSM_UNCHANGED, handle_);
    OnModified();
}

void CPropPage::DisableLockedControls() const
{
    DisableWithoutPermissionAllBut({IDC_OPEN_COVER_SHEETS, IDC_OPEN_OPTION_PAIR, IDC_OPEN_EXTRA_OPTIONS,
                                    IDC_OPEN_COLOR_ADJUST, IDC_OPEN_TRUETYPE_FONTS, IDC_OPEN_WATERMARK_EDITOR,
                                    IDC_OPEN_OVERLAY_FORM});
}

int CPropPage::RunUrlJumpDialog(WebLinks kind) const
{
    // The tool opens the data file for writing.
    MakeWritable(context_.szDataFile);
    const Library tool = LoadSiblingModule(context_.binding.module, kWebLinkTool);
    if (!tool) {
        TheApplication().ShowErrorOnce(*this, kWebLinkTool, false);
        return 0;
    }
    URL_JUMP_REQUEST request{.kind = kind};
    SetField(request.dataFile, ToAnsi(context_.szDataFile));
    const auto urlJumpDialog = FindExport<int WINAPI(HWND, URL_JUMP_REQUEST*)>(tool, "UrlJumpDialog");
    return urlJumpDialog ? urlJumpDialog(handle_, &request) : 0;
}

ui::Reply CPreviewPage::OnMessage(const ui::Message& message)
{
    if (message.id == WM_INITDIALOG) SetUpPreview();
    return CPropPage::OnMessage(message);
}

void CPreviewPage::SetUpPreview()
{
    preview_.Attach(context_, PreviewMode::Page);
    // The button lies on the preview, which must not paint over it.
    preview_.SetStyle(WS_CLIPSIBLINGS, true);
    SetWindowPos(preview_.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    const RECT preview = preview_.Bounds();
    statusButton_.MoveTo(preview.left + (ui::Width(preview) - ui::Width(statusButton_.Bounds())) / 2,
                         preview.top + preview_.GetButtonPosition().y);
    statusButton_.OnClick([this] { LaunchStatusMonitor(*this, context_); });
}

bool CPreviewPage::CanShowStatus() const
{
    const auto monitor = QueryOne<PORT_RECORD>(context_.binding, ModelInfo::StatusMonitor);
    const PORT_INFO& port = context_.portInfo;
    return PortTypeAllowed(port, monitor ? monitor->ports : PortTypes::Type3) &&
           (port.addressKind != AddressKind::Ipv6 || ReadStatusToolVersion() >= kIpv6StatusToolVersion);
}

bool CPreviewPage::OnSetActive()
{
    statusButton_.Enable(CanShowStatus());
    RefreshPreview();
    return CPropPage::OnSetActive();
}

void CPreviewPage::OnContextMenu(ui::Window window, POINT onScreen)
{
    // A click on the button reaches the page when the button is disabled.
    const RECT button = statusButton_.ScreenRect();
    const bool onButton = window.Id() == 0 && PtInRect(&button, onScreen);
    CPropPage::OnContextMenu(onButton ? statusButton_.Handle() : window, onScreen);
}

} // namespace kt::sheets

UINT CALLBACK PropPageCallback(HWND, UINT message, PROPSHEETPAGEW* description)
{
    if (message == PSPCB_RELEASE)
        kt::Guarded([&] { delete reinterpret_cast<kt::sheets::CPropPage*>(description->lParam); });
    return TRUE;
}

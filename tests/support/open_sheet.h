// The driver's real pages in a real property sheet.
//
//     InstalledPrinter printer;
//     OpenSheet sheet(printer);
//     sheet.Page(IDD_PAPER_LAYOUT).Click(IDC_LAYOUT_NUP, [](DialogDriver dialog) {
//         dialog.Click(IDC_NUP_4);
//         dialog.Ok();
//     });
//     CHECK(sheet.Ok().pdNupPages == 4);
#pragma once

#include "common/interfaces/proppage_request.h"
#include "common/settings/devmode.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/installed_printer.h"

namespace kt::test {

struct SheetOptions {
    SheetKind kind = SheetKind::Document;
    /// The application's settings; without them the printer's own.
    std::optional<DRIVER_DEVMODE> devmode;
    /// DM_NOPERMISSION, DM_USER_DEFAULT or DPS_NOPERMISSION.
    DWORD flags = 0;
    /// The sheet refuses to take the page at this place, counted from 0.
    std::optional<size_t> refusedPage;
    /// The installed library whose MFCPropPage is called.
    std::wstring library = L"KTSHEETS2k.Dll";
};

/// Stands where the printer interface library and the common property-sheet UI stand. The sheet is open, on its first
/// page, until it is closed or the object goes. Message boxes go to the printer's `messages`.
class OpenSheet : Pinned {
public:
    explicit OpenSheet(const InstalledPrinter& printer, SheetOptions options = {});
    ~OpenSheet();

    /// False too when MFCPropPage has failed.
    bool IsOpen() const { return static_cast<bool>(frame_); }
    /// The sheet's own window, with its tabs and buttons.
    DialogDriver Frame() const { return frame_; }
    /// The template ids of the pages, in the order of their tabs.
    std::vector<int> PageIds() const;

    /// Brings a page to the front. Fails the test when the page in front does not let go.
    DialogDriver Page(int templateId);
    bool TryPage(int templateId);

    /// Whether a page has reported a change since the sheet opened or was applied.
    bool IsModified() const;

    /// These return what the pages handed back. `Ok` fails the test when the sheet stays open.
    DRIVER_DEVMODE Ok();
    DRIVER_DEVMODE Apply();
    bool TryOk();
    void Cancel();

    /// All zero but for its header until a page has handed settings back.
    const DRIVER_DEVMODE& Result() const { return result_; }
    /// How often a page has reported CPSUI_OK with its own handle.
    int OkReports() const { return okReports_; }

private:
    struct AddedPage {
        HPROPSHEETPAGE handle;
        int templateId;
    };

    static LONG_PTR CALLBACK Serve(HANDLE sheet, UINT function, LPARAM first, LPARAM second);
    bool AddPages(const InstalledPrinter& printer);
    void Show();
    void Press(int button);
    void Close();

    SheetOptions options_;
    Library library_;
    std::vector<AddedPage> pages_;
    DialogDriver frame_;
    DRIVER_DEVMODE result_ = BlankDevmode();
    int okReports_ = 0;
};

} // namespace kt::test

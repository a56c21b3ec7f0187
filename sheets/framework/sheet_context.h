// What all pages and dialogs of one property sheet work on.
#pragma once

#include "common/interfaces/proppage_request.h"
#include "common/settings/devmode.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/form_tray_table.h"
#include "sheets/core/options/devmode_snapshot.h"
#include "sheets/core/options/option_model.h"
#include "sheets/core/port_info.h"
#include "sheets/core/revise_context.h"
#include "sheets/framework/resource_scope.h"

#include <memory>

namespace kt::sheets {

/// The lists that pages fill most often, as the last resolve left them.
struct OptionLists {
    OptionList papers;
    OptionList media;
    OptionList sources;
    OptionList duplex;
    OptionList outputOrder;
};

/// Each page holds a share, and the last page to go takes the context and its libraries with it.
/// No pointer member is ever null. Members go in the reverse of their order here, the libraries last.
struct SHEET_CONTEXT : std::enable_shared_from_this<SHEET_CONTEXT>, Pinned {
    /// Loads the model library and the resource library, and makes the latter current while the context lives.
    explicit SHEET_CONTEXT(const PROPPAGE_REQUEST& request);

    /// Whether the user may change settings.
    bool HasPermission() const;
    int PageCount() const { return weak_from_this().use_count(); }
    /// For revising a DEVMODE as this sheet sees the printer. It names no user papers.
    REVISE_CONTEXT ReviseContext() const;

    // The request
    SheetKind nSheetKind;
    DWORD dwRequestFlags; ///< DM_NOPERMISSION and DM_USER_DEFAULT, or DPS_NOPERMISSION.
    HANDLE hPrinter;
    PFNCOMPROPSHEET pfnComPropSheet;
    HANDLE hComPropSheet;
    DEVMODEW* pdmOut; ///< Receives dmWorking on OK; may be null.
    std::wstring szPrinterName;
    std::wstring szPortName;

    // The driver's files. A path is empty when there is no such file.
    ModelImage modelData;
    Library modelLibrary;
    MODEL_BINDING binding;
    Library hResource;
    ResourceScope resources;
    std::wstring szDataFile;
    std::wstring szHelpFile;
    std::wstring szUserDataDir;

    // The printer
    PORT_INFO portInfo;
    std::unique_ptr<CUserPaperList> pUserPapers;
    std::unique_ptr<CInstalledOptions> pInstalledOptions;
    std::unique_ptr<CFeatureAvailability> pAvailability;
    std::unique_ptr<CFormTrayTable> pFormTray;
    bool bSecondCustomRange = false;

    // The settings
    DRIVER_DEVMODE dmWorking = BlankDevmode();  ///< What the pages edit.
    DRIVER_DEVMODE dmDefaults = BlankDevmode(); ///< What "restore defaults" goes back to.
    std::unique_ptr<COptionModel> pOptionModel;
    std::unique_ptr<CDevmodeSnapshot> pSnapshot;
    OptionLists optionLists;

    bool bOkDone = false;
    bool bDeptCodeDone = false; ///< A page clears it when the department code may have changed.
};

/// The whole context, with `dmWorking` revised for this printer. Null without the driver's data file.
std::shared_ptr<SHEET_CONTEXT> BuildSheetContext(const PROPPAGE_REQUEST& request);

void RefreshOptionLists(SHEET_CONTEXT& context);
/// Resolves `dm`, the working DEVMODE or a dialog's copy, and refreshes the option lists. `reset` is needed whenever
/// the option model last saw another DEVMODE, such as the copy of a dialog that was cancelled.
void ReapplyConstraints(SHEET_CONTEXT& context, DRIVER_DEVMODE& dm, bool reset = false);
/// Describes the printer's port anew if it has changed, and answers whether it has.
bool ReloadPortInfo(SHEET_CONTEXT& context);
/// The same, and turns off the check before printing where the new port does not allow it.
void RefreshPortInfo(SHEET_CONTEXT& context);
/// What OK does: stores the user's job settings and hands `dmWorking` to the caller.
void AcceptSettings(SHEET_CONTEXT& context);

} // namespace kt::sheets

// DocumentProperties and PrinterProperties. The interface library makes the pages; this side keeps their DEVMODE.
#include "common/base/guard.h"
#include "common/interfaces/proppage_request.h"
#include "common/settings/devmode_copy.h"
#include "common/settings/job_flags.h"
#include "common/system/printer.h"
#include "common/system/spooler.h"
#include "pclui/driver_files.h"
#include "pclui/forms.h"

#include <cstring>

namespace kt::front {
namespace {

constexpr LONG kSucceeded = 1;
constexpr LONG kFailed = -1;

/// Lives from the sheet's INIT to its DESTROY, and keeps the code of its pages loaded for as long.
struct DRIVER_SHEET_CONTEXT : Pinned {
    const DRIVER_SHEET_CONTEXT* self = this;
    DriverModules modules;
    DRIVER_DEVMODE dmWork{};
    std::optional<std::wstring> portName;
};
using SheetContext = std::unique_ptr<DRIVER_SHEET_CONTEXT>;

/// The settings are the driver's defaults, then the printer's, then the caller's. Null for an unknown printer.
SheetContext CreateSheetContext(HANDLE printer, const DEVMODEW* callers)
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(printer);
    if (!info) return nullptr;

    auto context = std::make_unique<DRIVER_SHEET_CONTEXT>();
    context->modules = BindDriverModules(printer);
    DRIVER_DEVMODE& dm = context->dmWork;
    QueryDefaultDevmode(context->modules, dm, info->pDriverName);
    ReviseDevmodeWithModel(context->modules, dm, info->pDevMode);
    ReviseDevmodeWithModel(context->modules, dm, callers);
    // An application sets tray and paper one after the other, and must not lose the tray on the way.
    if (callers && dm.dmDefaultSource == DMBIN_AUTO)
        dm.dmDefaultSource = RequestedPaperSource(*callers).value_or(DMBIN_AUTO);
    MatchFormToDevmode(context->modules, dm);
    return context;
}

DRIVER_SHEET_CONTEXT* ContextOf(const PROPSHEETUI_INFO& info)
{
    auto* context = reinterpret_cast<DRIVER_SHEET_CONTEXT*>(info.UserData);
    return context && context->self == context ? context : nullptr;
}

/// The caller's output may be no larger than its input, and may be the same buffer. A smaller private part starts as
/// the input's, for the older one takes only part of ours.
void CopyDevmodeClamped(const DRIVER_DEVMODE& settings, const DEVMODEW* in, DEVMODEW& out)
{
    const DEVMODEW& publicPart = in && in->dmSize < settings.dmSize ? *in : settings;
    const DEVMODEW& privatePart = in && in->dmDriverExtra < settings.dmDriverExtra ? *in : settings;
    const auto* callersPrivate = &privatePart == in ? reinterpret_cast<const uint8_t*>(in) + in->dmSize : nullptr;
    out.dmSpecVersion = publicPart.dmSpecVersion;
    out.dmSize = publicPart.dmSize;
    out.dmDriverVersion = privatePart.dmDriverVersion;
    out.dmDriverExtra = privatePart.dmDriverExtra;
    if (callersPrivate) std::memmove(reinterpret_cast<uint8_t*>(&out) + out.dmSize, callersPrivate, out.dmDriverExtra);
    CopyDevmodeWithSpecVersion(settings, out);
}

bool WantsResult(const DOCUMENTPROPERTYHEADER& header)
{
    return header.fMode & (DM_UPDATE | DM_COPY);
}

/// DocumentProperties without a sheet: the size of a DEVMODE, or a merge.
LONG FillCallerDevmode(DOCUMENTPROPERTYHEADER& header)
{
    header.cbOut = sizeof(DRIVER_DEVMODE);
    if (header.fMode == 0 || !header.pdmOut) return header.cbOut;

    const SheetContext context = CreateSheetContext(header.hPrinter, header.pdmIn);
    if (!context) return kFailed;
    if (WantsResult(header)) CopyDevmodeClamped(context->dmWork, header.pdmIn, *header.pdmOut);
    return kSucceeded;
}

/// `request` says what is particular to the kind of sheet. After a failure the sheet has no context.
LONG OpenSheet(PROPSHEETUI_INFO& info, HANDLE printer, PROPPAGE_REQUEST request)
{
    info.Result = CPSUI_CANCEL;
    info.UserData = 0;
    if (request.dwSheetKind == SheetKind::Document && !CheckDriverFiles(printer, FileCheck::Full)) return kFailed;
    SheetContext context = CreateSheetContext(printer, request.pdmIn);
    if (!context) return kFailed;

    // The pages know a printer without a port by a null name; an empty name is handed on as it is.
    context->portName = FindPrinterPortName(printer);
    request.hCallerModule = ThisModule();
    request.pdmResult = &context->dmWork;
    request.pszPortName = context->portName ? context->portName->c_str() : nullptr;
    request.pfnComPropSheet = info.pfnComPropSheet;
    request.hComPropSheet = info.hComPropSheet;
    auto* addPages = FindExport<MFCPropPageFunction>(context->modules.interfaceModule, "MFCPropPage");
    if (!addPages || !addPages(&request)) return kFailed;

    info.UserData = reinterpret_cast<ULONG_PTR>(context.release());
    return kSucceeded;
}

/// The reasons after INIT, as far as both sheets answer them alike.
LONG ServeSheet(PROPSHEETUI_INFO& info, LPARAM argument, LPWSTR printerName)
{
    if (!ContextOf(info)) return kFailed;
    switch (info.Reason) {
    case PROPSHEETUI_REASON_GET_INFO_HEADER: {
        auto& frame = *reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(argument);
        frame.Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
        frame.pTitle = printerName;
        frame.hInst = ThisModule();
        frame.IconID = IDI_CPSUI_PRINTER;
        return kSucceeded;
    }
    case PROPSHEETUI_REASON_SET_RESULT:
        info.Result = reinterpret_cast<const SETRESULT_INFO*>(argument)->Result;
        return kSucceeded;
    case PROPSHEETUI_REASON_DESTROY:
        delete ContextOf(info);
        info.UserData = 0;
        return kSucceeded;
    default: return kFailed;
    }
}

void HandBackSettings(DRIVER_DEVMODE& settings, const DOCUMENTPROPERTYHEADER& header)
{
    settings.pdAcceptedSheetResult = settings.pdSheetResult;
    EvaluateJobFlagRule(settings);
    if (header.pdmOut) CopyDevmodeClamped(settings, header.pdmIn, *header.pdmOut);
}

LONG ServeDocumentSheet(PROPSHEETUI_INFO& info, LPARAM argument, const DOCUMENTPROPERTYHEADER& header)
{
    if (info.Reason == PROPSHEETUI_REASON_INIT)
        return OpenSheet(info, header.hPrinter,
                         {.pdmIn = header.pdmIn,
                          .pszPrinterName = header.pszPrinterName,
                          .pHeader = &header,
                          .dwFlags = header.fMode,
                          .dwSheetKind = SheetKind::Document});

    if (ServeSheet(info, argument, header.pszPrinterName) == kFailed) return kFailed;
    if (info.Reason == PROPSHEETUI_REASON_SET_RESULT && info.Result == CPSUI_OK && WantsResult(header))
        HandBackSettings(ContextOf(info)->dmWork, header);
    return kSucceeded;
}

LONG ServeDeviceSheet(PROPSHEETUI_INFO& info, LPARAM argument, const DEVICEPROPERTYHEADER& header)
{
    if (info.Reason != PROPSHEETUI_REASON_INIT) return ServeSheet(info, argument, header.pszPrinterName);
    return OpenSheet(info, header.hPrinter,
                     {.pszPrinterName = header.pszPrinterName,
                      .pHeader = &header,
                      .dwFlags = header.Flags,
                      .dwSheetKind = SheetKind::Device});
}

} // namespace
} // namespace kt::front

using namespace kt;
using namespace kt::front;

LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM argument)
{
    auto* header = reinterpret_cast<DOCUMENTPROPERTYHEADER*>(info ? info->lParamInit : argument);
    if (!header) return kFailed;
    return Guarded(kFailed,
                   [&] { return info ? ServeDocumentSheet(*info, argument, *header) : FillCallerDevmode(*header); });
}

LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM argument)
{
    const auto* header = info ? reinterpret_cast<const DEVICEPROPERTYHEADER*>(info->lParamInit) : nullptr;
    if (!header) return kFailed;
    return Guarded(kFailed, [&] { return ServeDeviceSheet(*info, argument, *header); });
}

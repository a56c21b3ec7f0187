// What the spooler and GDI tell the driver about documents, printers and upgrades.
#include "common/base/guard.h"
#include "common/base/strings.h"
#include "common/interfaces/escapes.h"
#include "common/interfaces/sheets_api.h"
#include "common/system/printer.h"
#include "common/system/spooler.h"
#include "pclui/driver_files.h"

namespace kt::front {
namespace {

int SendEscape(HDC dc, DriverEscape escape, ByteSpan input = {})
{
    ExtEscape(dc, Raw(escape), input.size(), reinterpret_cast<const char*>(input.data()), 0, nullptr);
    return DOCUMENTEVENT_SUCCESS;
}

/// The graphics library never sees the DOCINFO. No name drops that of an earlier document.
int SendOutputName(HDC dc, const DOCINFOW* const* document)
{
    const wchar_t* name = document && *document ? (*document)->lpszOutput : nullptr;
    if (!name) return SendEscape(dc, DriverEscape::SetOutputName);
    return SendEscape(dc, DriverEscape::SetOutputName, TextBytes(std::wstring_view(name, wcslen(name) + 1)));
}

void NameUserModeDriver(HANDLE printer)
{
    WritePrinterData(printer, L"SPLUserModePrinterDriver", REG_SZ, BytesOf(L"KTUMDRV.DLL"));
}

void InitializePrinter(const std::wstring& name)
{
    const PrinterHandle printer = OpenPrinterNamed(name, PRINTER_ALL_ACCESS);
    if (!printer) return;
    PublishPrinterInDirectory(printer.get());
    NameUserModeDriver(printer.get());
}

/// The user of a connection may not write its printer data, so this is done under the spooler's own identity.
bool RefreshConnection(const std::wstring& name)
{
    const Library router = LoadSystemLibrary(L"spoolss.dll");
    auto* revertToSelf = FindExport<HANDLE WINAPI()>(router, "RevertToPrinterSelf");
    auto* impersonate = FindExport<BOOL WINAPI(HANDLE)>(router, "ImpersonatePrinterClient");
    if (!revertToSelf || !impersonate) return false;

    const ScopeExit backToClient([impersonate, client = revertToSelf()] {
        if (client) impersonate(client);
    });
    if (const PrinterHandle printer = OpenPrinterNamed(name)) NameUserModeDriver(printer.get());
    return true;
}

} // namespace
} // namespace kt::front

using namespace kt;
using namespace kt::front;

/// There is nothing to do at load or unload: ThisModule knows our handle without being told.
extern "C" BOOL WINAPI DllInitialize(HMODULE, ULONG, CONTEXT*)
{
    return TRUE;
}

int WINAPI DrvDocumentEvent(HANDLE printer, HDC dc, int event, ULONG inSize, void* in, ULONG outSize, void* out)
{
    return Guarded(DOCUMENTEVENT_FAILURE, [&] {
        const bool beginsWork = event == DOCUMENTEVENT_CREATEDCPRE || event == DOCUMENTEVENT_STARTDOCPRE;
        if (beginsWork && !CheckDriverFiles(printer, FileCheck::Full)) return DOCUMENTEVENT_FAILURE;

        switch (event) {
        case DOCUMENTEVENT_STARTDOCPRE: return SendOutputName(dc, static_cast<const DOCINFOW* const*>(in));
        case DOCUMENTEVENT_ENDDOCPRE: return DOCUMENTEVENT_SUCCESS;
        case DOCUMENTEVENT_ENDDOCPOST: return SendEscape(dc, DriverEscape::CompleteOutputFile);
        case DOCUMENTEVENT_ABORTDOC: return SendEscape(dc, DriverEscape::AbortJob);
        default:
            return ForwardToUiModule<decltype(uiDrvDocumentEvent)>(
                printer, "uiDrvDocumentEvent", DOCUMENTEVENT_UNSUPPORTED, printer, dc, event, inSize, in, outSize, out);
        }
    });
}

BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM argument)
{
    return Guarded(true, [&] {
        const std::wstring name(TextOrEmpty(printerName));
        const bool isRefresh = event == PRINTER_EVENT_CACHE_REFRESH;
        if (event == PRINTER_EVENT_INITIALIZE) InitializePrinter(name);
        if (isRefresh && !RefreshConnection(name)) return false;

        if (const PrinterHandle printer =
                isRefresh ? OpenPrinterNamed(name) : OpenPrinterNamed(name, PRINTER_ALL_ACCESS))
            ForwardToUiModule<decltype(uiDrvPrinterEvent)>(printer.get(), "uiDrvPrinterEvent", TRUE, printerName, event,
                                                           flags, argument);
        return true;
    });
}

BOOL WINAPI DrvUpgradePrinter(DWORD level, BYTE* info)
{
    return Guarded(FALSE, [&] {
        const auto* upgrade = level == 1 ? reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(info) : nullptr;
        const PrinterHandle printer =
            upgrade && upgrade->pPrinterName ? OpenPrinterNamed(upgrade->pPrinterName, PRINTER_ALL_ACCESS) : nullptr;
        if (!printer) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        NameUserModeDriver(printer.get());
        return ForwardToUiModule<decltype(uiDrvUpgradePrinter)>(printer.get(), "uiDrvUpgradePrinter", TRUE, level,
                                                                info);
    });
}

// What the printer interface library hands to the interface library to have the pages of a property sheet added.
#pragma once

#include "platform/printer_ui.h"

#include <cstddef>
#include <cstdint>

namespace kt {

enum class SheetKind : uint32_t { Document = 1, Device = 2 };

/// The receiver copies what it keeps, but `pdmResult` and the header's printer must outlive the sheet.
struct PROPPAGE_REQUEST {
    uint32_t cbSize = sizeof(PROPPAGE_REQUEST);
    HWND hwndOwner = nullptr; ///< Owns the message box of a failure.
    HMODULE hCallerModule = nullptr;
    const DEVMODEW* pdmIn = nullptr; ///< The application's settings; null on the device sheet.
    DEVMODEW* pdmResult = nullptr;   ///< Receives a whole DRIVER_DEVMODE on OK.
    const wchar_t* pszPrinterName = nullptr;
    const wchar_t* pszPortName = nullptr; ///< With the server's name in front; null for a printer without a port.
    PFNCOMPROPSHEET pfnComPropSheet = nullptr;
    uint32_t dwReserved1 = 0;
    uint32_t dwReserved2 = 0;
    HANDLE hComPropSheet = nullptr;
    const void* pHeader = nullptr; ///< A DOCUMENTPROPERTYHEADER or a DEVICEPROPERTYHEADER.
    uint32_t dwFlags = 0;          ///< That header's fMode or Flags.
    SheetKind dwSheetKind{};
    uint16_t wReservedA = 4;
    uint16_t wReservedB = 1;
};
static_assert(sizeof(PROPPAGE_REQUEST) == 60 && offsetof(PROPPAGE_REQUEST, pdmIn) == 12 &&
              offsetof(PROPPAGE_REQUEST, pdmResult) == 16 && offsetof(PROPPAGE_REQUEST, pszPrinterName) == 20 &&
              offsetof(PROPPAGE_REQUEST, pszPortName) == 24 && offsetof(PROPPAGE_REQUEST, pfnComPropSheet) == 28 &&
              offsetof(PROPPAGE_REQUEST, hComPropSheet) == 40 && offsetof(PROPPAGE_REQUEST, pHeader) == 44 &&
              offsetof(PROPPAGE_REQUEST, dwFlags) == 48 && offsetof(PROPPAGE_REQUEST, dwSheetKind) == 52 &&
              offsetof(PROPPAGE_REQUEST, wReservedA) == 56);

/// The export "MFCPropPage": true when every page was added. After a failure no page is left in the sheet.
using MFCPropPageFunction = BOOL WINAPI(PROPPAGE_REQUEST* request);

} // namespace kt

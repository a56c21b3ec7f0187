// The contract between the spooler and a printer interface library: <winddiui.h> and what it lacks.
#pragma once

#include "platform/win32.h"

#include <prsht.h>

#include <winddiui.h>

struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
    DEVMODEW* pdmIn;
    DEVMODEW* pdmOut;
    DWORD cbOut;
    DWORD fMode;
};

struct DEVICEPROPERTYHEADER {
    WORD cbSize;
    WORD Flags;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
};

struct DEVQUERYPRINT_INFO {
    WORD cbSize;
    WORD Level;
    HANDLE hPrinter;
    DEVMODEW* pDevMode;
    LPWSTR pszErrorStr;
    DWORD cchErrorStr;
    DWORD cchNeeded;
};

struct DRIVER_UPGRADE_INFO_1 {
    LPWSTR pPrinterName;
    LPWSTR pOldDriverDirectory;
};

// DOCUMENTPROPERTYHEADER::fMode, beside the DM_IN_* and DM_OUT_* bits.
inline constexpr DWORD DM_ADVANCED = 0x10;
inline constexpr DWORD DM_NOPERMISSION = 0x20;
inline constexpr DWORD DM_USER_DEFAULT = 0x40;

// DEVICEPROPERTYHEADER::Flags.
inline constexpr WORD DPS_NOPERMISSION = 0x1;

// The modes of DrvConvertDevMode.
inline constexpr DWORD CDM_CONVERT = 0x1;
inline constexpr DWORD CDM_CONVERT351 = 0x2;
inline constexpr DWORD CDM_DRIVER_DEFAULT = 0x4;

/// Since Windows Vista: a value of the device's schema has changed.
inline constexpr int PRINTER_EVENT_CONFIGURATION_CHANGE = 8;

extern "C" {
LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM argument);
LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM argument);
DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability, void* output, DEVMODEW* devmode);
BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* query);
BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode);
BOOL WINAPI DrvUpgradePrinter(DWORD level, BYTE* info);
}

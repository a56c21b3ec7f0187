// The exports of the interface library that the other libraries bind by name, and the records they exchange.
#pragma once

#include "common/base/flags.h"
#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "platform/printer_ui.h"

#include <cstddef>
#include <cstdint>

namespace kt {

namespace sheets {
class COptionModel;
}

/// The lists of `uiEnumMyPrinterInfo`.
enum class PrinterInfoList : uint16_t {
    Papers = 1,          ///< MYPRINTER_PAPER_INFO: standard papers, the custom size, user papers
    MediaTypes = 2,      ///< MYPRINTER_MEDIA_INFO
    Bins = 3,            ///< MYPRINTER_BIN_INFO: the installed paper sources, manual feed last
    Resolutions = 6,     ///< MYPRINTER_RESOLUTION_INFO
    Capabilities = 8,    ///< one MYPRINTER_CAPS_INFO
    PagesPerSheet = 9,   ///< uint32_t
    ReadyPapers = 10,    ///< MYPRINTER_READY_PAPER
    DeviceFontInfo = 11, ///< one DEVICE_FONT_SUPPORT
};

struct MYPRINTER_PAPER_INFO {
    int16_t id;
    WCHAR name[64];
    int16_t width;  ///< 0.1 mm
    int16_t length; ///< 0.1 mm
    uint8_t reserved[20];
};
static_assert(sizeof(MYPRINTER_PAPER_INFO) == 154 && offsetof(MYPRINTER_PAPER_INFO, width) == 130);

struct MYPRINTER_MEDIA_INFO {
    int32_t id;
    WCHAR name[64];
};
static_assert(sizeof(MYPRINTER_MEDIA_INFO) == 132);

struct MYPRINTER_BIN_INFO {
    int16_t id;
    WCHAR name[24];
};
static_assert(sizeof(MYPRINTER_BIN_INFO) == 50);

struct MYPRINTER_RESOLUTION_INFO {
    int32_t x;
    int32_t y;
};

struct MYPRINTER_READY_PAPER {
    WCHAR name[64];
};

/// The values of `MYPRINTER_CAPS_INFO`.
enum class PrinterCaps : uint32_t {
    Duplex = 0x1,
    Copies = 0x2,
    LandscapeRotation = 0x4,
    Color = 0x8,
    Memory = 0x10, ///< never appears in `answered`
    PrintRate = 0x20,
    PrintRateUnit = 0x40,
    PagesPerMinute = 0x80,
    Staple = 0x100,
    Collate = 0x200,
    MinExtent = 0x400,
    MaxExtent = 0x800,
};
KT_FLAGS(PrinterCaps);

/// The caller sets `requested`; the call fails with ERROR_NOT_SUPPORTED when it can answer none of that.
struct MYPRINTER_CAPS_INFO {
    PrinterCaps requested;
    PrinterCaps answered;
    uint32_t duplex;
    uint32_t maxCopies;
    uint32_t landscapeRotation; ///< degrees
    uint32_t color;
    uint32_t memoryKb;
    uint32_t printRate;
    uint32_t printRateUnit;
    uint32_t pagesPerMinute;
    uint32_t staple;
    uint32_t collate;
    uint32_t minExtent; ///< width in the low word, length in the high word, 0.1 mm
    uint32_t maxExtent;
};
static_assert(sizeof(MYPRINTER_CAPS_INFO) == 56);

// Only the interface library defines these. Its callers use the declarations for the types of what they bind.
extern "C" {

/// Fills `out` with this printer's defaults, or merges `in` into it and makes it valid. Both need the driver's header
/// (sizes 220 and 1100). A merge also terminates the texts of `in` and resets its layout resolution.
DWORD WINAPI uiReviseDevmodeEx(HANDLE printer, const MODEL_DATA* data, DEVMODEW* in, DEVMODEW* out, ReviseType type);

/// `mdGetMyPrinterInfo` through a model library that is loaded for the call.
DWORD WINAPI uiGetMyPrinterInfo(HANDLE printer, const MODEL_DATA* data, ModelInfo info, int16_t item, DWORD mode,
                                void* buffer, DWORD* bytes, DWORD* count);

/// Without a buffer, reports the size of the list. With one, writes as many items as `*bytes` holds and counts them.
DWORD WINAPI uiEnumMyPrinterInfo(HANDLE printer, const MODEL_DATA* data, PrinterInfoList list, void* buffer,
                                 DWORD* bytes, DWORD* count);

/// The prohibitions between this printer's settings, for `DeleteAllKinsoku` to free. Null for a DEVMODE of other sizes.
sheets::COptionModel* WINAPI BuildAllKinsoku(HANDLE printer, const MODEL_BINDING* binding, const DEVMODEW* dm,
                                             int* reserved);
void WINAPI DeleteAllKinsoku(sheets::COptionModel* model);

/// Whether the trays hold what the job asks for; TRUE too when nobody has said what they hold. The DEVMODE is revised.
BOOL WINAPI uiDevQueryPrintEx(DEVQUERYPRINT_INFO* query);

/// Revises the DEVMODE of CreateDC and ResetDC. The matching POST event frees what the PRE event has allocated.
int WINAPI uiDrvDocumentEvent(HANDLE printer, HDC dc, int event, ULONG inSize, void* in, ULONG outSize, void* out);

/// These two answer TRUE whatever happens: a printer with default options is better than none.
BOOL WINAPI uiDrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM argument);
BOOL WINAPI uiDrvUpgradePrinter(DWORD level, BYTE* info);

/// Called before and after a job, with the settings that hold its department code.
BOOL WINAPI uiGetDeptCode(const MODEL_BINDING* binding, DEVMODEW* dm);
BOOL WINAPI uiSetDeptCode(const MODEL_BINDING* binding, DEVMODEW* dm);

/// Called at the first page and at the end of a job that the pre-print check refused. When the first answers TRUE, the
/// job's pages are dropped quietly; otherwise the application sees it fail.
BOOL WINAPI uiPreCheckCancelJob(const MODEL_DATA* data, DWORD* cookie, DWORD stage);
BOOL WINAPI uiPostCheckCancelJob(const MODEL_DATA* data, DWORD* cookie, DWORD stage);
}

} // namespace kt

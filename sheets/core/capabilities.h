// The lists behind the spooler's device-capability queries.
#pragma once

#include "common/interfaces/sheets_api.h"

namespace kt::sheets {

/// One call of `uiEnumMyPrinterInfo`, whose arguments have been checked.
struct ListRequest {
    HANDLE printer;
    const MODEL_DATA* data;
    void* buffer; ///< Null asks for the size.
    DWORD& bytes;
    DWORD& count;
};

// Each loads what it needs for the one call, and answers a Win32 error number.
DWORD EnumPaperInfo(const ListRequest& request);
DWORD EnumMediaTypeInfo(const ListRequest& request);
DWORD EnumBinInfo(const ListRequest& request);
DWORD EnumResolutionInfo(const ListRequest& request);
DWORD GetCapabilityRecord(const ListRequest& request);
DWORD EnumNupInfo(const ListRequest& request);
DWORD EnumMediaReadyInfo(const ListRequest& request);

} // namespace kt::sheets

// The spooler's question whether a job can be printed as the printer is now.
#include "common/base/guard.h"
#include "common/interfaces/driver_modules.h"
#include "common/interfaces/query_message.h"
#include "common/system/library.h"

#include <algorithm>

namespace kt::front {
namespace {

bool IsResolutionSupported(const DriverModules& modules, short dpi)
{
    return std::ranges::count(EnumModelInfo<MYPRINTER_RESOLUTION_INFO>(modules, PrinterInfoList::Resolutions), dpi,
                              &MYPRINTER_RESOLUTION_INFO::x) != 0;
}

bool Refuse(DEVQUERYPRINT_INFO& query, std::wstring_view reason)
{
    SetQueryMessage(query, reason);
    return false;
}

bool CanPrint(DEVQUERYPRINT_INFO& query)
{
    const DriverModules modules = BindDriverModules(query.hPrinter);
    DRIVER_DEVMODE merged;
    if (!QueryDefaultDevmode(modules, merged, nullptr) || !ReviseDevmodeWithModel(modules, merged, query.pDevMode))
        return Refuse(query, L"Invalid DEVMODE structure");
    if (!IsResolutionSupported(modules, merged.dmPrintQuality)) return Refuse(query, L"Invalid resolution");

    auto* checkTrays = FindExport<decltype(uiDevQueryPrintEx)>(modules.interfaceModule, "uiDevQueryPrintEx");
    DEVQUERYPRINT_INFO revised = query;
    revised.pDevMode = &merged;
    const bool ready = !checkTrays || checkTrays(&revised);
    query.cchNeeded = revised.cchNeeded;
    return ready;
}

} // namespace
} // namespace kt::front

using namespace kt;
using namespace kt::front;

BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* query)
{
    if (!query || !query->pDevMode) return TRUE;
    const auto answer = Guarded(std::nullopt, [&] { return std::optional(CanPrint(*query)); });
    return answer ? *answer : Refuse(*query, L"Memory allocation failed");
}

/*
 * Stands in for the common property-sheet UI towards a printer driver. `Show` has the driver add
 * its pages through the `Serve` callback, displays them with `PropertySheetW`, and answers whether
 * the result left in `info_` is OK. The driver hears INIT first and DESTROY last.
 */
#include "host/system/common_sheet.h"

#include "common/system/handles.h"
#include "host/system/error.h"

#include <vector>

namespace kt::host {
namespace {

// The driver gets `this` as its handle, and hands it back to `Serve`, so the object has to stay
// where it is.
class CommonSheet : Pinned {
public:
    CommonSheet(SheetEntry* driver, void* header) : driver_(driver)
    {
        info_.hComPropSheet = this;
        info_.pfnComPropSheet = Serve;
        info_.lParamInit = reinterpret_cast<LPARAM>(header);
    }

    bool Show()
    {
        if (!driver_ || !Tell(PROPSHEETUI_REASON_INIT, reinterpret_cast<void*>(info_.lParamInit)))
            throw Error("the driver cannot show its pages");
        // Set up only after INIT has succeeded, so a driver that refused hears no DESTROY, while a
        // throw further down still sends it.
        const ScopeExit destroy([this] { Tell(PROPSHEETUI_REASON_DESTROY); });
        PROPSHEETUI_INFO_HEADER frame{.cbSize = sizeof frame};
        Tell(PROPSHEETUI_REASON_GET_INFO_HEADER, &frame);

        PROPSHEETHEADERW sheet{};
        sheet.dwSize = PROPSHEETHEADERW_V1_SIZE;
        if (frame.Flags & PSUIHDRF_NOAPPLYNOW) sheet.dwFlags |= PSH_NOAPPLYNOW;
        if (frame.Flags & PSUIHDRF_PROPTITLE) sheet.dwFlags |= PSH_PROPTITLE;
        sheet.pszCaption = frame.pTitle;
        sheet.nPages = pages_.size();
        sheet.phpage = pages_.data();
        if (PropertySheetW(&sheet) < 0) throw SystemError("cannot show the property sheet");
        // Compared before `destroy` runs, so what the driver does on DESTROY cannot change the
        // answer.
        return info_.Result == CPSUI_OK;
    }

private:
    bool Tell(WORD reason, void* argument = nullptr)
    {
        info_.Reason = reason;
        return driver_(&info_, reinterpret_cast<LPARAM>(argument)) > 0;
    }

    static LONG_PTR CALLBACK Serve(HANDLE handle, UINT function, LPARAM first, LPARAM second)
    {
        CommonSheet& sheet = *static_cast<CommonSheet*>(handle);
        const auto page = reinterpret_cast<HPROPSHEETPAGE>(first);
        switch (function) {
        case CPSFUNC_ADD_HPROPSHEETPAGE: sheet.pages_.push_back(page); return first;
        // `std::erase` gives the number removed, so a page that is not in the list is not
        // destroyed.
        case CPSFUNC_DELETE_HCOMPROPSHEET: return std::erase(sheet.pages_, page) && DestroyPropertySheetPage(page);
        case CPSFUNC_SET_RESULT: {
            // Here `first` is the page that reports and `second` its result.
            SETRESULT_INFO result{.cbSize = sizeof result, .hSetResult = page, .Result = second};
            return sheet.Tell(PROPSHEETUI_REASON_SET_RESULT, &result);
        }
        default: return 0;
        }
    }

    SheetEntry* driver_;
    PROPSHEETUI_INFO info_{.cbSize = sizeof info_, .Version = PROPSHEETUI_INFO_VERSION, .Flags = PSUIINFO_UNICODE};
    std::vector<HPROPSHEETPAGE> pages_;
};

} // namespace

bool ShowCommonSheet(SheetEntry* driver, void* header)
{
    return CommonSheet(driver, header).Show();
}

} // namespace kt::host

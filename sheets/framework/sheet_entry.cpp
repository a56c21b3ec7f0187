#include "sheets/framework/sheet_entry.h"

#include "common/system/library.h"

#include <ranges>

namespace kt::sheets {
namespace {

/// The caller unloads this library after a failure, so no page may stay behind to call into it.
void WithdrawPages(const std::shared_ptr<SHEET_CONTEXT>& context, std::span<const HANDLE> pages)
{
    for (const HANDLE page : pages | std::views::reverse)
        context->pfnComPropSheet(context->hComPropSheet, CPSFUNC_DELETE_HCOMPROPSHEET, reinterpret_cast<LPARAM>(page),
                                 0);
    if (context.use_count() == 1) return;

    // The sheet holds on to a page. Then the library has to stay, and the page must write nothing to the caller.
    context->pdmOut = nullptr;
    LoadLibraryW(ModulePath(ThisModule()).c_str());
}

} // namespace

bool AddSheetPages(const PROPPAGE_REQUEST& request, std::span<const PageEntry> pages)
{
    InitCommonControls();
    const auto context = BuildSheetContext(request);
    if (!context) return false;

    std::vector<HANDLE> added;
    added.reserve(pages.size());
    ScopeExit withdraw([&] { WithdrawPages(context, added); });
    for (const PageEntry& entry : pages) {
        if (entry.isOffered && !entry.isOffered(*context)) continue;
        const HANDLE page = CPropPage::AddSheetPage(entry.create(*context));
        if (!page) {
            MessageBoxW(request.hwndOwner, L"Error", L"CreatePropertySheetPage Fail", MB_OK);
            return false;
        }
        added.push_back(page);
    }
    withdraw.Dismiss();
    return true;
}

} // namespace kt::sheets

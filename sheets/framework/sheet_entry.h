// Putting the driver's pages into a property sheet.
#pragma once

#include "sheets/framework/pages.h"

#include <span>

namespace kt::sheets {

/// One row of a sheet's list of pages.
struct PageEntry {
    using Condition = bool (*)(const SHEET_CONTEXT&);

    std::unique_ptr<CPropPage> (*create)(SHEET_CONTEXT&);
    Condition isOffered; ///< Null for a page that is always there.
};

template <class Page>
constexpr PageEntry PageOf(PageEntry::Condition isOffered = nullptr)
{
    return {[](SHEET_CONTEXT& context) -> std::unique_ptr<CPropPage> { return std::make_unique<Page>(context); },
            isOffered};
}

/// Builds one context and adds the offered pages to the request's sheet: all of them, or none.
bool AddSheetPages(const PROPPAGE_REQUEST& request, std::span<const PageEntry> pages);

} // namespace kt::sheets

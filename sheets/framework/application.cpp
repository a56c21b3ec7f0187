#include "sheets/framework/application.h"

#include "common/base/strings.h"
#include "common/resources/framework.h"
#include "sheets/framework/resource_scope.h"

namespace kt::sheets {
namespace {

CUiApplication application;

} // namespace

void CUiApplication::ShowErrorOnce(ui::Window parent, std::wstring_view key, bool once)
{
    const bool known =
        std::ranges::any_of(reported_, [&](const auto& other) { return EqualsIgnoringCase(key, other); });
    if (!known) reported_.emplace_back(key);
    if (known && once) return;
    MessageBoxW(parent.Handle(), LoadText(IDS_MISSING_LIBRARY).c_str(), LoadText(IDS_MISSING_LIBRARY_CAPTION).c_str(),
                parent ? MB_ICONHAND : MB_ICONHAND | MB_SYSTEMMODAL);
}

CUiApplication& TheApplication()
{
    return application;
}

} // namespace kt::sheets

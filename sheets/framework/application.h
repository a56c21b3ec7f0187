// What the interface library remembers for as long as it is loaded.
#pragma once

#include "platform/ui/window.h"

#include <string>
#include <vector>

namespace kt::sheets {

class CUiApplication {
public:
    /// Tells the user that the outside library `key` is missing. With `once`, only the first time for that key.
    void ShowErrorOnce(ui::Window parent, std::wstring_view key, bool once = true);

private:
    std::vector<std::wstring> reported_;
};

CUiApplication& TheApplication();

} // namespace kt::sheets

// Rewriting a dialog template, classic or extended, with other texts, positions and sizes.
#pragma once

#include "common/base/bytes.h"
#include "platform/win32.h"

#include <map>
#include <optional>
#include <string>

namespace kt {

/// In dialog units, as it lies in a template.
struct TemplateBounds {
    int16_t x, y, width, height;
};

/// What is empty stays as the template has it.
struct WindowChange {
    std::optional<TemplateBounds> bounds;
    std::wstring text;
};

struct FontChange {
    int16_t pointSize;
    std::wstring face;
};

struct DialogChanges {
    WindowChange dialog; ///< Of its bounds only the size counts.
    std::optional<FontChange> font;
    std::map<UINT, WindowChange> controls;
};

/// Empty when `source` is no whole template.
Bytes RewriteDialog(ByteSpan source, const DialogChanges& changes);

} // namespace kt

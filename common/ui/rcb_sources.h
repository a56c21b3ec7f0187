// The translation of a module: its RCT file of texts and its RCP file of positions and sizes.
#pragma once

#include "common/ui/dialog_template.h"

#include <map>
#include <string>

namespace kt {

/// Reads the two INI files beside a module. What is missing reads as empty.
class RcbSources {
public:
    explicit RcbSources(const std::wstring& modulePath);

    const std::wstring& CachePath() const { return cachePath_; }
    const std::wstring& TextPath() const { return textPath_; }
    const std::wstring& PositionPath() const { return positionPath_; }

    uint32_t Version() const { return MainNumber(L"Version"); }
    uint32_t Language() const;
    /// The code page in which the texts are written.
    UINT CodePage() const;

    std::map<UINT, std::wstring> ReadStrings() const;
    DialogChanges ReadDialog(UINT id) const;

private:
    uint32_t MainNumber(const wchar_t* key) const;

    std::wstring cachePath_;
    std::wstring textPath_;
    std::wstring positionPath_;
};

/// Removes enclosing double quotes and resolves the backslash escapes of C. An unknown escape stays as it is.
std::wstring UnescapeIniValue(std::wstring_view value);

} // namespace kt

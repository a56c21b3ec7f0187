// Dialogs and strings in the user's language.
//
// A module's own resources are English. Two INI files beside it hold a translation: the RCT file its texts, the RCP
// file its positions and sizes. The three are merged into a cache, the RCB file, and whatever the cache does not hold
// comes from the module.
#pragma once

#include "common/base/bytes.h"
#include "platform/win32.h"

#include <map>
#include <optional>
#include <span>
#include <string>

// Windows makes this name a macro for one of its own functions.
#undef LoadString

namespace kt {

/// Reads and builds the cache of one module, with strings of `Char`. It reads the file once, at the first lookup,
/// and keeps no file open. A cache that is damaged or out of date is never used.
template <class Char>
class BasicRcbFile {
public:
    using String = std::basic_string<Char>;

    /// Touches no file. A null module has no resources.
    explicit BasicRcbFile(HMODULE module) : module_(module) {}

    HMODULE Module() const { return module_; }

    /// Also true when the module, the RCT file or the RCP file cannot be opened: nothing could be rebuilt then.
    bool IsUpToDate() const;
    /// A failure leaves the old file as it was.
    bool Rebuild();
    /// Rebuilds the cache unless it is up to date.
    bool Update() { return IsUpToDate() || Rebuild(); }

    /// A template of either format, valid until the next `Rebuild`; null when the module has no such dialog.
    const DLGTEMPLATE* LoadDialog(UINT id) const;
    /// Whether `LoadDialog` gives a copy of the reader's own, and not the module's read-only resource.
    bool HasCachedDialog(UINT id) const { return Cached().dialogs.contains(id); }
    /// Empty when there is no such string.
    String LoadString(UINT id) const;
    /// The same, cut to fit a field and terminated.
    void LoadStringBuffer(UINT id, std::span<Char> buffer) const;

private:
    struct Contents {
        std::map<UINT, Bytes> dialogs;
        std::map<UINT, String> strings;
    };

    const Contents& Cached() const;
    /// Empty when the cache needs rebuilding.
    std::optional<Contents> ReadCurrentCache() const;

    HMODULE module_;
    mutable std::optional<Contents> cached_;
};

using CRcbFile = BasicRcbFile<wchar_t>;
/// The play-back module's form, whose cache holds ANSI strings.
using CRcbFileA = BasicRcbFile<char>;

extern template class BasicRcbFile<wchar_t>;
extern template class BasicRcbFile<char>;

} // namespace kt

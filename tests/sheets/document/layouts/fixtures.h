// What the tests of the paper page, the copies page and their dialogs share.
#pragma once

#include "common/resources/copies.h"
#include "common/resources/framework.h"
#include "common/resources/layouts.h"
#include "common/resources/paper_layout.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/open_sheet.h"

#include <cstring>

namespace kt::test {

/// The driver sees a country that counts in millimetres or in inches, and a user who writes a decimal comma.
class Locale : Pinned {
public:
    enum Unit { Millimetres, Inches };

    explicit Locale(Unit unit) { unit_ = unit; }

private:
    static int WINAPI Country(LCID locale, LCTYPE type, char* text, int size)
    {
        if (type != LOCALE_ICOUNTRY) return GetLocaleInfoA(locale, type, text, size);
        return std::strlen(std::strcpy(text, unit_ == Millimetres ? "49" : "1")) + 1;
    }

    static int WINAPI Comma(LCID locale, LCTYPE type, wchar_t* text, int size)
    {
        if (type != LOCALE_SDECIMAL) return GetLocaleInfoW(locale, type, text, size);
        return std::wcslen(std::wcscpy(text, L",")) + 1;
    }

    static inline Unit unit_;
    host::Redirection country_{"GetLocaleInfoA", Country};
    host::Redirection comma_{"GetLocaleInfoW", Comma};
};

inline void Inspect(DialogDriver dialog, const std::wstring& name)
{
    dialog.CheckConventions();
    dialog.Screenshot(name);
}

inline bool operator==(const DRIVER_DEVMODE& one, const DRIVER_DEVMODE& other)
{
    return std::memcmp(&one, &other, sizeof one) == 0;
}

} // namespace kt::test

// An installed printer, with the entry points of its interface library as the spooler sees them.
#pragma once

#include "common/system/spooler.h"
#include "host/print/settings.h"
#include "host/system/install.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/printed_values.h"

namespace kt::test {

struct FrontPrinter : SettingsPrinter {
    using SettingsPrinter::SettingsPrinter;

    /// `printer.Entry<decltype(DrvPrinterEvent)>("DrvPrinterEvent")(...)`
    template <class Function>
    Function* Entry(const char* symbol) const
    {
        auto* function = FindExport<Function>(front, symbol);
        if (!function) FAIL("no export ", symbol);
        return function;
    }

    DRIVER_DEVMODE Settings() const { return host::DefaultSettings(Name()); }

    std::wstring name = Name(); ///< The spooler's prototypes want it writable.
    Library front = Load(kInterfaceLibrary);
};

/// Room for any DEVMODE, holding one of the sizes given. What lies behind those is a pattern.
inline DRIVER_DEVMODE ForeignDevmode(WORD publicSize, WORD privateSize = 0)
{
    DRIVER_DEVMODE dm;
    auto* bytes = reinterpret_cast<uint8_t*>(&dm);
    std::fill(std::fill_n(bytes, publicSize + privateSize, 0), bytes + sizeof dm, 0xA5);
    dm.dmSpecVersion = 0x400;
    dm.dmSize = publicSize;
    dm.dmDriverExtra = privateSize;
    dm.dmFields = DM_PAPERSIZE | DM_COPIES;
    dm.dmPaperSize = DMPAPER_A5;
    dm.dmCopies = 3;
    return dm;
}

} // namespace kt::test

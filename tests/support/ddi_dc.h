// A printer DC that a test drives hook by hook, as the graphics engine would, without the interface libraries' events.
#pragma once

#include "common/settings/devmode.h"
#include "host/engine/device.h"
#include "tests/support/installed_printer.h"

#include <functional>

namespace kt::test {

/// Stands in for the spooler while it lives: keeps what the driver writes.
class CapturedSpool : Pinned {
public:
    CapturedSpool();

    /// The bytes written since the last call.
    Bytes Take() { return std::exchange(bytes_, {}); }

    std::vector<size_t> writeSizes;
    size_t room = SIZE_MAX; ///< How many more bytes the spooler takes. The write that passes it is short.

    /// What the driver calls for WritePrinter.
    static BOOL WINAPI Write(HANDLE, void* data, DWORD size, DWORD* written);

private:
    Bytes bytes_;
    host::Redirection redirection_;
};

/// A rectangle of the page in one colour.
struct Mark {
    RECTL area;
    COLORREF color = 0;
};

class DdiDc : Pinned {
public:
    DdiDc(const InstalledPrinter& printer, DRIVER_DEVMODE settings);

    host::Device& Device() const { return *device_; }
    SURFOBJ* Surface() const { return &device_->Target(); }

    bool StartDoc(const wchar_t* name = L"Test");
    bool StartPage();

    /// Draws the marks into every band of a raster page, and ends the page.
    bool EndPage(std::vector<Mark> marks = {});
    bool Page(std::vector<Mark> marks = {}) { return StartPage() && EndPage(std::move(marks)); }
    bool EndDoc();

    /// A whole document of blank pages.
    bool Print(int pages = 1, const wchar_t* name = L"Test");

    /// ResetDC.
    bool Reset(DRIVER_DEVMODE settings);

    int Escape(int code, ByteSpan input = {}, std::span<uint8_t> output = {});

    /// What the driver has made of the settings.
    DRIVER_DEVMODE Settings();

    /// Where the bands of the last page began.
    std::vector<LONG> bandTops;

private:
    std::unique_ptr<host::Device> Enable(DRIVER_DEVMODE& settings) const;

    const InstalledPrinter& printer_;
    std::shared_ptr<host::Driver> driver_;
    std::unique_ptr<host::Device> device_;
    bool inDocument_ = false;
};

} // namespace kt::test

// A graphics driver as the engine holds it, and the devices that it enables.
#pragma once

#include "host/engine/surface.h"

#include <array>
#include <memory>
#include <string>

namespace kt::host {

/// Lets hosted modules reach the engine's services, which they import from GDI32.
void RedirectEngineServices();

/// An enabled graphics driver.
class Driver : Pinned {
public:
    /// The one driver of this library, which is loaded, hosted and enabled for its first user. Throws `Error`.
    static std::shared_ptr<Driver> Load(const std::wstring& path);

    /// A driver that is linked into this program, and believes itself to lie at `path`. Throws `Error`.
    Driver(std::wstring path, decltype(DrvEnableDriver)* enable, decltype(DrvDisableDriver)* disable,
           Library library = {});
    ~Driver();

    const std::wstring& Path() const { return path_; }

    /// The function at an INDEX_Drv number, as in `Function<decltype(DrvEscape)>(INDEX_DrvEscape)`; null when the
    /// driver has none.
    template <class Type>
    Type* Function(ULONG index) const
    {
        return reinterpret_cast<Type*>(functions_[index]);
    }

private:
    std::wstring path_;
    Library library_;
    decltype(DrvDisableDriver)* disable_;
    std::array<void*, INDEX_LAST> functions_ = {};
};

/// An enabled PDEV with its surface; its address is its HDEV.
class Device : Pinned {
public:
    /// `devmode` may be null. `printer` must stay open. Throws `Error`.
    Device(std::shared_ptr<Driver> driver, HANDLE printer, std::wstring printerName, DEVMODEW* devmode);
    ~Device();

    const Driver& GraphicsDriver() const { return *driver_; }
    DHPDEV Pdev() const { return pdev_; }
    const GDIINFO& Capabilities() const { return capabilities_; }
    const DEVINFO& Info() const { return info_; }

    /// The page, or the band through which it is drawn.
    Surface& Target() const { return *surface_; }

    /// Calls the driver's function at `index`. Without one, the call has failed.
    template <class Type, class... Arguments>
    auto Call(ULONG index, Arguments... arguments) const
    {
        Type* function = driver_->Function<Type>(index);
        return function ? function(arguments...) : decltype(function(arguments...))();
    }

    /// Makes `surface` one of this device's, with the driver drawing on it where `hooks` says so.
    void Associate(Surface& surface, FLONG hooks);

    /// What EngCheckAbort answers.
    bool cancelled = false;

private:
    std::shared_ptr<Driver> driver_;
    DHPDEV pdev_ = nullptr;
    GDIINFO capabilities_ = {};
    DEVINFO info_ = {};
    Surface* surface_ = nullptr;
};

} // namespace kt::host

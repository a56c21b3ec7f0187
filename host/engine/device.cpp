#include "host/engine/device.h"

#include "common/system/library.h"
#include "host/system/error.h"
#include "host/system/redirect.h"

#include <map>

namespace kt::host {

std::shared_ptr<Driver> Driver::Load(const std::wstring& path)
{
    static std::map<std::wstring, std::weak_ptr<Driver>> loaded;
    if (auto driver = loaded[path].lock()) return driver;

    RedirectEngineServices();
    Library library = LoadHosted(path);
    auto* enable = FindExport<decltype(DrvEnableDriver)>(library, "DrvEnableDriver");
    if (!enable) throw SystemError("cannot load the graphics library");
    auto* disable = FindExport<decltype(DrvDisableDriver)>(library, "DrvDisableDriver");
    auto driver = std::make_shared<Driver>(path, enable, disable, std::move(library));
    loaded[path] = driver;
    return driver;
}

Driver::Driver(std::wstring path, decltype(DrvEnableDriver)* enable, decltype(DrvDisableDriver)* disable,
               Library library)
    : path_(std::move(path)), library_(std::move(library)), disable_(disable)
{
    DRVENABLEDATA data = {};
    if (!enable(DDI_DRIVER_VERSION_NT5_01, sizeof data, &data))
        throw SystemError("the graphics library does not start");
    for (const DRVFN& function : std::span(data.pdrvfn, data.c))
        if (function.iFunc < functions_.size()) functions_[function.iFunc] = reinterpret_cast<void*>(function.pfn);
}

Driver::~Driver()
{
    if (disable_) disable_();
}

Device::Device(std::shared_ptr<Driver> driver, HANDLE printer, std::wstring printerName, DEVMODEW* devmode)
    : driver_(std::move(driver))
{
    const auto handle = reinterpret_cast<HDEV>(this);
    HSURF hatches[HS_DDI_MAX] = {};
    pdev_ = Call<decltype(DrvEnablePDEV)>(INDEX_DrvEnablePDEV, devmode, nullptr, HS_DDI_MAX, hatches,
                                          sizeof capabilities_, reinterpret_cast<ULONG*>(&capabilities_), sizeof info_,
                                          &info_, handle, printerName.data(), printer);
    if (!pdev_) throw Error("the driver refuses these settings");
    Call<decltype(DrvCompletePDEV)>(INDEX_DrvCompletePDEV, pdev_, handle);

    SURFOBJ* surface = EngLockSurface(Call<decltype(DrvEnableSurface)>(INDEX_DrvEnableSurface, pdev_));
    if (!surface) {
        Call<decltype(DrvDisablePDEV)>(INDEX_DrvDisablePDEV, pdev_);
        throw Error("the driver cannot make a page of this kind");
    }
    surface_ = &Surface::From(*surface);
}

Device::~Device()
{
    Call<decltype(DrvDisableSurface)>(INDEX_DrvDisableSurface, pdev_);
    Call<decltype(DrvDisablePDEV)>(INDEX_DrvDisablePDEV, pdev_);
}

void Device::Associate(Surface& surface, FLONG hooks)
{
    surface.hdev = reinterpret_cast<HDEV>(this);
    surface.dhpdev = pdev_;
    if (info_.hpalDefault) surface.palette = *reinterpret_cast<Palette*>(info_.hpalDefault);

    const auto hook = [&]<class Type>(Type*& function, FLONG flag, ULONG index) {
        if (Type* own = driver_->Function<Type>(index); own && hooks & flag) function = own;
    };
    DrawingFunctions& draw = surface.draw = {};
    hook(draw.bitBlt, HOOK_BITBLT, INDEX_DrvBitBlt);
    hook(draw.copyBits, HOOK_COPYBITS, INDEX_DrvCopyBits);
    hook(draw.stretchBlt, HOOK_STRETCHBLT, INDEX_DrvStretchBlt);
    hook(draw.stretchBltRop, HOOK_STRETCHBLTROP, INDEX_DrvStretchBltROP);
    hook(draw.transparentBlt, HOOK_TRANSPARENTBLT, INDEX_DrvTransparentBlt);
    hook(draw.gradientFill, HOOK_GRADIENTFILL, INDEX_DrvGradientFill);
    hook(draw.strokePath, HOOK_STROKEPATH, INDEX_DrvStrokePath);
    hook(draw.fillPath, HOOK_FILLPATH, INDEX_DrvFillPath);
    hook(draw.strokeAndFillPath, HOOK_STROKEANDFILLPATH, INDEX_DrvStrokeAndFillPath);
    hook(draw.lineTo, HOOK_LINETO, INDEX_DrvLineTo);
    hook(draw.textOut, HOOK_TEXTOUT, INDEX_DrvTextOut);
}

} // namespace kt::host

using namespace kt;
using namespace kt::host;

LPWSTR APIENTRY EngGetDriverName(HDEV device)
{
    return device ? const_cast<LPWSTR>(reinterpret_cast<Device*>(device)->GraphicsDriver().Path().c_str()) : nullptr;
}

BOOL APIENTRY EngCheckAbort(SURFOBJ* surface)
{
    const Device* device = surface ? reinterpret_cast<Device*>(surface->hdev) : nullptr;
    return device && device->cancelled;
}

VOID APIENTRY EngQueryLocalTime(ENG_TIME_FIELDS* time)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    *time = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, now.wDayOfWeek};
}

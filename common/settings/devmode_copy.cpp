#include "common/settings/devmode_copy.h"

#include "common/base/strings.h"

#include <algorithm>
#include <cstring>

namespace kt {
namespace {

// The two forms of the public part differ only in their names, which leaves two runs of numbers that they share.
constexpr size_t kFirstRunSize = offsetof(DEVMODEW, dmFormName) - offsetof(DEVMODEW, dmSpecVersion);
constexpr size_t kSecondRunSize = sizeof(DEVMODEW) - offsetof(DEVMODEW, dmLogPixels);

template <class Target, class Source>
Target WithoutNames(const Source& source)
{
    Target target{};
    std::memcpy(&target.dmSpecVersion, &source.dmSpecVersion, kFirstRunSize);
    std::memcpy(&target.dmLogPixels, &source.dmLogPixels, kSecondRunSize);
    target.dmSize = sizeof(Target) - sizeof(PRIVATE_DEVMODE);
    static_cast<PRIVATE_DEVMODE&>(target) = source;
    return target;
}

using NameField = char[CCHDEVICENAME];
static_assert(CCHFORMNAME == CCHDEVICENAME);

void TerminateAll(auto&... texts)
{
    (Terminate(texts), ...);
}

/// Between the older private part and ours only the start means the same; the rest of the target stays as it is.
size_t SharedPrivateSize(WORD sourceSize, WORD targetSize)
{
    const auto [smaller, larger] = std::minmax(sourceSize, targetSize);
    const bool olderAndCurrent = smaller == kOlderPrivateSize && larger == sizeof(PRIVATE_DEVMODE);
    return olderAndCurrent ? kSharedWithOlderLayout : smaller;
}

} // namespace

ANSI_DEVMODE ConvertDevmodeWToA(const DRIVER_DEVMODE& wide)
{
    auto ansi = WithoutNames<ANSI_DEVMODE>(wide);
    SetField(reinterpret_cast<NameField&>(ansi.dmDeviceName), ToAnsi(FieldText(wide.dmDeviceName)));
    SetField(reinterpret_cast<NameField&>(ansi.dmFormName), ToAnsi(FieldText(wide.dmFormName)));
    return ansi;
}

DRIVER_DEVMODE ConvertDevmodeAToW(const ANSI_DEVMODE& ansi)
{
    auto wide = WithoutNames<DRIVER_DEVMODE>(ansi);
    SetField(wide.dmDeviceName, ToWide(FieldText(reinterpret_cast<const NameField&>(ansi.dmDeviceName))));
    SetField(wide.dmFormName, ToWide(FieldText(reinterpret_cast<const NameField&>(ansi.dmFormName))));
    return wide;
}

size_t CopyDevmodeAdapting(const DEVMODEW& source, DEVMODEW& target)
{
    const WORD specVersion = target.dmSpecVersion;
    const WORD driverVersion = target.dmDriverVersion;
    const WORD publicSize = target.dmSize;
    const WORD privateSize = target.dmDriverExtra;
    const size_t publicBytes = std::min(publicSize, source.dmSize);
    const size_t privateBytes = SharedPrivateSize(source.dmDriverExtra, privateSize);

    const auto* from = reinterpret_cast<const uint8_t*>(&source);
    auto* to = reinterpret_cast<uint8_t*>(&target);
    std::memmove(to + publicSize, from + source.dmSize, privateBytes);
    std::memmove(to, from, publicBytes);

    target.dmSpecVersion = specVersion;
    target.dmDriverVersion = driverVersion;
    target.dmSize = publicSize;
    target.dmDriverExtra = privateSize;
    return publicBytes + privateBytes;
}

DRIVER_DEVMODE AdaptDevmode(const DEVMODEW& source)
{
    DRIVER_DEVMODE adapted = BlankDevmode();
    CopyDevmodeAdapting(source, adapted);
    return adapted;
}

std::optional<short> RequestedPaperSource(const DEVMODEW& devmode)
{
    if (devmode.dmSize < offsetof(DEVMODEW, dmPrintQuality) || !(devmode.dmFields & DM_DEFAULTSOURCE)) return {};
    return devmode.dmDefaultSource;
}

void TerminateTexts(DRIVER_DEVMODE& dm)
{
    TerminateAll(dm.dmFormName, dm.pdDeptCode, dm.pdMailbox, dm.pdBoxName, dm.pdPassword, dm.pdOverlayMakeName,
                 dm.pdOverlayFileName, dm.pdWatermark.name, dm.pdWatermark.text, dm.pdWatermark.font.lfFaceName,
                 dm.pdPresetName, dm.pdUserName, dm.pdComputerName, dm.pdJobName, dm.pdJobUserName);
}

} // namespace kt

// Between the caller's DEVMODEs, whose sizes vary, and the working copies that are filled and revised.
#include "model/devmode/revision.h"

namespace kt::model {
namespace {

/// The device name, the versions and the sizes.
constexpr size_t kHeaderSize = offsetof(DEVMODEA, dmFields);

/// A run of private bytes, with its place in the working copy and in the caller's DEVMODE.
struct PrivateRun {
    size_t working;
    size_t stored;
    size_t size;
};

constexpr PrivateRun kCurrentRuns[] = {{0, 0, sizeof(PRIVATE_DEVMODE)}};

// The older layout has a shorter watermark, and of the fields behind that only those up to the user's name.
constexpr size_t kWatermarkStart = offsetof(PRIVATE_DEVMODE, pdWatermark);
constexpr size_t kWatermarkEnd = kWatermarkStart + sizeof(WATERMARK_RECORD);
constexpr size_t kOlderWatermarkSize = 204;
constexpr PrivateRun kOlderRuns[] = {
    {0, 0, kWatermarkStart},
    {kWatermarkEnd, kWatermarkStart + kOlderWatermarkSize, offsetof(PRIVATE_DEVMODE, pdUserName) - kWatermarkEnd},
};

std::span<const PrivateRun> RunsOf(const DEVMODEA& dm)
{
    return IsOlderLayout(dm) ? std::span<const PrivateRun>(kOlderRuns) : kCurrentRuns;
}

bool HasUsableSizes(const DEVMODEA* dm)
{
    return dm && dm->dmSize >= kHeaderSize && (IsOlderLayout(*dm) || dm->dmDriverExtra == sizeof(PRIVATE_DEVMODE));
}

const uint8_t* PrivateBytes(const DEVMODEA& dm)
{
    return reinterpret_cast<const uint8_t*>(&dm) + dm.dmSize;
}

uint8_t* PrivateBytes(DEVMODEA& dm)
{
    return reinterpret_cast<uint8_t*>(&dm) + dm.dmSize;
}

size_t PublicSize(const DEVMODEA& dm)
{
    return std::min<size_t>(dm.dmSize, sizeof(DEVMODEA));
}

ANSI_DEVMODE LoadHeader(const DEVMODEA& dm)
{
    ANSI_DEVMODE working{};
    std::memcpy(static_cast<DEVMODEA*>(&working), &dm, kHeaderSize);
    return working;
}

void LoadPrivate(const DEVMODEA& dm, PRIVATE_DEVMODE& working)
{
    for (const PrivateRun& run : RunsOf(dm))
        std::memcpy(reinterpret_cast<uint8_t*>(&working) + run.working, PrivateBytes(dm) + run.stored, run.size);
}

/// The public fields beyond the DEVMODE's size are zero.
ANSI_DEVMODE Load(const DEVMODEA& dm)
{
    ANSI_DEVMODE working{};
    std::memcpy(static_cast<DEVMODEA*>(&working), &dm, PublicSize(dm));
    LoadPrivate(dm, working);
    return working;
}

void Store(const ANSI_DEVMODE& working, DEVMODEA& dm)
{
    std::memcpy(&dm, static_cast<const DEVMODEA*>(&working), PublicSize(dm));
    const ByteSpan privatePart = BytesOf<PRIVATE_DEVMODE>(working);
    for (const PrivateRun& run : RunsOf(dm))
        std::ranges::copy(privatePart.subspan(run.working, run.size), PrivateBytes(dm) + run.stored);
}

DWORD FillDefaults(OwnModel model, ANSI_DEVMODE& dm)
{
    if (const DWORD error = FillPublicDevmodeDefaults(model, dm)) return error;
    FillPrivateDevmodeDefaults(model, dm);
    return ERROR_SUCCESS;
}

} // namespace

DWORD FillDevmodeDefaults(const MODEL_DATA* data, DEVMODEA* out)
{
    if (!data) return ERROR_INVALID_DATA;
    if (!HasUsableSizes(out)) return ERROR_INVALID_PARAMETER;

    std::fill(reinterpret_cast<uint8_t*>(out) + kHeaderSize, PrivateBytes(*out) + out->dmDriverExtra, 0);
    ANSI_DEVMODE defaults = LoadHeader(*out);
    if (const DWORD error = FillDefaults({data}, defaults)) return error;
    Store(defaults, *out);
    return ERROR_SUCCESS;
}

DWORD ReviseDevmodeToModel(const MODEL_DATA* data, const DEVMODEA* in, DEVMODEA* out)
{
    if (!HasUsableSizes(in) || !HasUsableSizes(out) || in->dmDriverExtra != out->dmDriverExtra)
        return ERROR_INVALID_PARAMETER;

    const OwnModel model{data};
    ANSI_DEVMODE defaults = LoadHeader(*out);
    if (const DWORD error = FillDefaults(model, defaults)) return error;

    const ANSI_DEVMODE given = Load(*in);
    const bool isOwn = given.pdSignature == kDevmodeSignature;
    ANSI_DEVMODE revised = Load(*out);
    if (isOwn) LoadPrivate(*in, revised);
    RevisePublicFields(model, given, defaults, revised);
    if (isOwn) RevisePrivateFields(model, given, defaults, revised);

    // This also carries over those bytes of the older layout that have no place in the working copy.
    if (isOwn) std::memmove(PrivateBytes(*out), PrivateBytes(*in), in->dmDriverExtra);
    Store(revised, *out);
    return ERROR_SUCCESS;
}

} // namespace kt::model

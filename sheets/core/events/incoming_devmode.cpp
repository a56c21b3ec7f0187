/*
 * Turns a DEVMODE of whatever origin into settings revised for one printer. The driver's own block
 * is copied as it is, while another is widened to the driver's layout and laid over the model's
 * defaults. Both the wanted settings and that base then go through uiReviseDevmodeEx.
 */
#include "sheets/core/events/incoming_devmode.h"

#include "common/base/byte_reader.h"
#include "common/interfaces/sheets_api.h"
#include "common/settings/devmode_copy.h"

#include <algorithm>

namespace kt::sheets {
namespace {

/// The start of the private part that means what ours does. Of another driver's, that is nothing.
ByteSpan UsablePrivateBytes(const DEVMODEW& dm)
{
    const ByteSpan bytes(reinterpret_cast<const uint8_t*>(&dm) + dm.dmSize, dm.dmDriverExtra);
    // The size is tested before the signature is read, so a short or empty private part is never
    // read past its end.
    if (bytes.size() <= sizeof kDevmodeSignature || ByteReader(bytes).U32() != kDevmodeSignature) return {};
    return bytes.first(bytes.size() == kOlderPrivateSize ? kSharedWithOlderLayout
                                                         : std::min(bytes.size(), sizeof(PRIVATE_DEVMODE)));
}

DRIVER_DEVMODE CompleteWithDefaults(const DEVMODEW& dm, const PRIVATE_DEVMODE& defaults)
{
    DRIVER_DEVMODE complete = AdaptDevmode(dm);
    PRIVATE_DEVMODE& privatePart = complete;
    // Defaults go in first, so fields beyond the usable bytes keep them.
    privatePart = defaults;
    std::ranges::copy(UsablePrivateBytes(dm), reinterpret_cast<uint8_t*>(&privatePart));
    return complete;
}

} // namespace

DRIVER_DEVMODE ReviseIncomingDevmode(HANDLE printer, const MODEL_DATA* data, const DEVMODEW* incoming)
{
    const DRIVER_DEVMODE* own = AsOwnDevmode(incoming);
    DRIVER_DEVMODE result = own ? *own : BlankDevmode();
    // Only a foreign or absent DEVMODE needs the model's defaults as its base.
    if (!own && data) uiReviseDevmodeEx(printer, data, nullptr, &result, ReviseType::Defaults);

    DRIVER_DEVMODE wanted = own || !incoming ? result : CompleteWithDefaults(*incoming, result);
    if (!data) return wanted;
    uiReviseDevmodeEx(printer, data, &wanted, &result, ReviseType::Revise);
    return result;
}

} // namespace kt::sheets

/*
 * Looks up what the device calls the finishing options chosen in the DEVMODE. The finisher lookups
 * walk that finisher's rows, turn each row's type into a settings code and return the first match.
 * The printer's own bin goes the other way, from code to type, and needs a single query. Nothing
 * is stored, so the calls may come in any order.
 */
#include "pclscript/job/finishing.h"

#include "common/settings/finishing_codes.h"

namespace kt::render {

std::optional<DEVICE_NAME> FindFinisherBin(const PDEV& pdev, int finisher)
{
    // A row whose bin matches but which lacks the PjlName flag is passed over, and the search goes
    // on.
    for (const auto& row : QueryAll<BIN_DEVICE_NAME>(pdev.modules, ModelInfo::Finishers, finisher))
        if (FinishingCodeFromType(row.bin) == pdev.devmode.pdFinishingCode &&
            Has(row.device.flags, DeviceNameFlags::PjlName))
            return row.device;
    return std::nullopt;
}

std::optional<DEVICE_NAMES> FindStaple(const PDEV& pdev, int finisher)
{
    // Staple rows are matched by code alone; no PjlName flag is asked for.
    for (const auto& row : QueryAll<STAPLE_DEVICE_NAMES>(pdev.modules, finisher))
        if (StapleCodeFromType(row.staple.type) == pdev.devmode.pdStapleCode) return row.device;
    return std::nullopt;
}

std::optional<DEVICE_NAME> FindPunch(const PDEV& pdev, int finisher)
{
    for (const auto& row : QueryAll<PUNCH_DEVICE_NAME>(pdev.modules, finisher))
        if (PunchCodeFromType(row.punch.type) == pdev.devmode.pdPunchCode &&
            Has(row.device.flags, DeviceNameFlags::PjlName))
            return row.device;
    return std::nullopt;
}

std::optional<DEVICE_NAME> FindPrinterBin(const PDEV& pdev)
{
    const int bin = FinishingTypeFromCode(pdev.devmode.pdFinishingCode);
    const auto row = QueryOne<BIN_DEVICE_NAME>(pdev.modules, ModelInfo::OutputBins, bin);
    return row ? std::optional(row->device) : std::nullopt;
}

} // namespace kt::render

// What the device calls the output bin, the staple and the punch that the settings ask for.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

// `finisher` is a finisher's id or kNoFinisher. Each answers nothing when it has no such bin, staple or punch.

std::optional<DEVICE_NAME> FindFinisherBin(const PDEV& pdev, int finisher);
std::optional<DEVICE_NAMES> FindStaple(const PDEV& pdev, int finisher);
std::optional<DEVICE_NAME> FindPunch(const PDEV& pdev, int finisher);

/// Among the printer's own bins.
std::optional<DEVICE_NAME> FindPrinterBin(const PDEV& pdev);

/// The id under which the model describes the installed finisher, or the printer without one.
inline int FinisherOrNone(const DRIVER_DEVMODE& dm)
{
    return dm.pdFinisherKey != 0 ? dm.pdFinisherKey : kNoFinisher;
}

} // namespace kt::render

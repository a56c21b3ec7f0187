// Questions about a DEVMODE that the PJL header and the device commands must answer alike.
#pragma once

#include "common/settings/devmode.h"

namespace kt::render {

/// Whether the copies reach the printer as repeated pages, one set after the other. Only play-back repeats pages, and
/// only to collate them; every other copy is the device's to make.
bool AreCopiesRepeated(const DRIVER_DEVMODE& dm);

/// How many copies the device is to make of what it receives.
int DeviceCopies(const DRIVER_DEVMODE& dm);

/// Whether the settings leave collating to the host, be there anything to collate or not.
bool IsHostCollateChosen(const DRIVER_DEVMODE& dm);

bool HasSeveralCopies(const DRIVER_DEVMODE& dm);
bool IsCollated(const DRIVER_DEVMODE& dm);
bool IsTwoSided(const DRIVER_DEVMODE& dm);

/// Whether the switch of the 2-sided options is on and applies.
bool IsDuplexOptionOn(const DRIVER_DEVMODE& dm);

/// The chosen job type if the model offers it.
bool IsJobType(const DRIVER_DEVMODE& dm, JobType type);

/// The department code that the job is charged to; empty for none.
std::string_view DeptCodeInUse(const DRIVER_DEVMODE& dm);

} // namespace kt::render

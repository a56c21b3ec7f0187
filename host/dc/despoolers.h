// The despool program plays a job back in a process of its own, and needs the host there too.
#pragma once

namespace kt::host {

/// From now on, a despool program that a hosted module starts has KTHOSTED.DLL loaded into it before it begins.
void HostDespoolers();

/// Waits for the despool programs that were started. False when one of them has failed.
bool WaitForDespoolers();

} // namespace kt::host

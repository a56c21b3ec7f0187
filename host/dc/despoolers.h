// The despool program plays a job back in a process of its own, and needs the host there too.
#pragma once

#include "common/system/win32.h"

namespace kt::host {

/// From now on, a despool program that a hosted module starts has KTHOSTED.DLL loaded into it before it begins.
void HostDespoolers();

/// What CreateProcessAsUserW and CreateProcessW do for a hosted module, for replacements that pass calls on.
BOOL WINAPI HostedCreateProcessAsUser(HANDLE user, LPCWSTR program, LPWSTR commandLine,
                                      SECURITY_ATTRIBUTES* processAccess, SECURITY_ATTRIBUTES* threadAccess,
                                      BOOL inherit, DWORD flags, void* environment, LPCWSTR folder,
                                      STARTUPINFOW* startup, PROCESS_INFORMATION* process);
BOOL WINAPI HostedCreateProcess(LPCWSTR program, LPWSTR commandLine, SECURITY_ATTRIBUTES* processAccess,
                                SECURITY_ATTRIBUTES* threadAccess, BOOL inherit, DWORD flags, void* environment,
                                LPCWSTR folder, STARTUPINFOW* startup, PROCESS_INFORMATION* process);

/// Waits for the despool programs that were started. False when one of them has failed.
bool WaitForDespoolers();

} // namespace kt::host

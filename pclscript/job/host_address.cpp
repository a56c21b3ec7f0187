/*
 * Binds Winsock at run time, resolves the computer's own name and returns the first IPv4 address
 * found. A missing export, a failed call or an address of another family gives nullopt.
 */
#include "pclscript/job/host_address.h"

#include "common/system/library.h"

#include <winsock.h>

#include <algorithm>

namespace kt::render {

std::optional<Ipv4Address> GetLocalHostAddress()
{
    // Most models never ask, and a computer without networking must still print, so Winsock is bound only now.
    const Library winsock = LoadSystemLibrary(L"wsock32.dll");
    auto* startup = FindExport<decltype(WSAStartup)>(winsock, "WSAStartup");
    auto* cleanup = FindExport<decltype(WSACleanup)>(winsock, "WSACleanup");
    auto* resolve = FindExport<decltype(gethostbyname)>(winsock, "gethostbyname");
    if (!startup || !cleanup || !resolve) return std::nullopt;

    char name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = sizeof name;
    WSADATA details;
    if (!GetComputerNameA(name, &size) || startup(MAKEWORD(1, 1), &details) != 0) return std::nullopt;
    // Set only once startup has succeeded, so each later return is paired with one cleanup. Being
    // declared after `winsock`, it is destroyed before the library object.
    const ScopeExit stop(cleanup);

    const hostent* host = resolve(name);
    if (!host || host->h_addrtype != AF_INET || !host->h_addr_list[0]) return std::nullopt;
    Ipv4Address address;
    // The host entry belongs to Winsock, so the four bytes are copied, in network order, before
    // cleanup runs.
    std::copy_n(host->h_addr_list[0], address.size(), address.begin());
    return address;
}

} // namespace kt::render

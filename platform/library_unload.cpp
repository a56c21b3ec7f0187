// Part of every library. The C++ runtime that is linked into each never gives back what it takes when it is loaded:
// 19 KB that it sets aside for exceptions, and a semaphore for each of its locks. The spooler and every application
// that prints load and free our libraries all day, and would grow without end.
#include "platform/win32.h"

#include <atomic>
#include <iterator>

namespace __gnu_cxx {
void __freeres();
}

namespace {

/// The runtime has locks for its frame tables, its reserve, local statics and thread-local storage.
HANDLE runtimeSemaphores[8];
constinit std::atomic<size_t> runtimeSemaphoreCount;

HANDLE WINAPI CreateRuntimeSemaphore(SECURITY_ATTRIBUTES* security, LONG count, LONG most, LPCWSTR)
{
    const HANDLE semaphore = CreateSemaphoreA(security, count, most, nullptr);
    if (const size_t index = runtimeSemaphoreCount++; index < std::size(runtimeSemaphores))
        runtimeSemaphores[index] = semaphore;
    return semaphore;
}

/// A lock that is taken after this still works: it needs its semaphore only to make a second thread wait.
[[gnu::destructor]] void ReleaseRuntime()
{
    __gnu_cxx::__freeres();
    for (const HANDLE semaphore : runtimeSemaphores)
        if (semaphore) CloseHandle(semaphore);
}

} // namespace

/// Stands in for the import, which only the runtime uses.
decltype(&CreateSemaphoreW) importedCreateSemaphore asm("__imp__CreateSemaphoreW@16") = CreateRuntimeSemaphore;

/// The runtime does close one of its semaphores. The linker leads that call here, so that none is closed twice.
extern "C" void __wrap___gthr_win32_mutex_destroy(void*) {}

// No exception leaves an export, a hook or a window procedure: their callers are not C++.
#pragma once

#include "platform/win32.h"

#include <new>
#include <type_traits>

namespace kt {

/// Runs `body`. If it throws, sets the thread's last error and answers `failure`.
template <class Body>
std::invoke_result_t<Body> Guarded(std::invoke_result_t<Body> failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    } catch (...) {
        SetLastError(ERROR_INTERNAL_ERROR);
    }
    return failure;
}

/// The same for an entry point without a result.
template <class Body>
void Guarded(Body&& body) noexcept
{
    Guarded(false, [&] {
        body();
        return true;
    });
}

} // namespace kt

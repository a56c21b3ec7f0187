// Owners for handles and for borrowed state, so that an early return needs no clean-up.
#pragma once

#include "platform/win32.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace kt {

/// Closes a handle with `Close`, leaving the thread's last error to whatever failed before.
template <class Handle, auto Close>
struct Closer {
    using pointer = Handle;

    void operator()(Handle handle) const
    {
        const DWORD error = GetLastError();
        Close(handle);
        SetLastError(error);
    }
};

template <class Handle, auto Close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Handle, Close>>;

using KernelHandle = Owned<HANDLE, CloseHandle>;
using FindHandle = Owned<HANDLE, FindClose>;
using MappedView = Owned<void*, UnmapViewOfFile>;
using Library = Owned<HMODULE, FreeLibrary>;
using PrinterHandle = Owned<HANDLE, ClosePrinter>;
using RegistryKey = Owned<HKEY, RegCloseKey>;
using OwnedDc = Owned<HDC, DeleteDC>;
using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedPen = Owned<HPEN, DeleteObject>;
using OwnedRegion = Owned<HRGN, DeleteObject>;
using OwnedIcon = Owned<HICON, DestroyIcon>;
using OwnedMetafile = Owned<HENHMETAFILE, DeleteEnhMetaFile>;

/// A fixed `GlobalAlloc` block: the form in which results of variable size cross a library.
template <class T>
using GlobalBlock = Owned<T*, GlobalFree>;

/// Zero-filled; empty when memory is short.
template <class T>
GlobalBlock<T> AllocateGlobal(size_t size = sizeof(T))
{
    return GlobalBlock<T>(static_cast<T*>(GlobalAlloc(GPTR, size)));
}

/// For the calls that fail with INVALID_HANDLE_VALUE: an owner is empty only when it holds null.
inline HANDLE NullIfInvalid(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

/// The base of whatever must stay where it was made.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

/// Runs an action when the scope is left.
template <class Action>
class ScopeExit : Pinned {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit()
    {
        if (armed_) action_();
    }

    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

/// Keeps an object selected into a DC for a scope.
class SelectedObject : Pinned {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject()
    {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// Puts the whole state of a DC back when the scope is left.
class SavedDc : Pinned {
public:
    explicit SavedDc(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    ~SavedDc()
    {
        if (level_) RestoreDC(dc_, level_);
    }

private:
    HDC dc_;
    int level_;
};

/// Borrows the DC of a window, or of the screen.
class WindowDc : Pinned {
public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() { ReleaseDC(window_, dc_); }

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

/// Puts the thread's last error back when the scope is left.
class KeptLastError : Pinned {
public:
    ~KeptLastError() { SetLastError(error_); }

private:
    DWORD error_ = GetLastError();
};

} // namespace kt

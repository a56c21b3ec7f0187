#include "sheets/framework/resource_scope.h"

#include "common/resources/icons.h"
#include "common/system/library.h"
#include "common/ui/drawing.h"

#include <ranges>

namespace kt::sheets {
namespace {

/// The scopes of all threads, oldest first. Thread-local storage would lose one of the process's few slots each time
/// that this library is loaded, which is once for every spooler call.
struct Scopes : Pinned {
    Scopes() { InitializeCriticalSection(&lock); }
    ~Scopes() { DeleteCriticalSection(&lock); }

    [[nodiscard]] auto Lock()
    {
        EnterCriticalSection(&lock);
        return ScopeExit([this] { LeaveCriticalSection(&lock); });
    }

    CRITICAL_SECTION lock;
    std::vector<ResourceScope*> open;
    std::optional<CRcbFile> own;
} scopes;

} // namespace

ResourceScope::ResourceScope(HMODULE module) : rcb_(module ? module : ThisModule())
{
    const auto lock = scopes.Lock();
    scopes.open.push_back(this);
}

ResourceScope::~ResourceScope()
{
    const auto lock = scopes.Lock();
    std::erase(scopes.open, this);
}

CRcbFile& CurrentRcb()
{
    const auto lock = scopes.Lock();
    for (ResourceScope* scope : scopes.open | std::views::reverse) {
        if (scope->thread_ == GetCurrentThreadId()) return scope->rcb_;
    }
    // Threads share this reader, so it does its one reading here, under the lock.
    if (!scopes.own) scopes.own.emplace(ThisModule()).LoadString(0);
    return *scopes.own;
}

HMODULE CurrentResourceModule()
{
    return CurrentRcb().Module();
}

std::wstring LoadText(UINT id)
{
    return CurrentRcb().LoadString(id);
}

HICON LoadResourceIcon(UINT id)
{
    return id && IS_INTRESOURCE(id) ? LoadIconW(CurrentResourceModule(), MAKEINTRESOURCEW(id)) : nullptr;
}

OwnedBitmap LoadResourceBitmap(UINT id)
{
    return OwnedBitmap(id && IS_INTRESOURCE(id) ? LoadBitmapW(CurrentResourceModule(), MAKEINTRESOURCEW(id)) : nullptr);
}

COLORREF LoadKeyColor()
{
    const OwnedBitmap sample = LoadResourceBitmap(IDB_KEY_COLOR);
    return sample ? GetPixel(BitmapDc(nullptr, sample.get()).get(), 0, 0) : 0;
}

} // namespace kt::sheets

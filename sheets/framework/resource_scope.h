// The current resource module: where dialogs, texts and pictures come from.
#pragma once

#include "common/system/handles.h"
#include "common/ui/rcb_file.h"

namespace kt::sheets {

/// Makes a module the current one of the calling thread. Scopes may end in any order, as two property sheets may
/// close in any order: the youngest that is left counts. The module must outlive the scope.
class ResourceScope : Pinned {
public:
    /// A null module stands for this library itself.
    explicit ResourceScope(HMODULE module);
    ~ResourceScope();

    CRcbFile& Rcb() { return rcb_; }

private:
    friend CRcbFile& CurrentRcb();

    CRcbFile rcb_;
    DWORD thread_ = GetCurrentThreadId();
};

/// The reader of the current resource module; outside any scope that of this library, never the application's.
CRcbFile& CurrentRcb();
HMODULE CurrentResourceModule();

/// Empty when there is no such string.
std::wstring LoadText(UINT id);
/// The icon belongs to the module and needs no destroying. Null when there is none.
HICON LoadResourceIcon(UINT id);
OwnedBitmap LoadResourceBitmap(UINT id);
/// The colour that the keyed bitmaps of the resource library have where nothing is to be drawn.
COLORREF LoadKeyColor();

} // namespace kt::sheets

// Stores a page as an overlay, in place of printing it.
#pragma once

#include "common/settings/devmode.h"

#include <string>

namespace kt::player {

enum class OverlayOutcome {
    Made,
    Failed, ///< The user has been told.
    Cancelled,
};

/// The name and the paper are those in the page's DEVMODE. `metafile` is null for a page that cannot be read.
/// With `askBeforeReplacing` the user may keep an overlay that has the name already, and give the new one another.
OverlayOutcome MakeOverlayFile(const std::wstring& workingFolder, const ANSI_DEVMODE& page, HENHMETAFILE metafile,
                               bool askBeforeReplacing);

} // namespace kt::player

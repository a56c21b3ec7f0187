// A driver that adds nothing of its own, so that what reaches its page is the engine's work alone.
#pragma once

#include "host/dc/metafile.h"
#include "host/engine/device.h"

namespace kt::test {

enum class PlainSurface {
    Bands,     ///< 24-bit bands without hooks.
    MonoBands, ///< The same with one bit.
    Device,    ///< A surface of the driver's, for which it refuses all but blits.
};

inline constexpr SIZE kPlainPage = {320, 240};

/// The page that the engine makes of a metafile, in BGR.
std::unique_ptr<host::Surface> PrintPlainly(HENHMETAFILE metafile, const RECT& area, PlainSurface kind,
                                            LONG bandHeight = 56);

} // namespace kt::test

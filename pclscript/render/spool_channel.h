// The one way out: every byte of a print job passes the PDEV's buffered channel on its way to WritePrinter.
//
// A failed write aborts the job, and an aborted job takes no more bytes. A writer may therefore ignore the results
// of its writes and ask IsAborted once at its end.
#pragma once

#include "common/base/bytes.h"
#include "common/system/ddi.h"

#include <array>

namespace kt::render {

struct PDEV;

struct SPOOL_CHANNEL {
    std::array<uint8_t, 4096> buffer;
    size_t count = 0;                ///< Bytes waiting in `buffer`.
    SURFOBJ* abortSurface = nullptr; ///< The surface to ask the engine about; null asks nothing.
    DWORD abortCheckTick = 0;        ///< When the engine was last asked; zero until the clock runs.
};

/// Names the surface that later writes use to ask whether the user has cancelled, and restarts the clock that lets
/// them ask only every five seconds.
void SetAbortCheckSurface(PDEV& pdev, SURFOBJ* surface);

/// False only when the job is or becomes aborted.
bool WriteSpool(PDEV& pdev, ByteSpan bytes);

inline bool WriteSpoolString(PDEV& pdev, std::string_view text)
{
    return WriteSpool(pdev, TextBytes(text));
}

/// Hands the waiting bytes to the spooler. False when it did not take them all.
bool FlushSpool(PDEV& pdev);

} // namespace kt::render

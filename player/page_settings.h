// What the player asks of the DEVMODE that a page was recorded with.
#pragma once

#include "common/settings/devmode.h"

#include <memory>

namespace kt::player {

/// Pages whose settings did not change share one DEVMODE. In that of an older driver dmDriverExtra is smaller, and
/// the fields that it lacks are zero.
using PageDevmode = std::shared_ptr<const ANSI_DEVMODE>;

inline bool HasCurrentPrivatePart(const ANSI_DEVMODE& dm)
{
    return dm.dmDriverExtra == sizeof(PRIVATE_DEVMODE);
}

inline bool IsTwoSided(const ANSI_DEVMODE& dm)
{
    return dm.dmDuplex != DMDUP_SIMPLEX;
}

inline int16_t OtherOrientation(int16_t orientation)
{
    return orientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

struct Paper {
    int16_t id;
    int16_t width; ///< 0.1 mm, upright. The size counts only where the id does not tell it.
    int16_t length;
    int16_t orientation;

    bool HasOwnSize() const { return id == DMPAPER_USER || id >= kFirstUserPaper; }
};

/// The paper that the application drew the page for.
inline Paper DocumentPaper(const ANSI_DEVMODE& dm)
{
    return {dm.dmPaperSize, dm.dmPaperWidth, dm.dmPaperLength, dm.dmOrientation};
}

/// The paper that the user wants a layout printed on.
inline Paper OutputPaper(const ANSI_DEVMODE& dm)
{
    if (dm.pdOutputPaperSize == 0) return DocumentPaper(dm);
    return {dm.pdOutputPaperSize, dm.pdOutputPaperWidth, dm.pdOutputPaperLength, dm.dmOrientation};
}

/// Whether two pages have the same output paper, in whatever orientation.
bool SamePaper(const ANSI_DEVMODE& a, const ANSI_DEVMODE& b);

/// The watermark that lies in the DEVMODE, in today's form whichever form it has there.
WATERMARK_RECORD StoredWatermark(const ANSI_DEVMODE& dm);

/// `page` counts from the start of the job.
bool IsChosen(PageChoice choice, uint32_t page);

} // namespace kt::player

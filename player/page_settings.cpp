/*
 * Answers questions about a page's DEVMODE: whether two papers match, which watermark it holds and
 * whether a page number is among those chosen.
 */
#include "player/page_settings.h"

#include <cstring>

namespace kt::player {

bool SamePaper(const ANSI_DEVMODE& a, const ANSI_DEVMODE& b)
{
    const Paper first = OutputPaper(a);
    const Paper second = OutputPaper(b);
    // Two papers with sizes of their own match by size even if their ids differ. In all other
    // cases the id decides.
    if (first.HasOwnSize() && second.HasOwnSize()) return first.width == second.width && first.length == second.length;
    return first.id == second.id;
}

WATERMARK_RECORD StoredWatermark(const ANSI_DEVMODE& dm)
{
    if (HasCurrentPrivatePart(dm)) return dm.pdWatermark;

    // The older record begins with the name and ends before the frame.
    constexpr size_t kStart = offsetof(WATERMARK_RECORD, name);
    // Zeroed first, because what lies before the name and from the frame on is not copied.
    WATERMARK_RECORD record{};
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + kStart, &dm.pdWatermark,
                offsetof(WATERMARK_RECORD, frame) - kStart);
    return record;
}

bool IsChosen(PageChoice choice, uint32_t page)
{
    switch (choice) {
    case PageChoice::AllButFirst: return page != 1;
    case PageChoice::FirstOnly: return page == 1;
    case PageChoice::Odd: return page % 2 == 1;
    case PageChoice::Even: return page % 2 == 0;
    // An unknown choice takes in every page.
    default: return true;
    }
}

} // namespace kt::player

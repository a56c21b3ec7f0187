// The fonts that the printer holds for the current document. Its memory is small, so there are only a few slots for
// them, and a font leaves its slot when another needs it, when it has gone unused and when the engine is done with it.
#pragma once

#include "common/system/ddi.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt::render {

struct PDEV;

enum class FontForm {
    Outlines, ///< serves every size and angle of a face
    Bitmaps,  ///< serves one of the engine's fonts
};

struct DOWNLOADED_FONT {
    PDEV* owner;
    FontForm form;
    ULONG fileId;
    ULONG faceInFile;
    uint16_t number;
    std::string name;                ///< by which the printer knows it
    std::vector<ULONG> realizations; ///< the engine's fonts that print with it
    uint32_t lastUsedPage = 0;
    uint32_t glyphsDownloaded = 0; ///< without their components
    uint32_t bytesDownloaded = 0;
    std::bitset<UINT16_MAX + 1> hasGlyph;
};

/// A font lives as long as it is in a slot. The engine's fonts refer to it, but do not keep it.
using FontSlot = std::shared_ptr<DOWNLOADED_FONT>;

/// Most printers have room for only the first three.
using FontSlots = std::array<FontSlot, 30>;

/// The downloaded font that can print the engine's font in this form, which counts as used on this page; or null.
DOWNLOADED_FONT* FindDownloadedFont(PDEV& pdev, FONTOBJ& font, FontForm form);

/// The record for a new download, with the next number and a name made of it.
FontSlot NewDownloadedFont(PDEV& pdev, const FONTOBJ& font, FontForm form, std::wstring_view faceName);

/// Gives a font that the printer has received a slot: a free one, or that of the font that will be missed least.
DOWNLOADED_FONT& InsertDownloadedFont(PDEV& pdev, FONTOBJ& font, FontSlot downloaded);

/// Takes the font out of the printer and its slot, which ends its life.
void RemoveFont(DOWNLOADED_FONT& font);

/// Empties the slots without telling the printer, at the start of a document.
void ForgetFonts(PDEV& pdev) noexcept;

/// Hands the fonts and the next font number to the PDEV that ResetDC has made.
void MoveFonts(PDEV& old, PDEV& next);

/// Before the end of a page: removes the fonts that were only downloaded for that page.
void RemovePageFonts(PDEV& pdev);

/// After the end of a page: removes the fonts that have gone unused or grown large.
void AgeFonts(PDEV& pdev);

/// Before the end of the job.
void RemoveAllFonts(PDEV& pdev);

} // namespace kt::render

// What the settings mean for the texts, icons and lists that several pages show.
#pragma once

#include "platform/ui/controls.h"
#include "sheets/framework/sheet_context.h"

namespace kt::sheets {

/// The name of a page order, which with two pages on a sheet depends on the orientation. 0 for an unknown order.
UINT GetPageOrderTextId(int16_t orientation, int pagesPerSheet, int order);

/// Whether the pictures show the sheet on its side. A poster is shown whole, so its tiles turn nothing.
bool IsPageTurned(const DRIVER_DEVMODE& dm);

/// The picture of a value of dmDuplex for the sheet as `dm` turns it.
UINT GetDuplexIconId(const DRIVER_DEVMODE& dm, int16_t duplex, bool withMargin);

/// Whether the host renders the pages in black and white, and whether text is then always solid.
bool IsOneBitRasterMode(const SHEET_CONTEXT& context);
bool IsOneBitRasterModeRestricted(const SHEET_CONTEXT& context);

/// The holes, 2 to 4, that the installed finisher makes at this value of pdPunchCode; 0 when it makes none.
int GetPunchHoleCount(const MODEL_BINDING& binding, const CInstalledOptions& options, const DRIVER_DEVMODE& dm,
                      int position);

/// The pictures of a value of pdStapleCode, 0 for an unknown one, and of a value of pdPunchCode.
UINT GetStapleIconId(const DRIVER_DEVMODE& dm, int code);
UINT GetPunchIconId(const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm, int code);

/// A paper's name and size, with the user's decimal separator. Empty for an unknown paper.
std::wstring GetPaperListText(const SHEET_CONTEXT& context, int16_t paper);

/// Lists the papers on which the layout of `dm` can be printed, after the entry "same as paper size", whose value
/// is 0. Without `availability` both ways of 2-sided printing count as available.
void FillOutputPaperCombo(const ui::ItemList& list, const SHEET_CONTEXT& context, const DRIVER_DEVMODE& dm,
                          const CFeatureAvailability* availability = nullptr, bool addSame = true);

} // namespace kt::sheets

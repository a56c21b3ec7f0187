// The fonts that the printer holds for the current document, as the job's frame sees them.
#pragma once

namespace kt::render {

struct PDEV;

/// Empties the slots without telling the printer: at the start of a document and at the end of the PDEV.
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

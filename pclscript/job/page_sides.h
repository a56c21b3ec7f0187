// Fronts, backs and copy sets. A 2-sided job gets an empty back wherever the next page may not share the sheet.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// At the start of a page, before anything is asked about its set.
void CountCopySetPage(PDEV& pdev);

/// Whether the current page is the first of its copy set. A job whose copies the device makes is one set.
bool IsCopySetStart(const PDEV& pdev);

/// Whether the current page is the last of a set of repeated copies.
bool IsCopySetEnd(const PDEV& pdev);

/// Closes a set of repeated copies.
void EndCopySet(PDEV& pdev);

void TrackSidesAtPageStart(PDEV& pdev);
void TrackSidesAtPageEnd(PDEV& pdev);
void TrackSidesAtJobEnd(PDEV& pdev);

/// What the binding margin leaves of the current page's `bounds`.
RECTL WithoutBindingMargin(RECTL bounds, const PDEV& pdev);

/// Notes that 2-sided printing begins or changes with the current page.
void BeginDuplexRun(PDEV& pdev);

} // namespace kt::render

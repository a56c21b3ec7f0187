// Documents and pages: the hooks DrvStartDoc, DrvStartPage, DrvSendPage and DrvEndDoc, and what they share with the
// banding hooks.
#pragma once

#include "pclscript/render/pdev.h"

namespace kt::render {

/// Whether the spooler is deleting the job. False too when the job cannot be read.
bool IsJobDeleted(const PDEV& pdev);

/// Whether the job's pages are counted but not printed, because a prompt or the pre-print check said no.
inline bool ArePagesSwallowed(const PDEV& pdev)
{
    return HasAny(pdev.jobFlags, JobState::PagesSwallowed | JobState::CancelledByCheck);
}

/// Ends the open page, all of whose content has been written or recorded.
bool ClosePage(PDEV& pdev);

} // namespace kt::render

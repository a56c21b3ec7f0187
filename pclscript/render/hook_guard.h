// The frame around every DDI hook: finds and checks the PDEV, and keeps exceptions away from the engine.
#pragma once

#include "common/base/guard.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

/// The way that drawing takes at this moment.
enum class Road {
    Raster, ///< Into the band.
    Vector, ///< Into the printer stream, as PCL XL.
    Record, ///< Into the page file of a recorded job.
    Count,  ///< Nowhere: the spooler keeps the pages itself and we only count them.
};

Road RoadOf(const PDEV& pdev);

/// Whether the current page is left out because the job only wants its first page.
inline bool IsPageDropped(const PDEV& pdev)
{
    return pdev.document.firstPageOnly && pdev.document.pageCount > 1;
}

/// Whether drawing has a page to go to.
inline bool IsDrawingWanted(const PDEV& pdev)
{
    return Has(pdev.jobFlags, JobState::PageOpen) && !IsPageDropped(pdev);
}

/// Runs `body(pdev)` and returns its result. Fails with ERROR_INVALID_PARAMETER when `pdev` is null. An exception
/// means that part of the job is lost, so it aborts the job and fails the hook.
template <typename Body>
BOOL RunHook(PDEV* pdev, Body&& body) noexcept
{
    if (!pdev) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto result = Guarded(std::nullopt, [&] { return std::optional<BOOL>(body(*pdev)); });
    return result ? *result : AbortJob(*pdev);
}

/// Runs `draw(pdev, road)` for a drawing hook, unless the job is aborted (FALSE) or the drawing has nowhere to go
/// (TRUE). `road` is never Road::Count.
template <typename Draw>
BOOL RunDrawingHook(SURFOBJ* target, Draw&& draw) noexcept
{
    return RunHook(PdevOf(target), [&](PDEV& pdev) -> BOOL {
        SetAbortCheckSurface(pdev, target);
        if (IsAborted(pdev)) return FALSE;
        const Road road = RoadOf(pdev);
        if (!IsDrawingWanted(pdev) || road == Road::Count) return TRUE;
        return draw(pdev, road);
    });
}

} // namespace kt::render

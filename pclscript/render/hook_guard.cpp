#include "pclscript/render/hook_guard.h"

#include "common/system/os_version.h"

namespace kt::render {

Road RoadOf(const PDEV& pdev)
{
    if (pdev.outputMode == OutputMode::Raster) return Road::Raster;
    if (pdev.outputMode == OutputMode::Vector) return Road::Vector;
    if (!pdev.document.docStarted) return Road::Count;
    // Systems before Windows 2000 give us no way to record, so the drawing goes straight to the printer.
    return pdev.document.osVersion >= kWindows2000 ? Road::Record : Road::Vector;
}

} // namespace kt::render

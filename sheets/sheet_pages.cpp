// The pages of the two property sheets, and the export that adds them.
#include "common/base/guard.h"
#include "sheets/device/device_options_page.h"
#include "sheets/device/marks/watermark_overlay_page.h"
#include "sheets/device/presets/preset_page.h"
#include "sheets/device/tray_paper_page.h"
#include "sheets/document/copies/copies_page.h"
#include "sheets/document/information/driver_info_page.h"
#include "sheets/document/jobs/job_type_page.h"
#include "sheets/document/paper/paper_layout_page.h"
#include "sheets/document/quality/quality_page.h"
#include "sheets/framework/sheet_entry.h"

namespace kt::sheets {
namespace {

/// Paper and layout, copies, job type, quality, watermark and overlay, saved settings, driver information.
std::vector<PageEntry> DocumentPages()
{
    return {
        PageOf<CPaperLayoutPage>(),
        PageOf<CCopiesDuplexPage>(),
        PageOf<CJobTypePage>(),
        PageOf<CQualityColorPage>(),
        PageOf<CWatermarkOverlayPage>(CWatermarkOverlayPage::IsOffered),
        PageOf<CPresetPage>(),
        PageOf<CDriverInfoPage>(),
    };
}

std::vector<PageEntry> DevicePages()
{
    return {PageOf<CTrayPaperPage>(), PageOf<CDeviceOptionsPage>()};
}

} // namespace

extern "C" BOOL WINAPI MFCPropPage(PROPPAGE_REQUEST* request)
{
    return request && Guarded(false, [&] {
               switch (request->dwSheetKind) {
               case SheetKind::Document: return AddSheetPages(*request, DocumentPages());
               case SheetKind::Device: return AddSheetPages(*request, DevicePages());
               default: return false;
               }
           });
}

} // namespace kt::sheets

// The events around CreateDC and ResetDC, which see to it that the graphics library gets valid settings.
#include "common/base/guard.h"
#include "common/interfaces/escapes.h"
#include "common/interfaces/sheets_api.h"
#include "common/settings/devmode_copy.h"
#include "sheets/core/events/incoming_devmode.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/model_info_query.h"

namespace kt::sheets {
namespace {

constexpr RuntimeFlags kJobState = RuntimeFlags::JobStarted | RuntimeFlags::PagesPrinted | RuntimeFlags::EmfMode;

/// All zero when the graphics library does not answer.
template <class Answer>
Answer AskGraphicsLibrary(HDC dc, DriverEscape escape)
{
    Answer answer{};
    const int result = ExtEscape(dc, Raw(escape), 0, nullptr, sizeof answer, reinterpret_cast<char*>(&answer));
    return result > 0 ? answer : Answer{};
}

void CopyQualitySettings(const DRIVER_DEVMODE& from, DRIVER_DEVMODE& to)
{
    const auto copy = [&](auto... field) { ((to.*field = from.*field), ...); };
    using D = DRIVER_DEVMODE;
    copy(&D::pdColorMode, &D::pdColorOption298, &D::pdColorMatching, &D::pdColorFlag302, &D::pdColorAdjust,
         &D::pdQualitySlider1, &D::pdFeature41, &D::pdQualitySlider2, &D::pdResolutionKind, &D::pdTrueTypeFlags,
         &D::pdFeature35, &D::pdRenderMode, &D::pdOption376, &D::dmPrintQuality, &D::dmYResolution);
}

/// Notes how far the DC's job is, and takes back the changes that a running job cannot follow.
void FitToRunningJob(HDC dc, const CModelInfoQuery& model, DRIVER_DEVMODE& dm)
{
    const RuntimeFlags state = AskGraphicsLibrary<RuntimeFlags>(dc, DriverEscape::GetJobState) & kJobState;
    Set(dm.pdRuntimeFlags, state);
    if (!Has(state, RuntimeFlags::JobStarted)) return;
    const auto running = AskGraphicsLibrary<DRIVER_DEVMODE>(dc, DriverEscape::GetDevmode);
    if (!AsOwnDevmode(&running)) return;

    const bool keepsQuality = running.pdRasterMode != dm.pdRasterMode ||
                              Has(QueryOrZero<MODEL_FLAGS_RECORD>(model).flags, ModelFlags::KeepQualityInJob);
    if (Has(state, RuntimeFlags::PagesPrinted) && keepsQuality) CopyQualitySettings(running, dm);
    dm.pdRasterMode = running.pdRasterMode;
}

bool IsPaperSourceUsableForPrinter(HANDLE printer, const CModelInfoQuery& model, int16_t source)
{
    if (!model.IsLoaded()) return false;
    CInstalledOptions options(printer, model.Binding());
    return CFeatureAvailability(model.Binding(), options).IsPaperSourceUsable(source);
}

/// A tray that the printer has stays chosen, even where the rules would have the printer pick one.
DRIVER_DEVMODE ReviseKeepingSource(HANDLE printer, const CModelInfoQuery& model, const DEVMODEW* given)
{
    DRIVER_DEVMODE revised = ReviseIncomingDevmode(printer, model.Binding().data, given);
    const short source = given ? RequestedPaperSource(*given).value_or(DMBIN_AUTO) : DMBIN_AUTO;
    if (revised.dmDefaultSource == DMBIN_AUTO && source != DMBIN_AUTO &&
        IsPaperSourceUsableForPrinter(printer, model, source))
        revised.dmDefaultSource = source;
    return revised;
}

/// The driver's own DEVMODE is revised where it is. Any other gets a block that the POST event frees; null when there
/// is no memory for it. `resetDc` is null while the DC is being created.
DEVMODEW* PrepareSettings(HANDLE printer, HDC resetDc, DEVMODEW* given)
{
    const CModelInfoQuery model(printer);
    if (DRIVER_DEVMODE* own = AsOwnDevmode(given)) {
        Clear(own->pdRuntimeFlags, kJobState);
        if (resetDc) FitToRunningJob(resetDc, model, *own);
        *own = ReviseKeepingSource(printer, model, own);
        Clear(own->pdRuntimeFlags, RuntimeFlags::AllocatedByEvent);
        return own;
    }
    auto block = AllocateGlobal<DRIVER_DEVMODE>();
    if (!block) return nullptr;
    *block = ReviseKeepingSource(printer, model, given);
    Set(block->pdRuntimeFlags, RuntimeFlags::AllocatedByEvent);
    return block.release();
}

void ReleaseSettings(DEVMODEW* dm)
{
    if (HasDriverSizes(dm) && Has(static_cast<DRIVER_DEVMODE*>(dm)->pdRuntimeFlags, RuntimeFlags::AllocatedByEvent))
        GlobalFree(dm);
}

} // namespace
} // namespace kt::sheets

namespace kt {

extern "C" int WINAPI uiDrvDocumentEvent(HANDLE printer, HDC dc, int event, ULONG, void* in, ULONG outSize, void* out)
{
    const auto prepare = [&](HDC resetDc, DEVMODEW* given) {
        if (!out || outSize < sizeof(DEVMODEW*)) return DOCUMENTEVENT_UNSUPPORTED;
        DEVMODEW* prepared = Guarded(nullptr, [&] { return sheets::PrepareSettings(printer, resetDc, given); });
        if (!prepared) return DOCUMENTEVENT_UNSUPPORTED;
        *static_cast<DEVMODEW**>(out) = prepared;
        return DOCUMENTEVENT_SUCCESS;
    };

    switch (event) {
    case DOCUMENTEVENT_CREATEDCPRE: return prepare(nullptr, in ? static_cast<DOCEVENT_CREATEDCPRE*>(in)->pdm : nullptr);
    case DOCUMENTEVENT_RESETDCPRE: return prepare(dc, in ? *static_cast<DEVMODEW**>(in) : nullptr);
    case DOCUMENTEVENT_CREATEDCPOST:
    case DOCUMENTEVENT_RESETDCPOST:
        if (in) sheets::ReleaseSettings(*static_cast<DEVMODEW**>(in));
        return DOCUMENTEVENT_SUCCESS;
    default: return DOCUMENTEVENT_UNSUPPORTED;
    }
}

} // namespace kt

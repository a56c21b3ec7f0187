// The exports through which the other libraries get valid settings, model tables and capability lists.
#include "common/base/guard.h"
#include "common/interfaces/sheets_api.h"
#include "common/settings/devmode_copy.h"
#include "common/system/printer.h"
#include "sheets/core/capabilities.h"
#include "sheets/core/model_info_query.h"
#include "sheets/core/options/build_model.h"
#include "sheets/core/papers.h"
#include "sheets/core/revision/revise.h"

namespace kt::sheets {
namespace {

constexpr DWORD kOutOfMemory = ERROR_NOT_ENOUGH_MEMORY;

/// Stored settings may be from another model or version. The option model must see what this one offers.
void PrepareMerge(const MODEL_BINDING& binding, DRIVER_DEVMODE& in, DRIVER_DEVMODE& out)
{
    DRIVER_DEVMODE fresh = BlankDevmode();
    CallModelReviseDevmode(binding, nullptr, fresh, ReviseType::Defaults);
    out.pdCapsA = fresh.pdCapsA;
    out.pdCapsB = fresh.pdCapsB;
    out.pdCapsC = fresh.pdCapsC;
    out.pdCapsReserved = fresh.pdCapsReserved;
    out.pdCapsD = fresh.pdCapsD;
    in.pdLayoutResolution = out.pdLayoutResolution = fresh.pdLayoutResolution;
    TerminateTexts(in);
    TerminateTexts(out);
}

/// Whether the settings name a user paper, or may be given the printer's default paper, which can be one.
bool MayNeedUserPaper(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const auto needs = [&](int16_t paper) { return paper > DMPAPER_USER || PaperExceedsMaximum(binding, paper); };
    return needs(dm.dmPaperSize) || needs(dm.pdOutputPaperSize);
}

DWORD Revise(HANDLE printer, const MODEL_BINDING& binding, DRIVER_DEVMODE* in, DRIVER_DEVMODE& out, ReviseType type)
{
    CInstalledOptions options(printer, binding);
    CFeatureAvailability availability(binding, options);
    REVISE_CONTEXT context{printer, binding, &availability};
    if (type == ReviseType::Defaults) return ReviseDevmodeCore(context, nullptr, out, type);

    PrepareMerge(binding, *in, out);
    const auto optionModel = BuildOptionModel(availability, nullptr, out);
    // Finding the user's folder loads the shell, which takes longer than all the rest, and this runs for every DC.
    CUserPaperList userPapers;
    if (MayNeedUserPaper(binding, *in) || MayNeedUserPaper(binding, out) ||
        optionModel->IsConstrained(Feature::PaperSize)) {
        userPapers = CUserPaperList(binding);
        optionModel->RefreshCustomPaperOptions(userPapers);
    }
    context.optionModel = optionModel.get();
    context.userPapers = &userPapers;
    // Only this setting depends on the port, and for a remote printer asking is a call to its server.
    if (in->pdPortOption != 0 || out.pdPortOption != 0) context.portName = GetPrinterPortName(printer);
    return ReviseDevmodeCore(context, in, out, type);
}

DWORD Enumerate(const ListRequest& request, PrinterInfoList list)
{
    switch (list) {
    case PrinterInfoList::Papers: return EnumPaperInfo(request);
    case PrinterInfoList::MediaTypes: return EnumMediaTypeInfo(request);
    case PrinterInfoList::Bins: return EnumBinInfo(request);
    case PrinterInfoList::Resolutions: return EnumResolutionInfo(request);
    case PrinterInfoList::Capabilities: return GetCapabilityRecord(request);
    case PrinterInfoList::PagesPerSheet: return EnumNupInfo(request);
    case PrinterInfoList::ReadyPapers: return EnumMediaReadyInfo(request);
    case PrinterInfoList::DeviceFontInfo:
        return uiGetMyPrinterInfo(request.printer, request.data, ModelInfo::DeviceFonts, kAllItems,
                                  ModeOf<DEVICE_FONT_SUPPORT>(ModelInfo::DeviceFonts), request.buffer, &request.bytes,
                                  &request.count);
    }
    return ERROR_CALL_NOT_IMPLEMENTED;
}

} // namespace
} // namespace kt::sheets

namespace kt {

using namespace sheets;

extern "C" DWORD WINAPI uiReviseDevmodeEx(HANDLE printer, const MODEL_DATA* data, DEVMODEW* in, DEVMODEW* out,
                                          ReviseType type)
{
    return Guarded(kOutOfMemory, [&]() -> DWORD {
        const CModelInfoQuery model(printer, data);
        if (!model.IsLoaded()) return ERROR_DLL_NOT_FOUND;
        if (type != ReviseType::Defaults && type != ReviseType::Revise) return ERROR_NOT_SUPPORTED;
        if (!HasDriverSizes(out) || (type == ReviseType::Revise && !HasDriverSizes(in))) return ERROR_INVALID_PARAMETER;
        return Revise(printer, model.Binding(), static_cast<DRIVER_DEVMODE*>(in), *static_cast<DRIVER_DEVMODE*>(out),
                      type);
    });
}

extern "C" DWORD WINAPI uiGetMyPrinterInfo(HANDLE printer, const MODEL_DATA* data, ModelInfo info, int16_t item,
                                           DWORD mode, void* buffer, DWORD* bytes, DWORD* count)
{
    return Guarded(kOutOfMemory,
                   [&] { return CModelInfoQuery(printer, data).Binding()(info, item, mode, buffer, bytes, count); });
}

extern "C" DWORD WINAPI uiEnumMyPrinterInfo(HANDLE printer, const MODEL_DATA* data, PrinterInfoList list, void* buffer,
                                            DWORD* bytes, DWORD* count)
{
    if (!bytes || !count) return ERROR_INVALID_PARAMETER;
    *count = 0;
    if (!buffer) *bytes = 0;
    if (!data) return ERROR_INVALID_DATA;
    return Guarded(kOutOfMemory, [&] { return Enumerate({printer, data, buffer, *bytes, *count}, list); });
}

extern "C" COptionModel* WINAPI BuildAllKinsoku(HANDLE printer, const MODEL_BINDING* binding, const DEVMODEW* dm,
                                                int* reserved)
{
    if (!printer || !binding || !HasDriverSizes(dm)) return nullptr;
    if (reserved) *reserved = 0;
    return Guarded(nullptr, [&] {
        CInstalledOptions options(printer, *binding);
        CFeatureAvailability availability(*binding, options);
        const CUserPaperList userPapers(*binding);
        return BuildOptionModel(availability, &userPapers, *static_cast<const DRIVER_DEVMODE*>(dm)).release();
    });
}

extern "C" void WINAPI DeleteAllKinsoku(COptionModel* model)
{
    delete model;
}

} // namespace kt

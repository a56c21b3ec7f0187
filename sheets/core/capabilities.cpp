#include "sheets/core/capabilities.h"

#include "common/resources/settings.h"
#include "common/system/printer.h"
#include "sheets/core/display_names.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/form_tray_table.h"
#include "sheets/core/model_info_query.h"
#include "sheets/core/papers.h"
#include "sheets/core/trays.h"

#include <algorithm>
#include <cstring>

namespace kt::sheets {
namespace {

constexpr uint32_t kPagesPerSheet[] = {1, 2, 4, 6, 8, 9, 16};

/// The resource library with its cache brought up to date. Sizes need no names, so a size query loads nothing.
class DisplayTexts {
public:
    explicit DisplayTexts(const ListRequest& request)
        : library_(request.buffer ? LoadDriverModule(request.printer, request.data, DriverModule::Resources) : nullptr),
          rcb_(library_.get())
    {
        rcb_.Update();
    }

    bool IsLoaded() const { return library_ != nullptr; }
    const CRcbFile& Rcb() const { return rcb_; }

    /// `item` with the string as its name.
    template <class Item>
    Item Named(Item item, UINT nameId) const
    {
        rcb_.LoadStringBuffer(nameId, item.name);
        return item;
    }

private:
    Library library_;
    CRcbFile rcb_;
};

DWORD Deliver(const ListRequest& request, const auto& items)
{
    constexpr size_t kItemSize = sizeof items[0];
    if (!request.buffer) {
        request.bytes = std::size(items) * kItemSize;
        return ERROR_SUCCESS;
    }
    request.count = std::min<size_t>(std::size(items), request.bytes / kItemSize);
    if (request.count > 0) std::memcpy(request.buffer, std::data(items), request.count * kItemSize);
    return ERROR_SUCCESS;
}

MYPRINTER_PAPER_INFO PaperItem(int16_t id, PaperSize size)
{
    return {.id = id, .width = size.width, .length = size.length};
}

/// Each paper that lies in a tray, once.
std::vector<int16_t> LoadedPapers(HANDLE printer)
{
    CFormTrayTable trays(printer);
    trays.Load();
    std::vector<int16_t> papers;
    for (const FORM_TRAY_RECORD& tray : trays.Records())
        if (tray.paper != 0 && std::ranges::count(papers, tray.paper) == 0) papers.push_back(tray.paper);
    return papers;
}

using Answer = std::optional<uint32_t>;

Answer ModelNumber(const MODEL_BINDING& binding, ModelInfo info)
{
    const auto record = QueryOne<MODEL_VALUE>(binding, info);
    return record ? Answer(record->value) : std::nullopt;
}

Answer PackedExtent(std::optional<PaperSize> size)
{
    return size ? Answer(MAKELONG(size->width, size->length)) : std::nullopt;
}

/// Nothing when the model does not say.
Answer AnswerCapability(HANDLE printer, const CFeatureAvailability& availability, PrinterCaps capability)
{
    const MODEL_BINDING& binding = availability.Binding();
    switch (capability) {
    case PrinterCaps::Duplex:
        return QueryOne<DUPLEX_RECORD>(binding) ? Answer(availability.IsAnyDuplexAvailable()) : std::nullopt;
    case PrinterCaps::Copies: return ModelNumber(binding, ModelInfo::MaxCopies);
    case PrinterCaps::LandscapeRotation: {
        const auto stored = LoadPrinterDevmode(printer);
        return stored && stored->pdFeature7 == 1 ? 270 : 90;
    }
    case PrinterCaps::Color: {
        const auto color = QueryOne<FEATURE_SUPPORT>(binding, ModelInfo::ColorDevice);
        return color ? Answer(color->flags != Support::None) : std::nullopt;
    }
    case PrinterCaps::Memory: return availability.GetTotalMemory() * 1024;
    case PrinterCaps::PrintRate:
    case PrinterCaps::PagesPerMinute: return ModelNumber(binding, ModelInfo::PrintRate);
    case PrinterCaps::PrintRateUnit: return PRINTRATEUNIT_PPM;
    case PrinterCaps::Staple: {
        const INSTALLED_OPTION* finisher = availability.Options().FindInstalled(OptionClass::Finishers);
        return finisher && Has(finisher->value, OptionValue::Stapler);
    }
    case PrinterCaps::Collate: return QueryOne<COLLATE_RECORD>(binding) ? Answer(1) : std::nullopt;
    case PrinterCaps::MinExtent: return PackedExtent(GetCustomSizeMinimum(binding, true));
    case PrinterCaps::MaxExtent: return PackedExtent(GetCustomSizeMaximum(binding, true));
    }
    return std::nullopt;
}

constexpr std::pair<PrinterCaps, uint32_t MYPRINTER_CAPS_INFO::*> kCapabilityFields[] = {
    {PrinterCaps::Duplex, &MYPRINTER_CAPS_INFO::duplex},
    {PrinterCaps::Copies, &MYPRINTER_CAPS_INFO::maxCopies},
    {PrinterCaps::LandscapeRotation, &MYPRINTER_CAPS_INFO::landscapeRotation},
    {PrinterCaps::Color, &MYPRINTER_CAPS_INFO::color},
    {PrinterCaps::Memory, &MYPRINTER_CAPS_INFO::memoryKb},
    {PrinterCaps::PrintRate, &MYPRINTER_CAPS_INFO::printRate},
    {PrinterCaps::PrintRateUnit, &MYPRINTER_CAPS_INFO::printRateUnit},
    {PrinterCaps::PagesPerMinute, &MYPRINTER_CAPS_INFO::pagesPerMinute},
    {PrinterCaps::Staple, &MYPRINTER_CAPS_INFO::staple},
    {PrinterCaps::Collate, &MYPRINTER_CAPS_INFO::collate},
    {PrinterCaps::MinExtent, &MYPRINTER_CAPS_INFO::minExtent},
    {PrinterCaps::MaxExtent, &MYPRINTER_CAPS_INFO::maxExtent},
};

/// False when nothing that was requested could be answered.
bool FillCapabilities(HANDLE printer, const MODEL_BINDING& binding, MYPRINTER_CAPS_INFO& caps)
{
    CInstalledOptions options(printer, binding);
    const CFeatureAvailability availability(binding, options);
    caps.answered = {};
    for (const auto& [capability, field] : kCapabilityFields) {
        if (!Has(caps.requested, capability)) continue;
        if (const Answer answer = AnswerCapability(printer, availability, capability)) {
            caps.*field = *answer;
            Set(caps.answered, capability);
        }
    }
    Clear(caps.answered, PrinterCaps::Memory);
    return caps.answered != PrinterCaps{} || (Has(caps.requested, PrinterCaps::Memory) && caps.memoryKb != 0);
}

} // namespace

DWORD EnumPaperInfo(const ListRequest& request)
{
    const CModelInfoQuery model(request.printer, request.data);
    std::vector<PAPER_RECORD> papers;
    if (const DWORD error = QueryInto(papers, model, ModelInfo::Papers)) return error;

    const DisplayTexts texts(request);
    std::vector<MYPRINTER_PAPER_INFO> items;
    for (const PAPER_RECORD& paper : papers)
        items.push_back(texts.Named(PaperItem(paper.id, paper.portrait.size), paper.nameId));
    if (QueryOrZero<CUSTOM_PAPER_RECORD>(model, ModelInfo::CustomPaper).supported)
        items.push_back(texts.Named(PaperItem(DMPAPER_USER, {}), IDS_CUSTOM_SIZE));

    const CUserPaperList userPapers(model.Binding());
    for (const USER_PAPER& paper : userPapers.Papers())
        SetField(items.emplace_back(PaperItem(paper.id, paper.Size())).name, ToWide(FieldText(paper.name)));
    return Deliver(request, items);
}

DWORD EnumMediaTypeInfo(const ListRequest& request)
{
    std::vector<NAMED_ITEM> mediaTypes;
    const CModelInfoQuery model(request.printer, request.data);
    if (const DWORD error = QueryInto(mediaTypes, model, ModelInfo::MediaTypes)) return error;

    const DisplayTexts texts(request);
    std::vector<MYPRINTER_MEDIA_INFO> items;
    for (const NAMED_ITEM& media : mediaTypes)
        items.push_back(texts.Named(MYPRINTER_MEDIA_INFO{media.id}, media.nameId));
    return Deliver(request, items);
}

DWORD EnumBinInfo(const ListRequest& request)
{
    if (!request.printer) return ERROR_INVALID_PARAMETER;
    const CModelInfoQuery model(request.printer, request.data);
    if (!model.IsLoaded()) return ERROR_FILE_NOT_FOUND;
    std::vector<NAMED_ITEM> standardSources;
    if (const DWORD error = QueryInto(standardSources, model, ModelInfo::Sources)) return error;

    const DisplayTexts texts(request);
    std::vector<MYPRINTER_BIN_INFO> items;
    for (const NAMED_ITEM& bin : BuildBinList(model.Binding(), BuildInstalledOptions(request.printer, model.Binding())))
        items.push_back(texts.Named(MYPRINTER_BIN_INFO{bin.id}, bin.nameId));
    return Deliver(request, items);
}

DWORD EnumResolutionInfo(const ListRequest& request)
{
    const CModelInfoQuery model(request.printer, request.data);
    std::vector<RESOLUTION_RECORD> resolutions;
    std::vector<FALLBACK_RESOLUTION> fallbacks;
    if (QueryInto(resolutions, model, ModelInfo::Resolutions) != ERROR_SUCCESS)
        if (const DWORD error = QueryInto(fallbacks, model, ModelInfo::FallbackResolutions)) return error;

    std::vector<MYPRINTER_RESOLUTION_INFO> items;
    for (const RESOLUTION_RECORD& resolution : resolutions)
        if (!Has(resolution.flags, RenderFlags::Unlisted)) items.push_back({resolution.x, resolution.y});
    for (const FALLBACK_RESOLUTION& resolution : fallbacks)
        if (resolution.x == resolution.y) items.push_back({resolution.x, resolution.y});
    return Deliver(request, items);
}

DWORD GetCapabilityRecord(const ListRequest& request)
{
    if (!request.buffer) {
        request.bytes = sizeof(MYPRINTER_CAPS_INFO);
        return ERROR_SUCCESS;
    }
    if (request.bytes < sizeof(MYPRINTER_CAPS_INFO)) return ERROR_NOT_ENOUGH_MEMORY;
    const CModelInfoQuery model(request.printer, request.data);
    if (!model.IsLoaded()) return ERROR_FILE_NOT_FOUND;

    if (!FillCapabilities(request.printer, model.Binding(), *static_cast<MYPRINTER_CAPS_INFO*>(request.buffer)))
        return ERROR_NOT_SUPPORTED;
    request.count = 1;
    return ERROR_SUCCESS;
}

DWORD EnumNupInfo(const ListRequest& request)
{
    if (request.buffer && request.bytes < sizeof kPagesPerSheet) return ERROR_NOT_ENOUGH_MEMORY;
    return Deliver(request, kPagesPerSheet);
}

DWORD EnumMediaReadyInfo(const ListRequest& request)
{
    const DisplayTexts texts(request);
    if (request.buffer && !texts.IsLoaded()) return ERROR_FILE_NOT_FOUND;

    const CModelInfoQuery model(request.printer, request.data);
    std::vector<int16_t> papers = LoadedPapers(request.printer);
    if (papers.empty()) papers.push_back(GetDefaultPaperId(model.Binding(), IsMetricCountry()));

    const CUserPaperList userPapers = request.buffer ? CUserPaperList(model.Binding()) : CUserPaperList();
    std::vector<MYPRINTER_READY_PAPER> items;
    for (const int16_t paper : papers)
        SetField(items.emplace_back().name, GetPaperName(texts.Rcb(), model.Binding(), &userPapers, paper));
    return Deliver(request, items);
}

} // namespace kt::sheets

/*
 * Looks up the size, record and limits of papers and settles the sheet on which a job comes out.
 * Ids below kFirstUserPaper lead to the model's own records; higher ones lead to the user's list,
 * from which a record is built with the margins and traits of a custom range. Lookups return
 * nothing for an unknown paper, and the checks built on them handle that case themselves.
 * NormalizeOutputPaper may change the output paper, and SyncFitToPaperLayout derives the layout
 * from it, so the layout follows only if it is synchronised afterwards.
 */
#include "sheets/core/papers.h"

#include "common/model/model_query.h"
#include "common/system/printer.h"
#include "sheets/core/measure_value.h"

#include <algorithm>

namespace kt::sheets {
namespace {

std::optional<CUSTOM_PAPER_RECORD> CustomRange(const MODEL_BINDING& binding, bool extended)
{
    return QueryOne<CUSTOM_PAPER_RECORD>(binding, extended ? ModelInfo::ExtendedCustomPaper : ModelInfo::CustomPaper);
}

// DMPAPER_USER is excluded because its size stands in the DEVMODE and not in a record of the
// model.
bool IsStandardPaperId(int16_t paper)
{
    return paper != 0 && paper != DMPAPER_USER && paper < kFirstUserPaper;
}

int16_t ToPaperDots(uint16_t hundredthsOfInch)
{
    // A width of 850 gives 5100 dots. From 5462 on the product no longer fits 16 bits and is held
    // at 32767.
    return std::min(hundredthsOfInch * kDotsPerHundredthInch, INT16_MAX);
}

PAPER_RECORD RecordOf(const CUSTOM_PAPER_RECORD& range, int16_t id, PaperUnit unit, PaperSize size, PAPER_EXTENT dots)
{
    // Landscape swaps width and length, but its margins come from the range's own landscape values
    // and are not turned portrait ones.
    return {
        .id = id,
        .unit = unit,
        .portrait = {.size = size, .sizeDots = dots, .margins = range.portrait.page, .reserved = range.portrait.sheet},
        .landscape = {.size = {size.length, size.width},
                      .sizeDots = {dots.length, dots.width},
                      .margins = range.landscape.page,
                      .reserved = range.landscape.sheet},
        .feeding = range.feeding,
    };
}

/// The sheet that a job comes out on, as its settings state it.
struct OutputPaper {
    // 0 means that no paper is known.
    int16_t id = 0;
    PaperSize size{};
    bool customSize = false; ///< Otherwise the id decides the size.
};

OutputPaper OutputPaperOf(const DRIVER_DEVMODE& dm)
{
    // An output paper of the job's own takes precedence. Without one the job comes out on the
    // document's paper, where either size bit in dmFields is enough to make the stated size count.
    if (dm.pdOutputPaperSize != 0)
        return {dm.pdOutputPaperSize,
                {dm.pdOutputPaperWidth, dm.pdOutputPaperLength},
                Has(dm.pdCapsA, CapsA::CustomOutputPaper)};
    return {dm.dmPaperSize, {dm.dmPaperWidth, dm.dmPaperLength}, (dm.dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH)) != 0};
}

/// One limit of the normal range, widened by `wider` with that of the extended range.
std::optional<PaperSize> CustomLimit(const MODEL_BINDING& binding, bool extended,
                                     PAPER_EXTENT CUSTOM_PAPER_RECORD::*limit, auto wider)
{
    const auto normal = CustomRange(binding, false);
    const auto second = extended ? CustomRange(binding, true) : std::nullopt;
    if (!normal && !second) return std::nullopt;
    // When only one range exists it stands on both sides, so the comparison returns its own limit.
    const PaperSize a = (normal ? *normal : *second).*limit;
    const PaperSize b = (second ? *second : *normal).*limit;
    // Width and length are compared separately. Maxima of 2970 x 4320 and 2100 x 12000 give 2970 x
    // 12000, a pair that neither range has by itself.
    return PaperSize{wider(a.width, b.width), wider(a.length, b.length)};
}

} // namespace

std::optional<PAPER_RECORD> FindStandardPaper(const MODEL_BINDING& binding, int16_t paper)
{
    // kAllItems does not name a single paper, so it never reaches the query as an id.
    return paper != kAllItems ? QueryOne<PAPER_RECORD>(binding, paper) : std::nullopt;
}

std::optional<PaperSize> GetPaperSize(const MODEL_BINDING& binding, int16_t paper)
{
    const auto record = IsStandardPaperId(paper) ? FindStandardPaper(binding, paper) : std::nullopt;
    return record ? std::optional(record->portrait.size) : std::nullopt;
}

void RefreshPaperSize(const MODEL_BINDING& binding, DEVMODEW& dm)
{
    // Custom and user papers keep the size that the DEVMODE already holds.
    if (!IsStandardPaperId(dm.dmPaperSize)) return;
    const PaperSize size = GetPaperSize(binding, dm.dmPaperSize).value_or(PaperSize{});
    dm.dmPaperWidth = size.width;
    dm.dmPaperLength = size.length;
}

PAPER_RECORD MakeCustomPaperRecord(const CUSTOM_PAPER_RECORD& range, const USER_PAPER& paper)
{
    // The dots are taken from the paper's inch measures and not converted from its metric size.
    return RecordOf(range, paper.id, paper.metric ? PaperUnit::Metric : PaperUnit::Inch, paper.Size(),
                    {ToPaperDots(paper.widthInch), ToPaperDots(paper.lengthInch)});
}

PAPER_RECORD MakeCustomPaperRecord(const CUSTOM_PAPER_RECORD& range, int16_t id, PaperSize size)
{
    const auto dots = [](int tenthsOfMm) -> int16_t {
        // Multiplying first keeps the precision: 2100 gives 1260000 / 254 = 4960 dots, whereas
        // dividing first would give 8 * 600 = 4800.
        return std::min(tenthsOfMm * kPaperDpi / kTenthsOfMmPerInch, INT16_MAX);
    };
    return RecordOf(range, id, PaperUnit::Metric, size, {dots(size.width), dots(size.length)});
}

std::optional<PAPER_RECORD> GetPaperRecord(const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                                           int16_t paper)
{
    if (paper < kFirstUserPaper) return FindStandardPaper(binding, paper);
    const USER_PAPER* own = userPapers ? userPapers->FindById(paper) : nullptr;
    if (!own) return std::nullopt;

    // Only whole millimetres decide the range.
    const bool beyond = IsBeyondNormalCustomRange(binding, own->widthMm / 10, own->lengthMm / 10, true);
    // A stored length of 4206 counts as 420 mm, so it still belongs to a normal range that ends at
    // 4200. `beyond` is true only if the second range exists, so that query then finds its record.
    const auto range = CustomRange(binding, beyond);
    return range ? std::optional(MakeCustomPaperRecord(*range, *own)) : std::nullopt;
}

int16_t GetDefaultPaperId(const MODEL_BINDING& binding, bool metric)
{
    const auto defaults = QueryOne<DEFAULT_PAPERS>(binding);
    return defaults ? defaults->For(metric) : DMPAPER_LETTER;
}

std::optional<PaperSize> GetEffectivePaperSize(const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm)
{
    const OutputPaper paper = OutputPaperOf(dm);
    // A user paper whose size is not marked as custom yields nothing here, since GetPaperSize
    // knows only standard papers.
    return paper.customSize ? paper.size : GetPaperSize(binding, paper.id);
}

bool PaperExceedsMaximum(const MODEL_BINDING& binding, int16_t paper)
{
    if (paper >= kFirstUserPaper) return false;
    const auto range = CustomRange(binding, false);
    const auto record = FindStandardPaper(binding, paper);
    // Without a range or a record there is nothing to compare, and the paper counts as one that
    // can be fed.
    if (!range || !record) return false;
    const PAPER_EXTENT dots = record->portrait.sizeDots;
    // One side over the limit is enough, and a paper exactly at the maximum still passes.
    return dots.width > range->maximumDots.width || dots.length > range->maximumDots.length;
}

void NormalizeOutputPaper(HANDLE printer, const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                          DRIVER_DEVMODE& dm)
{
    if (!PaperExceedsMaximum(binding, GetOutputPaperId(dm))) return;

    const auto stored = LoadPrinterDevmode(printer);
    OutputPaper paper = stored ? OutputPaperOf(*stored) : OutputPaper();
    // A user paper counts as deleted only if a list is given to look it up in; without a list its
    // id is accepted.
    const bool deleted = paper.id >= kFirstUserPaper && userPapers && !userPapers->FindById(paper.id);
    // The replacement sets only the id. Size and custom flag stay zero and false, so the id alone
    // decides the size later.
    if (paper.id == 0 || deleted || PaperExceedsMaximum(binding, paper.id))
        paper = {GetDefaultPaperId(binding, Has(dm.pdUnitFlags, UnitFlags::Millimetres))};
    if (paper.id == 0) return;

    dm.pdOutputPaperSize = paper.id;
    dm.pdOutputPaperWidth = paper.size.width;
    dm.pdOutputPaperLength = paper.size.length;
    // The flag is written in both cases. If one from an earlier custom size stayed behind,
    // GetEffectivePaperSize would take the stored size instead of looking up the id.
    Set(dm.pdCapsA, CapsA::CustomOutputPaper, paper.customSize);
}

void SyncFitToPaperLayout(DRIVER_DEVMODE& dm)
{
    if (dm.pdLayoutMode == LayoutMode::None || dm.pdLayoutMode == LayoutMode::FitToPaper)
        dm.pdLayoutMode = dm.pdOutputPaperSize != 0 ? LayoutMode::FitToPaper : LayoutMode::None;
}

std::optional<PaperSize> GetCustomSizeMaximum(const MODEL_BINDING& binding, bool extended)
{
    return CustomLimit(binding, extended, &CUSTOM_PAPER_RECORD::maximum, std::ranges::max);
}

std::optional<PaperSize> GetCustomSizeMinimum(const MODEL_BINDING& binding, bool extended)
{
    return CustomLimit(binding, extended, &CUSTOM_PAPER_RECORD::minimum, std::ranges::min);
}

bool IsBeyondNormalCustomRange(const MODEL_BINDING& binding, double width, double length, bool metric)
{
    const auto normal = CustomRange(binding, false);
    if (!normal || !CustomRange(binding, true)) return false;
    // Only the longer side is tested, so orientation does not matter. Truncation drops fractions
    // of a unit: 17.001 inches become 10200 dots, the same as 17.
    const double longer = std::max(width, length);
    return metric ? TruncateToInt(longer * 10) > normal->maximum.length
                  : TruncateToInt(longer * kPaperDpi) > normal->maximumDots.length;
}

bool IsOutputPaperAllowed(const MODEL_BINDING& binding, const CUserPaperList* userPapers, const DRIVER_DEVMODE& dm,
                          int16_t paper, bool duplexMode1, bool duplexMode2)
{
    const auto record = GetPaperRecord(binding, userPapers, paper);
    if (!record || PaperExceedsMaximum(binding, paper)) return false;

    // The tests run from the general to the particular: rotation concerns any layout, N-up is
    // allowed unless the paper refuses it, and a booklet must be permitted expressly. The booklet
    // also needs one duplex method that is both usable now and supported by the paper.
    const FEED_TRAITS& traits = record->feeding.traits;
    if (dm.pdFeature7 == 1 && !Has(traits.uses, FeedUses::Rotation)) return false;
    if (dm.pdLayoutMode == LayoutMode::Nup) return !Has(traits.uses, FeedUses::NoNup);
    if (dm.pdLayoutMode != LayoutMode::Booklet) return true;
    return Has(traits.uses, FeedUses::Booklet) && ((duplexMode1 && Has(traits.duplexMethods, DuplexMethods::First)) ||
                                                   (duplexMode2 && Has(traits.duplexMethods, DuplexMethods::Second)));
}

} // namespace kt::sheets

// Whether the model has a given paper, source or media type.
#include "model/devmode/revision.h"

#include "common/base/units.h"

namespace kt::model {
namespace {

/// 1/600 inch to 0.1 mm, by way of whole hundredths of an inch.
int DotsToTenthsOfMm(int16_t dots)
{
    // The division comes first and drops the remainder: 5100 dots become 850 hundredths of an inch
    // and then 2159 tenths of a millimetre.
    return dots / 6 * kTenthsOfMmPerInch / 100;
}

/// Each limit is given in both units, and the more generous of the two counts.
bool FitsCustomRange(OwnModel model, ModelInfo range, PAPER_EXTENT size)
{
    const auto limits = QueryOne<CUSTOM_PAPER_RECORD>(model, range);
    // Reads `limits` unchecked, so it may be called only after the test in the return statement.
    const auto fits = [&](int16_t PAPER_EXTENT::*side) {
        return InRange(size.*side, std::min<int>(limits->minimum.*side, DotsToTenthsOfMm(limits->minimumDots.*side)),
                       std::max<int>(limits->maximum.*side, DotsToTenthsOfMm(limits->maximumDots.*side)));
    };
    return limits && fits(&PAPER_EXTENT::width) && fits(&PAPER_EXTENT::length);
}

bool IsListed(OwnModel model, ModelInfo info, int16_t id)
{
    // Asks for the one id and compares the row that comes back, so an answer with several rows or
    // with another id does not count.
    const auto rows = QueryAll<NAMED_ITEM>(model, info, id);
    return rows.size() == 1 && rows.front().id == id;
}

} // namespace

PaperClass ClassifyPaper(OwnModel model, int16_t id, PAPER_EXTENT size)
{
    if (id == 0) return PaperClass::Unknown;

    const bool hasSize = size.width > 0 && size.length > 0;
    // Ids below the user range are looked up in the model's list, where the size plays no part.
    // DMPAPER_USER is the exception: with both sides given it is tested as a custom size.
    if (id < kFirstUserPaper && !(id == DMPAPER_USER && hasSize))
        return IsListed(model, ModelInfo::Papers, id) ? PaperClass::Standard : PaperClass::Unknown;

    // It is enough to fit one of the two ranges, but width and length must both fit the same one.
    const bool fits = FitsCustomRange(model, ModelInfo::CustomPaper, size) ||
                      FitsCustomRange(model, ModelInfo::ExtendedCustomPaper, size);
    return fits ? PaperClass::Custom : PaperClass::Unknown;
}

std::optional<PAPER_EXTENT> GetPaperDimensions(OwnModel model, int16_t id)
{
    if (id == 0 || id == DMPAPER_USER || id >= kFirstUserPaper) return std::nullopt;
    return QueryOrZero<PAPER_RECORD>(model, id).portrait.size;
}

bool IsPaperSourceSupported(OwnModel model, int16_t source)
{
    // Trays that belong to a tray unit are accepted too, even if the list of sources does not name
    // them.
    return IsListed(model, ModelInfo::Sources, source) ||
           std::ranges::any_of(QueryAll<TRAY_UNIT_RECORD>(model),
                               [&](const auto& unit) { return std::ranges::count(unit.Trays(), source) != 0; });
}

bool IsMediaTypeSupported(OwnModel model, uint32_t media)
{
    return IsListed(model, ModelInfo::MediaTypes, int16_t(media));
}

} // namespace kt::model

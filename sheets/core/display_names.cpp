/*
 * Finds the texts and icons under which papers, sources, media, render modes and resolutions are
 * shown. Most functions answer a resource id looked up in the model's data, with 0 for no name,
 * and leave loading the text to the caller. The paper functions return finished text, because a
 * paper may be the user's own and carry its name itself. Sizes from either kind of paper are first
 * brought to millimetres or inches and then formatted in one place.
 */
#include "sheets/core/display_names.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/resources/settings.h"
#include "sheets/core/papers.h"

namespace kt::sheets {
namespace {

/// The render mode that a model may show under another name.
constexpr int16_t kRenamableRenderMode = 1;

const USER_PAPER* FindUserPaper(const CUserPaperList* userPapers, int16_t paper)
{
    // Lower ids belong to the model, so the user's list, which may be missing, is not searched for
    // them.
    return paper >= kFirstUserPaper && userPapers ? userPapers->FindById(paper) : nullptr;
}

UINT NameIdOf(const MODEL_BINDING& binding, ModelInfo info, int16_t id)
{
    // The id for "all items" stands for no single record and is not looked up.
    return id != kAllItems ? QueryOrZero<NAMED_ITEM>(binding, info, id).nameId : 0;
}

/// The size is in millimetres or in inches.
std::wstring SizeText(const CRcbFile& texts, double width, double length, bool metric)
{
    // Without a usable size the text is empty, and the paper name then stands alone.
    if (width <= 0 || length <= 0) return {};
    const wchar_t* number = metric ? L"%.1f" : L"%.2f";
    const std::wstring unit = texts.LoadString(metric ? IDS_UNIT_MILLIMETER : IDS_UNIT_INCH);
    // Formatted twice: the inner call puts the number patterns and the unit into the translated
    // text, and the outer one fills in the figures. The translated text thus decides the layout,
    // and the unit decides the decimals.
    return Format(Format(texts.LoadString(IDS_PAPER_SIZE_FORMAT), number, number, unit), width, length);
}

std::wstring SizeText(const CRcbFile& texts, const USER_PAPER& paper)
{
    // User sizes are kept in tenths of a millimetre or hundredths of an inch: 2100 is 210.0 mm,
    // and 850 is 8.50 inches.
    return paper.metric ? SizeText(texts, paper.widthMm / 10.0, paper.lengthMm / 10.0, true)
                        : SizeText(texts, paper.widthInch / 100.0, paper.lengthInch / 100.0, false);
}

std::wstring SizeText(const CRcbFile& texts, const PAPER_RECORD& paper)
{
    const PAPER_GEOMETRY& sheet = paper.portrait;
    // Papers measured in inches are worked out from dots at 600 to the inch, so 5100 dots give
    // 8.50.
    return paper.unit == PaperUnit::Metric
               ? SizeText(texts, sheet.size.width / 10.0, sheet.size.length / 10.0, true)
               : SizeText(texts, sheet.sizeDots.width / 600.0, sheet.sizeDots.length / 600.0, false);
}

} // namespace

std::wstring GetPaperName(const CRcbFile& texts, const MODEL_BINDING& binding, const CUserPaperList* userPapers,
                          int16_t paper)
{
    if (const USER_PAPER* own = FindUserPaper(userPapers, paper)) return ToWide(FieldText(own->name));
    const UINT nameId = NameIdOf(binding, ModelInfo::Papers, paper);
    // A paper without a name id gets the text for an unknown paper, whereas
    // FormatPaperNameWithSize answers an empty text for one it cannot find.
    return texts.LoadString(nameId ? nameId : IDS_UNKNOWN_PAPER);
}

std::wstring FormatPaperNameWithSize(const CRcbFile& texts, const MODEL_BINDING& binding,
                                     const CUserPaperList* userPapers, int16_t paper)
{
    if (const USER_PAPER* own = FindUserPaper(userPapers, paper))
        return ToWide(FieldText(own->name)) + SizeText(texts, *own);
    const auto record = FindStandardPaper(binding, paper);
    return record ? texts.LoadString(record->nameId) + SizeText(texts, *record) : L"";
}

UINT GetPaperSourceNameId(const MODEL_BINDING& binding, int16_t source)
{
    if (source == kAllItems) return 0;
    const UINT standard = NameIdOf(binding, ModelInfo::Sources, source);
    // A source that is not among the standard ones may be an optional tray; if it is neither, the
    // id is 0.
    return standard ? standard : QueryOrZero<SOURCE_RECORD>(binding, ModelInfo::OptionalTrays, source).nameId;
}

UINT GetMediaTypeNameId(const MODEL_BINDING& binding, int16_t media)
{
    return NameIdOf(binding, ModelInfo::MediaTypes, media);
}

UINT GetRenderModeNameId(const MODEL_BINDING& binding, int16_t renderMode)
{
    if (renderMode == kRenamableRenderMode &&
        Has(QueryOrZero<RENDER_MODE_FLAGS>(binding, renderMode).flags, RenderFlags::AlternativeName)) {
        // The flag alone does not rename the mode: with no replacement id the usual name below is
        // used.
        if (const UINT other = QueryOrZero<RESOURCE_RECORD>(binding, ResourceKey::RenderMode1Name).resourceId)
            return other;
    }
    return QueryOrZero<RENDER_MODE_NAME>(binding, renderMode).nameId;
}

UINT GetModelResourceId(const MODEL_BINDING& binding, ResourceKey key, UINT standardId)
{
    const auto replacement = QueryOne<RESOURCE_RECORD>(binding, key);
    // A replacement record is taken as it is; the standard id serves only when the model has none.
    return replacement ? replacement->resourceId : standardId;
}

UINT GetResolutionIconId(int16_t resolutionOption)
{
    switch (resolutionOption) {
    case 2: return IDI_RESOLUTION_2;
    case 3: return IDI_RESOLUTION_3;
    // Options without an icon of their own share a general one, as render modes do below.
    default: return IDI_RESOLUTION_OTHER;
    }
}

UINT GetRenderModeIconId(int16_t renderMode)
{
    switch (renderMode) {
    case 1: return IDI_RENDER_MODE_1;
    case 2: return IDI_RENDER_MODE_2;
    case 3: return IDI_RENDER_MODE_3;
    case 6: return IDI_RENDER_MODE_6;
    case 8: return IDI_RENDER_MODE_8;
    default: return IDI_RENDER_MODE_OTHER;
    }
}

} // namespace kt::sheets

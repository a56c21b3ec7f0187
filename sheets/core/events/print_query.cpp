// Holds a job back while no tray is said to have its paper.
#include "common/base/guard.h"
#include "common/interfaces/query_message.h"
#include "common/interfaces/sheets_api.h"
#include "common/resources/settings.h"
#include "common/settings/devmode_copy.h"
#include "common/settings/job_flags.h"
#include "sheets/core/display_names.h"
#include "sheets/core/form_tray_table.h"
#include "sheets/core/model_info_query.h"

#include <algorithm>

namespace kt::sheets {
namespace {

// A zero in the record matches whatever the job asks for: a tray with paper 0 and media 5 fits
// every paper size, provided that dmMediaType is 5.
bool Holds(const FORM_TRAY_RECORD& tray, const DRIVER_DEVMODE& dm)
{
    return (tray.paper == 0 || tray.paper == GetOutputPaperId(dm)) &&
           (tray.media == 0 || tray.media == static_cast<int>(dm.dmMediaType));
}

bool IsChosenAutomatically(const CModelInfoQuery& model, int16_t source)
{
    // The optional trays are searched only when the standard sources lack this id. A source in
    // neither list passes as automatic, so a tray unknown to the model can still satisfy a job.
    auto record = QueryOne<SOURCE_RECORD>(model, ModelInfo::Sources, source);
    if (!record) record = QueryOne<SOURCE_RECORD>(model, ModelInfo::OptionalTrays, source);
    return !record || !Has(record->traits.uses, FeedUses::NotAutomatic);
}

/// The id of the text that says why the job must wait.
std::optional<UINT> FindObstacle(const CModelInfoQuery& model, CFormTrayTable& trays, const DRIVER_DEVMODE& dm)
{
    if (dm.dmDefaultSource == DMBIN_AUTO) {
        // One matching tray is enough here. A tray marked NotAutomatic does not count, even if it
        // holds the right paper.
        const bool loaded = std::ranges::any_of(trays.Records(), [&](const FORM_TRAY_RECORD& tray) {
            return Holds(tray, dm) && IsChosenAutomatically(model, tray.source);
        });
        return loaded ? std::nullopt : std::optional(IDS_QUERY_PAPER_NOT_LOADED);
    }
    // A chosen tray is judged alone: another tray with the right paper does not help. A tray
    // without a record gets a different text from one that holds other paper.
    const FORM_TRAY_RECORD* tray = trays.FindByTray(dm.dmDefaultSource);
    if (!tray) return IDS_QUERY_NO_SUCH_TRAY;
    return Holds(*tray, dm) ? std::nullopt : std::optional(IDS_QUERY_OTHER_PAPER);
}

void Explain(DEVQUERYPRINT_INFO& query, const MODEL_BINDING& binding, const DRIVER_DEVMODE& dm, UINT textId)
{
    const Library resources = LoadDriverModule(query.hPrinter, binding.data, DriverModule::Resources);
    // The job is still held without the resource module; it just gets no message.
    if (!resources) return;
    CRcbFile texts(resources.get());
    texts.Update();

    const CUserPaperList userPapers(binding);
    const std::wstring paper = GetPaperName(texts, binding, &userPapers, GetOutputPaperId(dm));
    const std::wstring media = texts.LoadString(GetMediaTypeNameId(binding, dm.dmMediaType));
    const std::wstring source = texts.LoadString(GetPaperSourceNameId(binding, dm.dmDefaultSource));
    const std::wstring pattern = texts.LoadString(textId);
    // The arguments are positional, so the order here must agree with the placeholders of the
    // text. The text for a missing tray gets the source alone.
    SetQueryMessage(query, textId == IDS_QUERY_NO_SUCH_TRAY
                               ? FormatQueryMessage(resources.get(), pattern, {source})
                               : FormatQueryMessage(resources.get(), pattern, {paper, media, source}));
}

bool CanPrint(DEVQUERYPRINT_INFO& query)
{
    CFormTrayTable trays(query.hPrinter);
    trays.Load();
    // An empty table tells nothing about what is loaded, so it must not block jobs.
    if (trays.Records().empty()) return true;

    const CModelInfoQuery model(query.hPrinter);
    const DRIVER_DEVMODE dm = AdaptDevmode(*query.pDevMode);
    const auto obstacle = FindObstacle(model, trays, dm);
    if (obstacle && model.IsLoaded()) Explain(query, model.Binding(), dm, *obstacle);
    return !obstacle;
}

} // namespace
} // namespace kt::sheets

namespace kt {

extern "C" BOOL WINAPI uiDevQueryPrintEx(DEVQUERYPRINT_INFO* query)
{
    // A query without a DEVMODE lets the job through.
    return !query || !query->pDevMode || Guarded(true, [&] { return sheets::CanPrint(*query); });
}

} // namespace kt

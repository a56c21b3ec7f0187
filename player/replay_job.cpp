#include "player/replay_job.h"

#include "common/base/strings.h"
#include "common/system/user_folder.h"
#include "player/job_fonts.h"
#include "player/messages.h"
#include "player/overlay_maker.h"

namespace kt::player {
namespace {

std::wstring WorkingFolder(const DESPOOL_REQUEST& request, const MODEL_BINDING& model)
{
    const std::string_view given = FieldText(request.directory);
    return given.empty() ? ResolveUserDataFolder(model) : ToWide(given);
}

bool PrintEmptySide(HDC dc)
{
    return (StartPage(dc) > 0 && EndPage(dc) > 0) || Fail(JobMessage::PrintFailed);
}

bool PrintCoverSides(const CPageGroup& group, Cover cover, PrintDocument& document)
{
    for (int side = 0; side < group.CoverSideCount(cover); ++side) {
        if (!document.ResetDevice(group.BlankCoverDevmode(cover))) return Fail(JobMessage::PrintFailed);
        if (!PrintEmptySide(document.Dc())) return false;
    }
    return true;
}

} // namespace

CEmfReplayJob::CEmfReplayJob(const DESPOOL_REQUEST& request, const MODEL_BINDING& model)
    : request_(request), model_(model), system_(RunningSystem()), workingFolder_(WorkingFolder(request, model)),
      spoolFolder_(SpoolFolderIn(workingFolder_)), reader_(CreateSpoolJobReader(system_, request, spoolFolder_)),
      traits_(LoadModelTraits(model)), painter_(model, traits_, system_, workingFolder_)
{}

CEmfReplayJob::~CEmfReplayJob()
{
    if (Has(request_.flags, DespoolFlags::ToFile)) OutputFileSlots(spoolFolder_).CancelBooking(request_.jobNumber);
}

bool CEmfReplayJob::OpenJob()
{
    auto job = reader_ ? reader_->Open() : std::nullopt;
    if (!job) return Fail(JobMessage::JobUnreadable);

    job_ = std::move(*job);
    const auto resolutionOf = [this](const ANSI_DEVMODE& page) { return LayoutResolution(model_, page); };
    groups_ = BuildPageGroups(job_.pages, resolutionOf, traits_.keepsWhitePages);
    return true;
}

bool CEmfReplayJob::Print()
{
    const JobFonts fonts(JobFiles(spoolFolder_, request_.jobNumber));
    PrintDocument document{OutputFileSlots(spoolFolder_)};

    const bool prints = !std::ranges::all_of(groups_, &CPageGroup::IsOverlayMaking);
    if (prints && !document.Start(job_, request_, groups_.front().FirstSheetDevmode()))
        return Fail(JobMessage::PrintFailed);

    for (const CPageGroup& group : groups_) {
        if (!PlayGroup(group, document)) return false;
    }
    if (prints && !document.End()) return Fail(JobMessage::PrintFailed);
    return document.Delivered() && !overlayFailed_;
}

bool CEmfReplayJob::PlayGroup(const CPageGroup& group, PrintDocument& document)
{
    if (group.IsOverlayMaking()) return MakeOverlay(group);

    for (int copy = 0; copy < group.Layout().copies; ++copy) {
        if (!PrintSheets(group, document)) return false;
    }
    return true;
}

// An overlay that cannot be written is no reason to lose the pages that are to be printed.
bool CEmfReplayJob::MakeOverlay(const CPageGroup& group)
{
    const OverlayOutcome outcome = MakeOverlayFile(workingFolder_, group.FirstPage(), PageMetafile(group.JobPage(1)),
                                                   Has(request_.flags, DespoolFlags::AskOverlayReplace));
    if (outcome == OverlayOutcome::Failed) overlayFailed_ = true;
    return outcome != OverlayOutcome::Cancelled;
}

bool CEmfReplayJob::PrintSheets(const CPageGroup& group, PrintDocument& document)
{
    if (!PrintCoverSides(group, Cover::Front, document)) return false;
    for (size_t side = 0; side < group.Sides().SideCount(); ++side) {
        if (!PrintSide(group, side, document)) return false;
    }
    if (group.NeedsFiller() && !PrintEmptySide(document.Dc())) return false;
    return PrintCoverSides(group, Cover::Back, document);
}

bool CEmfReplayJob::PrintSide(const CPageGroup& group, size_t side, PrintDocument& document)
{
    const ANSI_DEVMODE sheet = group.SideDevmode(side);
    if (!document.ResetDevice(sheet) || StartPage(document.Dc()) <= 0) return Fail(JobMessage::PrintFailed);

    const SheetLayout& layout = group.Layout();
    int position = layout.IsPoster() ? side % layout.tiles.Cells() : 0;
    for (const uint32_t page : group.Sides().Side(side)) {
        if (page != kBlankCell) {
            const HENHMETAFILE metafile = PageMetafile(group.JobPage(page));
            if (!metafile) return Fail(JobMessage::PrintFailed);
            if (!painter_.PrintCell(document.Dc(), {group, sheet, page, metafile, position})) return false;
        }
        ++position;
    }
    return EndPage(document.Dc()) > 0 || Fail(JobMessage::PrintFailed);
}

HENHMETAFILE CEmfReplayJob::PageMetafile(uint32_t jobPage)
{
    if (jobPage != metafilePage_) {
        metafile_.reset();
        metafile_ = reader_->GetPageEmf(jobPage);
        metafilePage_ = jobPage;
    }
    return metafile_.get();
}

} // namespace kt::player

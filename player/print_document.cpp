#include "player/print_document.h"

#include "common/base/strings.h"
#include "common/system/spooler.h"

namespace kt::player {
namespace {

/// A job that the spooler plays back would otherwise be listed under the spooler's own account.
void RestoreOwner(const RecordedJob& job, DWORD jobId)
{
    if (job.owner.empty()) return;
    const PrinterHandle printer = OpenPrinterNamed(ToWide(job.printer), PRINTER_ALL_ACCESS);
    const auto info = printer ? GetJobInfo<JOB_INFO_1W>(printer.get(), jobId) : nullptr;

    std::wstring owner = ToWide(job.owner);
    if (!info || TextOrEmpty(info->pUserName) == owner) return;
    info->pUserName = owner.data();
    info->Position = JOB_POSITION_UNSPECIFIED;
    SetJobW(printer.get(), jobId, kInfoLevel<JOB_INFO_1W>, reinterpret_cast<BYTE*>(info.get()), 0);
}

} // namespace

PrintDocument::~PrintDocument()
{
    if (open_) AbortDoc(Dc());
    dc_.reset();
    if (claim_) slots_.Abandon(*claim_);
}

bool PrintDocument::Start(const RecordedJob& job, const DESPOOL_REQUEST& request, const ANSI_DEVMODE& firstSheet)
{
    sheet_ = firstSheet;
    dc_.reset(CreateDCA(nullptr, job.printer.c_str(), nullptr, &sheet_));
    if (!dc_) return false;

    std::string output;
    if (Has(request.flags, DespoolFlags::ToFile)) {
        claim_ = slots_.ClaimFor(request.jobNumber);
        if (!claim_) return false;
        output = ToAnsi(claim_->temporaryFile);
    }

    const DOCINFOA document{.cbSize = sizeof document,
                            .lpszDocName = job.document.c_str(),
                            .lpszOutput = claim_ ? output.c_str() : nullptr};
    jobId_ = StartDocA(Dc(), &document);
    open_ = jobId_ > 0;
    if (!open_ || (claim_ && !slots_.Assign(*claim_, jobId_))) return false;

    RestoreOwner(job, jobId_);
    SetGraphicsMode(Dc(), GM_ADVANCED);
    return true;
}

bool PrintDocument::End()
{
    if (!open_ || EndDoc(Dc()) <= 0) return false;
    open_ = false;
    // As it ends, the job copies its output to the user's file, and frees its slot once it has.
    if (claim_ && !slots_.IsUndelivered(*claim_, jobId_)) claim_.reset();
    return true;
}

bool PrintDocument::ResetDevice(const ANSI_DEVMODE& sheet)
{
    if (std::ranges::equal(BytesOf(sheet), BytesOf(sheet_))) return true;
    sheet_ = sheet;
    if (!ResetDCA(Dc(), &sheet_)) return false;
    SetGraphicsMode(Dc(), GM_ADVANCED);
    return true;
}

} // namespace kt::player

// The new print job into which the composed sheets go.
#pragma once

#include "common/jobs/output_file_slots.h"
#include "common/system/handles.h"
#include "player/readers/spool_job_reader.h"

namespace kt::player {

/// A document that has not been ended is aborted when this goes. Nothing here shows a message.
class PrintDocument : Pinned {
public:
    explicit PrintDocument(OutputFileSlots slots) : slots_(std::move(slots)) {}
    ~PrintDocument();

    /// Starts a job with the printer, the name and the owner of the recorded one. A request that prints to a file
    /// fails without its slot, since the job would otherwise come out on paper.
    bool Start(const RecordedJob& job, const DESPOOL_REQUEST& request, const ANSI_DEVMODE& firstSheet);
    bool End();
    /// After `End`: false when the job was for a file and did not reach it. The job has told the user why.
    bool Delivered() const { return !claim_; }

    HDC Dc() const { return dc_.get(); }

    /// Between two sides: gives the next ones these settings, unless they have them already.
    bool ResetDevice(const ANSI_DEVMODE& sheet);

private:
    OutputFileSlots slots_;
    std::optional<OutputFileSlots::Claim> claim_;
    OwnedDc dc_;
    int jobId_ = 0;
    ANSI_DEVMODE sheet_{};
    bool open_ = false;
};

} // namespace kt::player

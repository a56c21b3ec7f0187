// A job while it is being recorded: its index, its open page, and what the recorders remember from page to page.
#pragma once

#include "common/jobs/job_files.h"
#include "common/settings/devmode.h"
#include "pclscript/job/recording/layout_scale.h"
#include "pclscript/job/recording/page_writer.h"
#include "pclscript/job/recording/text_font.h"

#include <map>
#include <optional>

namespace kt::render {

/// The job's files go with this object, unless they have been left to a player. Whatever answers false leaves the
/// reason in the thread's last error, and the job is then of no more use.
class RecordedJob : Pinned {
public:
    ~RecordedJob();

    /// Takes the first free number from the spooler's id on, by creating the index of that name.
    bool CreateIndex(const std::wstring& spoolFolder, DWORD spoolerJobId);

    /// Writes the head of the index and makes the job's folder.
    bool Describe(const DRIVER_DEVMODE& settings, std::wstring_view printer, std::wstring_view document);

    /// Opens the file of the next page, whose printable area is `size` dots.
    bool BeginPage(const DRIVER_DEVMODE& settings, SIZEL size);
    bool EndPage();

    bool CloseIndex();
    void LeaveFiles() { ownsFiles_ = false; }

    uint32_t Number() const { return number_; }
    const JobFiles& Files() const { return files_; }

    /// Null between pages.
    EmfPageWriter* Page() { return page_ ? &*page_ : nullptr; }

    /// Notes that something is missing from the job, which must then fail at its end. A lack of memory or of disk
    /// space is what the user can mend, so no later error replaces it.
    void KeepPrintError(DWORD error);
    DWORD PendingError() const { return pendingError_; }

    LayoutSnapshot layout;
    int scale = 100; ///< In percent: what play-back will make of the open page.

    FaceNameCache charSets;
    std::map<ULONG, std::wstring> faceNames; ///< Of the embedded fonts, by their ids.
    std::vector<JOB_FONT_RECORD> fontTable;

private:
    bool WriteDevmodeRecord(const DRIVER_DEVMODE& settings);

    uint32_t number_ = 0;
    JobFiles files_;
    bool ownsFiles_ = false;
    KernelHandle index_;
    DRIVER_DEVMODE lastRecorded_{};
    uint32_t pageCount_ = 0;
    std::optional<EmfPageWriter> page_;
    DWORD pendingError_ = ERROR_SUCCESS;
};

} // namespace kt::render

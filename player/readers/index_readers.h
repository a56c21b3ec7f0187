// The readers of jobs that consist of an index and one file for each page. The index is not trusted: a page file
// outside the job's folders is neither opened nor deleted.
#pragma once

#include "common/jobs/job_files.h"
#include "player/readers/spool_job_reader.h"

namespace kt::player {

/// Jobs that the graphics library has recorded.
class CDriverSpoolReader final : public CSpoolJobReader {
public:
    explicit CDriverSpoolReader(JobFiles files) : files_(std::move(files)) {}
    ~CDriverSpoolReader() override { files_.Delete(); }

    std::optional<RecordedJob> Open() override;
    OwnedMetafile GetPageEmf(uint32_t page) override;

private:
    JobFiles files_;
    std::vector<std::wstring> pageFiles_;
};

/// Jobs of the Windows 9x spooler, which keeps them in the temporary folder of Windows.
class CEmfSpoolReader9x final : public CSpoolJobReader {
public:
    CEmfSpoolReader9x(const DESPOOL_REQUEST& request, std::wstring spoolFolder);
    ~CEmfSpoolReader9x() override;

    std::optional<RecordedJob> Open() override;
    OwnedMetafile GetPageEmf(uint32_t page) override;

private:
    std::wstring IndexName() const;

    uint32_t jobNumber_;
    DespoolFlags flags_;
    std::wstring spoolFolder_;
    std::wstring tempFolder_;
    std::vector<std::wstring> pageFiles_;
};

} // namespace kt::player

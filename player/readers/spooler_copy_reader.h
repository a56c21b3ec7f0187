// The reader of a job that the NT spooler has recorded, from copies of its shadow file and its spool file.
#pragma once

#include "common/jobs/job_files.h"
#include "player/readers/spool_job_reader.h"

namespace kt::player {

struct SpoolerFormat;

class CEmfSpoolReader final : public CSpoolJobReader {
public:
    /// `system` is the member of the NT family whose spooler wrote the files.
    CEmfSpoolReader(SystemKind system, JobFiles files);
    ~CEmfSpoolReader() override;

    std::optional<RecordedJob> Open() override;
    OwnedMetafile GetPageEmf(uint32_t page) override;

private:
    /// A run of bytes in the spool file, which can be too large to hold in memory.
    struct Extent {
        uint64_t offset;
        uint32_t size;
    };

    /// Shorter where the file ends first.
    Bytes Read(Extent extent) const;
    bool ParseSpoolFile(uint32_t pageCount, PageDevmode devmode, RecordedJob& job);
    bool ReadPages(uint64_t offset, uint32_t pageCount, PageDevmode devmode, RecordedJob& job);

    const SpoolerFormat& format_;
    JobFiles files_;
    KernelHandle spoolFile_;
    uint64_t spoolSize_ = 0;
    std::vector<Extent> metafiles_;
};

} // namespace kt::player

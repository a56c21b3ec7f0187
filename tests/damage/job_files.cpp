// The files of a recorded job. Their readers delete them, and must leave those of the next job alone.
#include "player/job_fonts.h"
#include "tests/damage/specimen.h"
#include "tests/player/spooler_files.h"

namespace kt::test {
namespace {

using namespace player;

// Reads recorded jobs in which one file is damaged: the index, the font table or one of the
// spooler's two copies. The base class sets up the job and a page of the job numbered after it, in
// the same spool folder. Each Read writes its files anew, because reading deletes them. Index and
// copies then go through ReadJob, which fetches the pages and checks that the neighbour's page is
// still there.
class JobSpecimen : public Specimen {
protected:
    JobSpecimen()
    {
        REQUIRE(CreateFolders(nextJob_.Folder()));
        PutFile(nextJob_.PagePath(1), TextBytes("page"));
    }

    bool ReadJob(DespoolFlags flags) const
    {
        auto reader = CreateSpoolJobReader(kSystem, {JobOnDisk::kNumber, flags}, job_.spoolFolder);
        const auto job = reader->Open();
        // Pages count from 1, and their number comes from the damaged job. What GetPageEmf returns
        // is dropped.
        for (size_t page = 1; job && page <= job->pages.size(); ++page)
            reader->GetPageEmf(page);
        // The reader has to be gone before the check, so that whatever it deletes at its end is
        // covered too.
        reader.reset();
        CHECK(FileExists(nextJob_.PagePath(1)));
        return job.has_value();
    }

    static constexpr SystemKind kSystem = SystemKind::Windows2000;

    const JobOnDisk job_;
    const JobFiles nextJob_{job_.spoolFolder, JobOnDisk::kNumber + 1};
};

class IndexSpecimen : public JobSpecimen {
public:
    IndexSpecimen()
    {
        job_.Write({LetterPage(), NupPage(4), NupPage(4)});
        good = ReadWholeFile(job_.files.IndexPath()).value();
        // The place just behind the head and the first page's DEVMODE record.
        landmarks.push_back(sizeof(JOB_INDEX_HEAD) + DevmodeRecord(LetterPage()).size());
    }

    bool Read(ByteSpan file) override
    {
        PutFile(job_.files.IndexPath(), file);
        return ReadJob(DespoolFlags::DriverFormat);
    }
};

class FontTableSpecimen : public JobSpecimen {
public:
    FontTableSpecimen() { good = Joined({BytesOf(JOB_FONT_RECORD{1, L"One"}), BytesOf(JOB_FONT_RECORD{2, L"Two"})}); }

    bool Read(ByteSpan file) override
    {
        PutFile(job_.files.FontTablePath(), file);
        const JobFonts fonts(job_.files);
        return !job_.files.ReadFontTable().empty();
    }
};

/// One of the spooler's two files, beside the other in good order.
class CopySpecimen : public JobSpecimen {
public:
    explicit CopySpecimen(Bytes SpoolerFiles::*damaged) : damaged_(files_.*damaged) { good = damaged_; }

    bool Read(ByteSpan file) override
    {
        damaged_.assign(file.begin(), file.end());
        PutFile(job_.files.ShadowCopyPath(), files_.shadow);
        PutFile(job_.files.SpoolCopyPath(), files_.spool);
        return ReadJob(DespoolFlags::Always);
    }

private:
    // Must stay ahead of damaged_, which refers to one of its two members. Assigning to damaged_
    // therefore changes what Read writes for that file, while the other stays good.
    SpoolerFiles files_{kSystem};
    Bytes& damaged_;
};

} // namespace

std::unique_ptr<Specimen> JobIndex()
{
    return std::make_unique<IndexSpecimen>();
}

std::unique_ptr<Specimen> JobFontTable()
{
    return std::make_unique<FontTableSpecimen>();
}

std::unique_ptr<Specimen> ShadowCopy()
{
    return std::make_unique<CopySpecimen>(&SpoolerFiles::shadow);
}

std::unique_ptr<Specimen> SpoolCopy()
{
    return std::make_unique<CopySpecimen>(&SpoolerFiles::spool);
}

} // namespace kt::test

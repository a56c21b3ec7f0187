// A DC of the real graphics library that records, with a player that only takes note of what it is handed.
#pragma once

#include "common/base/byte_reader.h"
#include "common/interfaces/despool_request.h"
#include "common/jobs/job_files.h"
#include "tests/draw/drawing_device.h"
#include "tests/support/ddi_dc.h"
#include "tests/support/printed_values.h"

namespace kt::test {

/// The sample printer, installed once.
InstalledPrinter& SamplePrinter();

/// Letter at 600 dpi, to be recorded.
DRIVER_DEVMODE RecordedSettings();

struct EmfRecord {
    DWORD type;
    Bytes bytes;

    template <class Record>
    Record As() const
    {
        Bytes padded = bytes;
        padded.resize(bytes.size() + sizeof(Record));
        return ByteReader(padded).Read<Record>();
    }
};

struct PageFile {
    Bytes bytes;

    /// All records, or those of one type.
    std::vector<EmfRecord> Records(DWORD type = 0) const;

    /// The top left corner of what GDI makes of the page.
    std::unique_ptr<host::GdiBitmap> Play(SIZEL corner) const;
};

class RecordingDc : public DdiDc {
public:
    explicit RecordingDc(DRIVER_DEVMODE settings = RecordedSettings(), InstalledPrinter& printer = SamplePrinter());

    /// Empties the spool folder.
    ~RecordingDc();

    render::PDEV& Pdev() const { return *render::PdevOf(Device().Pdev()); }

    /// Records a document of one page.
    PageFile Record(const Drawing& draw);

    JobFiles Files(uint32_t number = 50012) const { return {spoolFolder, number}; }

    /// The names in the spool folder.
    std::vector<std::wstring> Leftovers() const;

    /// The texts of the message boxes since this DC was made.
    std::vector<std::wstring> Messages() const;

    const std::wstring spoolFolder;
    static inline std::vector<DESPOOL_REQUEST> requests;
    static inline BOOL playerResult;

private:
    InstalledPrinter& printer_;
    host::Redirection player_;
};

} // namespace kt::test

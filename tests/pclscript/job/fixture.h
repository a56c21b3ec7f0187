// What the tests of the job stream and the bands share.
#pragma once

#include "host/show/job.h"
#include "tests/support/ddi_dc.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::test {

/// A printer whose data file is useless, so that the graphics library is left to its own defaults.
const InstalledPrinter& BarePrinter();

const InstalledPrinter& SamplePrinter();

/// The sample printer's defaults, on the small paper of SmallRasterSettings.
DRIVER_DEVMODE SampleSettings();

/// One portrait Letter page at 600 dpi, on the vector road.
DRIVER_DEVMODE PlainSettings();

/// The same on the raster road, on a paper that is 544 x 736 pixels when its margins are left out.
DRIVER_DEVMODE SmallRasterSettings();

void MakeTwoSided(DRIVER_DEVMODE& settings, short edge = DMDUP_VERTICAL);
void AskForCopies(DRIVER_DEVMODE& settings, short copies, bool collated);

/// A parsed job, in a form that is easy to compare.
struct Transcript : host::Job {
    explicit Transcript(const Bytes& bytes) : Job(host::ParseJob(bytes)) {}

    /// The commands whose letter is one of `letters`, as in "u1 C p q D". Texts show a dot for a zero, and a block
    /// of image data shows only its mode.
    std::string Only(std::string_view letters) const;
};

/// Prints a document of one page with these marks.
Transcript PrintMarks(const InstalledPrinter& printer, const DRIVER_DEVMODE& settings, std::vector<Mark> marks = {});

/// A file of the installed driver that is gone, or has other contents, for a scope.
class ChangedDriverFile : Pinned {
public:
    ChangedDriverFile(std::wstring_view name, std::optional<std::string> contents);
    ~ChangedDriverFile();

private:
    std::wstring path_;
    std::optional<Bytes> original_;
};

} // namespace kt::test

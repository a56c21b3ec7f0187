// What the tests of the job stream and the bands share.
#pragma once

#include "host/show/page_image.h"
#include "tests/support/ddi_dc.h"

#include <optional>
#include <string>
#include <vector>

namespace kt::test {

/// A printer whose data file is useless, so that the graphics library is left to its own defaults.
const InstalledPrinter& BarePrinter();

/// One portrait Letter page at 600 dpi, on the vector road.
DRIVER_DEVMODE PlainSettings();

/// The same on the raster road, on a paper that is 544 x 736 pixels when its margins are left out.
DRIVER_DEVMODE SmallRasterSettings();

void MakeTwoSided(DRIVER_DEVMODE& settings, short edge = DMDUP_VERTICAL);
void AskForCopies(DRIVER_DEVMODE& settings, short copies, bool collated);

/// A job taken apart for comparing.
struct Transcript {
    explicit Transcript(const Bytes& job);

    /// The commands whose letter is one of `letters`, as in "u1 C p q D". A parameter of one or two bytes is shown
    /// as a number, and a longer one as its characters, with a dot for a zero.
    std::string Only(std::string_view letters) const;

    std::vector<std::string> pjl; ///< Without "@PJL ", with their line ends.
    std::vector<std::string> commands;
    std::vector<Bytes> images; ///< The JBIG data of each raster page.
};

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

// One job for each road through the driver, small enough to be printed hundreds of times.
#pragma once

#include "tests/round_trip/sheets.h"

namespace kt::test {

enum class JobKind { Raster, Vector, FourUp };

inline constexpr JobKind kJobKinds[] = {JobKind::Raster, JobKind::Vector, JobKind::FourUp};

std::string NameOf(JobKind kind);

/// Two pages with a bar and a word, for the sample printer.
class SmallJob {
public:
    explicit SmallJob(JobKind kind);

    /// Leaves the output at the port. Throws `host::Error` when the application is told of a failure.
    void Print() const;

private:
    DRIVER_DEVMODE settings_;
};

/// The names of the files and folders that jobs have left in the driver's spool folder, with a space after each.
std::string LeftJobFiles();

} // namespace kt::test

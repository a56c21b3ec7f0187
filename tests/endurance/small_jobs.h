// One job for each road through the driver, small enough to be printed hundreds of times.
#pragma once

#include "tests/round_trip/sheets.h"

namespace kt::test {

enum class JobKind { Raster, Vector, FourUp, Colour, FourUpToFile, Despooled };

inline constexpr JobKind kJobKinds[] = {JobKind::Raster, JobKind::Vector, JobKind::FourUp};

/// The roads that the kinds above leave out: bands halftoned by the colour library, a recorded job printed into a file,
/// and one that carries its fonts to the outside despool program.
inline constexpr JobKind kOtherJobKinds[] = {JobKind::Colour, JobKind::FourUpToFile, JobKind::Despooled};

std::string NameOf(JobKind kind);

/// Two pages with a bar and a word, for the sample printer.
class SmallJob {
public:
    explicit SmallJob(JobKind kind);

    /// Gives what reached the port, or the file. Throws `host::Error` when the application is told of a failure, or
    /// the despool program gives up.
    PrintedJob Print() const;

private:
    JobKind kind_;
    DRIVER_DEVMODE settings_;
};

/// The names of the files and folders that jobs have left in the driver's spool folder, and of job-information files
/// and print-to-file slots left behind, with a space after each.
std::string LeftJobFiles();

} // namespace kt::test

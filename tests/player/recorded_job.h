// Jobs for the player to read, with pages that GDI has recorded.
#pragma once

#include "common/interfaces/despool_request.h"
#include "common/jobs/job_files.h"
#include "common/jobs/job_index.h"
#include "common/settings/devmode.h"

#include <functional>
#include <initializer_list>

namespace kt::test {

/// One-sided Letter, upright, 300 dpi.
ANSI_DEVMODE LetterPage();
ANSI_DEVMODE NupPage(int pages);
ANSI_DEVMODE BookletPage(BookletBinding binding = BookletBinding::Left);

/// The side of the square that a recorded page is drawn in. The player stretches it to the page's paper.
inline constexpr int kPageUnits = 1000;

using Drawing = std::function<void(HDC)>;

/// The bytes of a metafile whose frame is `kPageUnits` pixels square.
Bytes RecordPage(const Drawing& draw);

/// Each number from 1 to 14 has a colour of its own, which is neither black nor white.
COLORREF ColourOf(int page);

/// A page that resets its clip and floods far beyond its edges with its colour. A tenth of it, at the top left, is
/// black.
Drawing FloodedPage(int page);

Bytes Joined(std::initializer_list<ByteSpan> parts);

/// The files of job 50012, in a working folder of its own.
class JobOnDisk {
public:
    static constexpr uint32_t kNumber = 50012;

    explicit JobOnDisk(std::string printer = "Printer");

    /// Writes the job. Pages are flooded ones, unless `draw` is given.
    void Write(const std::vector<ANSI_DEVMODE>& pages, const Drawing& draw = {}) const;
    void Write(const ANSI_DEVMODE& dm, size_t pages) const { Write(std::vector(pages, dm)); }

    DESPOOL_REQUEST Request(DespoolFlags more = {}) const;

    /// Whether none of the job's files is left.
    bool IsGone() const;

    const std::string printer;
    const std::wstring workingFolder;
    const std::wstring spoolFolder = SpoolFolderIn(workingFolder);
    const JobFiles files{spoolFolder, kNumber};
};

} // namespace kt::test

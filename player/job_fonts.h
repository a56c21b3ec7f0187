// The TrueType fonts that travel with a recorded job.
#pragma once

#include "common/jobs/job_files.h"
#include "common/system/handles.h"

namespace kt::player {

/// While it lives, this process can draw with the job's fonts. When it goes, so do their files.
class JobFonts : Pinned {
public:
    /// A font that cannot be installed is passed over, and GDI finds the nearest.
    explicit JobFonts(JobFiles files);
    ~JobFonts();

private:
    JobFiles files_;
    Library gdi_;
    std::vector<HANDLE> installed_;
};

} // namespace kt::player

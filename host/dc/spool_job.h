// A job in the spooler, and its way to the port.
#pragma once

#include "common/system/handles.h"
#include "host/system/unix.h"

#include <string>

namespace kt::host {

/// Wine's spooler knows no owner of a job. From now on, hosted modules are told that it is the user.
void RedirectJobQueries();

/// Wine's spooler writes every job over its file, the empty and the aborted ones too. The empty job of a recorded
/// document would thus wipe out the sheets that were just printed for it. So each job goes to a file of its own, and
/// is delivered from there.
class SpoolJob : Pinned {
public:
    /// With an empty `outputFile` the job is for the printer's port. Throws `Error`.
    SpoolJob(HANDLE printer, std::wstring title, const std::wstring& outputFile);

    /// Drops a job that was not finished.
    ~SpoolJob();

    DWORD Id() const { return id_; }

    /// Replaces the output file, or adds the job to the file of the port. Throws `Error`.
    void Finish();

private:
    HANDLE printer_;
    TemporaryFile spooled_;
    std::wstring destination_;
    bool toPort_;
    DWORD id_ = 0;
    bool open_ = false;
};

} // namespace kt::host

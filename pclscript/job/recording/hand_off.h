// Giving a finished job to a player: to the library in this process, or to the program if the model asks for that.
#pragma once

#include "common/jobs/job_files.h"
#include "pclscript/render/pdev.h"

namespace kt::render {

enum class HandOff {
    Done,         ///< The job is printed, or the program has been started.
    PlayerFailed, ///< The player has told the user, and has cleared the job away.
    NoPlayer,     ///< The job is still ours. The last error says why.
};

/// Hands over the job with the document's number. `toFile` says that it has booked an output file slot.
HandOff HandOffJob(const PDEV& pdev, const std::wstring& workingFolder, bool toFile);

/// Copies the spool file and the shadow file that the local spooler keeps for a job.
bool CopySpoolerJobFiles(DWORD jobId, const JobFiles& copies);

} // namespace kt::render

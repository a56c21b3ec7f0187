#include "player/readers/spool_job_reader.h"

#include "player/readers/index_readers.h"
#include "player/readers/spooler_copy_reader.h"

namespace kt::player {

std::unique_ptr<CSpoolJobReader> CreateSpoolJobReader(SystemKind system, const DESPOOL_REQUEST& request,
                                                      const std::wstring& spoolFolder)
{
    if (system == SystemKind::Unsupported) return nullptr;
    if (system == SystemKind::Windows9x) return std::make_unique<CEmfSpoolReader9x>(request, spoolFolder);

    // On NT 4.0 it is always the spooler that has recorded the job, whatever the request says.
    JobFiles files(spoolFolder, request.jobNumber);
    if (system != SystemKind::Nt4 && Has(request.flags, DespoolFlags::DriverFormat))
        return std::make_unique<CDriverSpoolReader>(std::move(files));
    return std::make_unique<CEmfSpoolReader>(system, std::move(files));
}

} // namespace kt::player

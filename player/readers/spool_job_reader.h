// One view of a recorded job, whichever files it was recorded in.
#pragma once

#include "common/interfaces/despool_request.h"
#include "common/system/handles.h"
#include "player/page_settings.h"
#include "player/windows_version.h"

#include <string>
#include <vector>

namespace kt::player {

struct RecordedJob {
    std::string printer;
    std::string document;
    std::string owner;              ///< Empty where the files do not name one.
    std::vector<PageDevmode> pages; ///< One for each page.
};

/// A reader deletes the job's files when it goes, whether or not they could be read.
class CSpoolJobReader : Pinned {
public:
    virtual ~CSpoolJobReader() = default;

    /// A job of at least one page. Nothing when its files are missing or damaged.
    virtual std::optional<RecordedJob> Open() = 0;

    /// `page` counts from 1, and must be one of the opened job's. Empty when its metafile cannot be read.
    virtual OwnedMetafile GetPageEmf(uint32_t page) = 0;
};

/// Touches no file. Empty on a system whose jobs cannot be read.
std::unique_ptr<CSpoolJobReader> CreateSpoolJobReader(SystemKind system, const DESPOOL_REQUEST& request,
                                                      const std::wstring& spoolFolder);

} // namespace kt::player

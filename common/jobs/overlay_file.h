// An overlay is one recorded page, kept in the user's working folder under the name that the user gave it.
#pragma once

#include "common/base/bytes.h"
#include "common/system/handles.h"

#include <optional>
#include <string>

namespace kt {

inline constexpr wchar_t kOverlayExtension[] = L".POL";

/// A new one is a valid header without a page.
struct OVERLAY_FILE_HEADER {
    uint32_t magic = FourCc("QZTD");
    uint32_t headerSize = 288; ///< Where the metafile begins.
    uint32_t version = 2;
    uint32_t pageCount = 1;
    uint32_t osVersion = 0; ///< Of the system that made the file.
    int16_t paperSize = 0;
    int16_t paperWidth = 0; ///< 0.1 mm
    int16_t paperLength = 0;
    int16_t orientation = 0;
    uint8_t reserved[256]{};
    uint32_t metafileSize = 0;
};
static_assert(sizeof(OVERLAY_FILE_HEADER) == 288 && offsetof(OVERLAY_FILE_HEADER, metafileSize) == 284);

struct Overlay {
    OVERLAY_FILE_HEADER header;
    OwnedMetafile page;
};

bool IsOverlayFileHeader(const OVERLAY_FILE_HEADER& header);

/// Whether the name can only mean a file of the working folder. Names come from DEVMODEs and imported presets.
bool IsOverlayName(std::wstring_view name);

/// Empty, which opens nothing, for a name that is not an overlay's.
std::wstring OverlayPath(std::wstring_view workingFolder, std::wstring_view name);

/// Nothing when the file is missing, is no overlay or is damaged.
std::optional<Overlay> ReadOverlayFile(const std::wstring& path);

/// Fills in the metafile's size and makes the folder if need be. A failure leaves an older file as it was.
bool WriteOverlayFile(const std::wstring& path, OVERLAY_FILE_HEADER header, HENHMETAFILE page);

} // namespace kt

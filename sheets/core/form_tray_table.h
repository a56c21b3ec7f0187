// Which paper and media type the administrator says are loaded in each tray. The table is kept as printer data.
#pragma once

#include "sheets/core/installed_options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kt::sheets {

struct FORM_TRAY_RECORD {
    uint32_t kind = 0; ///< set by the table
    int16_t source = 0;
    int16_t paper = 0; ///< 0 when not set
    int16_t media = 0; ///< 0 when not set
    uint8_t reserved[6] = {};
};
static_assert(sizeof(FORM_TRAY_RECORD) == 16);

/// Empty until `Load`; changes stay in memory until `Save`.
class CFormTrayTable {
public:
    explicit CFormTrayTable(HANDLE printer) : printer_(printer) {}

    /// False when the printer has no table. Runs `ValidateCustomPapers`.
    bool Load();
    /// An empty table is not written, and gives false.
    bool Save() const;

    std::span<const FORM_TRAY_RECORD> Records() const { return records_; }
    /// The record may be changed in place.
    FORM_TRAY_RECORD* FindByTray(int16_t source);
    /// Replaces the record of that source, or appends one.
    void SetRecord(const FORM_TRAY_RECORD& record);

    /// Unsets the user papers that the user's file no longer holds. True when a record changed.
    bool ValidateCustomPapers();
    void RemoveUninstalledTrays(const CInstalledOptions& options);

private:
    HANDLE printer_;
    std::vector<FORM_TRAY_RECORD> records_;
};

} // namespace kt::sheets

// The user's list of named watermarks, kept in a file of the working folder.
#pragma once

#include "common/base/bytes.h"
#include "common/model/model_data.h"
#include "common/settings/watermark.h"

#include <optional>
#include <string>

namespace kt::sheets {

/// What the render mode cannot print.
struct WatermarkRestrictions {
    WatermarkStyle styles{};
    bool frames = false;

    WATERMARK_RECORD AppliedTo(WATERMARK_RECORD record) const;
};

/// With its type and size set and its texts terminated, as a file or a DEVMODE holds it.
WATERMARK_RECORD Sealed(WATERMARK_RECORD record);

/// Compares what the editor lets the user choose.
bool RecordsEqual(const WATERMARK_RECORD& a, const WATERMARK_RECORD& b);

/// The records that are whole and of the known type. Nothing when the bytes are no watermark list.
std::optional<std::vector<WATERMARK_RECORD>> ParseWatermarkList(ByteSpan file);

class CWatermarkList {
public:
    /// Loads the list. A user who has none yet starts with the one beside the model library, if there is one.
    explicit CWatermarkList(const MODEL_BINDING& binding);

    const std::vector<WATERMARK_RECORD>& Records() const { return records_; }

    /// In any letter case.
    std::optional<size_t> FindRecordByName(std::string_view name) const;
    /// Whether the entry of that name is this very watermark.
    bool FindRecordInList(const WATERMARK_RECORD& record) const;

    // Each change is saved at once. When that fails the answer is false, and the list is what the file holds.
    bool AppendRecord(const WATERMARK_RECORD& record);
    bool ReplaceRecord(size_t index, const WATERMARK_RECORD& record);
    bool DeleteRecordAt(size_t index);

private:
    void LoadWatermarkList();
    bool SaveWatermarkList();
    /// Copies a file that is no watermark list beside it before the list is saved over it.
    bool KeepForeignFile();

    std::wstring path_;
    std::wstring shippedPath_;
    std::vector<WATERMARK_RECORD> records_;
    bool loaded_ = false;  ///< A file that could not be read is never saved over.
    bool foreign_ = false; ///< The file is no watermark list. The list starts empty, and the file is kept aside.
};

} // namespace kt::sheets

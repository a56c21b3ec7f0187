// The papers that the user has defined. They live in the per-user folder and serve every printer of the model.
#pragma once

#include "common/model/model_data.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kt::sheets {

/// In 0.1 mm.
using PaperSize = PAPER_EXTENT;

#pragma pack(push, 2)
/// One row of the file. Each side is kept in both units, so that what the user typed never drifts.
struct USER_PAPER {
    char name[32];
    int16_t id;
    int32_t metric;      ///< non-zero when the size was typed in millimetres
    uint16_t widthMm;    ///< 0.1 mm
    uint16_t widthInch;  ///< 0.01 in
    uint16_t lengthMm;   ///< 0.1 mm
    uint16_t lengthInch; ///< 0.01 in

    PaperSize Size() const { return {static_cast<int16_t>(widthMm), static_cast<int16_t>(lengthMm)}; }
};
#pragma pack(pop)
static_assert(sizeof(USER_PAPER) == 46);

/// The user's papers in memory. Nothing is read or written unless asked for.
class CUserPaperList {
public:
    CUserPaperList() = default;
    /// The list of this model's per-user folder, loaded.
    explicit CUserPaperList(const MODEL_BINDING& binding);

    /// An empty folder leaves the list without a file.
    void SetFolder(std::wstring_view folder);
    void SetFolderFromModel(const MODEL_BINDING& binding);

    /// False, with an empty list, when there is no file or none of ours. A file cut short gives its whole rows.
    bool Load();
    /// Replaces the file in one step. Refuses when the last `Load` met a file that it could not read or understand.
    bool Save() const;
    /// False when the last `Load` met a file that it could not read or understand. The list then tells nothing of
    /// which papers the user has.
    bool IsReadable() const { return !unreadable_; }

    /// Rows and row pointers stay valid until the list is next changed.
    std::span<const USER_PAPER> Papers() const { return papers_; }
    size_t GetCount() const { return papers_.size(); }
    USER_PAPER* GetAt(size_t index);
    const USER_PAPER* FindById(int16_t id) const;
    /// Ignores the case of ASCII letters, and whatever of `name` would not fit a row.
    const USER_PAPER* FindByName(std::wstring_view name) const;
    std::optional<PaperSize> GetSize(int16_t id) const;

    /// Appends a copy of `paper` under a new id. False when no id is left.
    bool Add(const USER_PAPER& paper);
    bool RemoveAt(size_t index);

private:
    bool Parse(ByteSpan file);
    std::optional<int16_t> NewId();

    std::wstring path_;
    std::vector<USER_PAPER> papers_;
    uint16_t nextId_ = 0;
    bool unreadable_ = false;
};

} // namespace kt::sheets

// Where the files of a recorded job lie. The graphics library writes them; the player reads and deletes them.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

/// A recorded job's number is its spooler job id plus this, and higher still while that number is taken.
inline constexpr uint32_t kJobNumberBase = 50000;

/// One row of a job's font table.
struct JOB_FONT_RECORD {
    uint32_t fontId;
    wchar_t faceName[36]; ///< The name under which the job's pages use the font.
};
static_assert(sizeof(JOB_FONT_RECORD) == 76);

/// The folder of all recorded jobs, inside the user's working folder. It has no closing backslash.
std::wstring SpoolFolderIn(std::wstring_view workingFolder);

/// A path that would be too long is empty, and so opens nothing.
class JobFiles {
public:
    JobFiles() = default;
    JobFiles(std::wstring spoolFolder, uint32_t jobNumber);

    std::wstring IndexPath() const;
    std::wstring FontTablePath() const;

    /// The job's own folder, which holds its pages and fonts.
    std::wstring Folder() const;

    /// Pages count from 1.
    std::wstring PagePath(uint32_t page) const;
    std::wstring FontPath(uint32_t fontId) const;

    /// Copies of the spooler's two files, which stand in for all of the above before Windows 2000.
    std::wstring SpoolCopyPath() const;
    std::wstring ShadowCopyPath() const;

    /// The whole rows of the font table; none when the job has no table.
    std::vector<JOB_FONT_RECORD> ReadFontTable() const;

    /// Deletes the font table and the fonts that it lists.
    void DeleteFonts() const;

    /// Deletes the job's folder with all in it, its font table and its index. None of them may be open.
    void Delete() const;

private:
    std::wstring Named(std::wstring_view pattern) const;

    std::wstring spoolFolder_;
    uint32_t jobNumber_ = 0;
};

} // namespace kt

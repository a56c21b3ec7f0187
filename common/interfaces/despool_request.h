// How the graphics library hands a recorded job to a player: in a call of KTPLAYER.DLL, or in a file that
// KTPLAYER.EXE picks up. Either way the job's files belong to the player from then on.
#pragma once

#include "common/base/flags.h"
#include "platform/win32.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kt {

struct MODEL_BINDING;

inline constexpr wchar_t kPlayerLibrary[] = L"KTPLAYER.DLL";
inline constexpr wchar_t kPlayerProgram[] = L"KTPLAYER.EXE";
inline constexpr char kPrintEmfExport[] = "QZTPrintEMF";

enum class DespoolFlags : uint32_t {
    Always = 1 << 0,
    DriverFormat = 1 << 1,      ///< The job is an index with page files, where the system allows that.
    AskOverlayReplace = 1 << 2, ///< An overlay file that exists is not replaced without a question.
    ToFile = 1 << 4,            ///< The job has booked one of the `OutputFileSlots`.
    NamesInFile = 1 << 5,       ///< Windows 9x: the spooler no longer knows the job.
};
KT_FLAGS(DespoolFlags);

struct DESPOOL_REQUEST {
    uint32_t jobNumber;
    DespoolFlags flags;
    char directory[MAX_PATH]; ///< The user's working folder. When it is empty the player finds that folder itself.
};
static_assert(sizeof(DESPOOL_REQUEST) == 268 && offsetof(DESPOOL_REQUEST, directory) == 8);

/// Prints the whole job before it returns. After FALSE the user has been told why, or has chosen to stop.
using PrintEmfFunction = BOOL WINAPI(const DESPOOL_REQUEST* request, const MODEL_BINDING* binding);

/// The contents of a .QPI file: what the despool program must know beside the job number on its command line.
struct JOB_INFO_FILE {
    uint32_t version = 1;
    DespoolFlags flags{};
    char directory[MAX_PATH]{};
    char dataFile[MAX_PATH]{}; ///< The full path of the driver data file.
};
static_assert(sizeof(JOB_INFO_FILE) == 528);

/// In the temporary folder; from Vista on in its "Low" part, where sandboxed applications may write. Empty without one.
std::wstring JobInfoPath(uint32_t jobNumber);

/// Makes the folder if need be. A failure leaves no file.
bool WriteJobInfoFile(uint32_t jobNumber, const JOB_INFO_FILE& info);

/// Reads the file and deletes it. Nothing when it is missing or damaged.
std::optional<JOB_INFO_FILE> TakeJobInfoFile(uint32_t jobNumber);

} // namespace kt

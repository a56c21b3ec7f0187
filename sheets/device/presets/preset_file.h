// The bytes of a preset file: named copies of the settings, for one printer model.
#pragma once

#include "common/model/model_data.h"
#include "common/settings/devmode.h"
#include "common/system/os_version.h"

#include <string>
#include <vector>

namespace kt::sheets {

/// What the user knows a preset by. Texts are ANSI, and names are compared in any letter case.
struct PRESET_ENTRY {
    std::string name;
    std::string comment{};
    /// Applying the preset leaves the paper and its orientation alone.
    bool keepPaper = false;
};

struct Preset {
    PRESET_ENTRY entry;
    ANSI_DEVMODE settings;
};

enum class PresetError {
    None = 0,
    NotPresets = 1,
    BadHeaderSize = 2,
    OtherModel = 3,
    UnknownVersion = 4,
    BadDevmode = 5, ///< A preset was skipped.
    CannotOpen = 6,
    Damaged = 8, ///< Or a preset that was asked for is not there.
    CannotWrite = 9,
    BadOldRecord = 10,
};

/// The class of this driver's files on whichever Windows it runs.
inline constexpr OsClass kOwnWriterClass = OsClass::Windows2000;

struct PresetFile {
    std::vector<Preset> presets{};
    OsClass writer = kOwnWriterClass;
    bool oldFormat = false;
    /// The last fault that was met. The presets in front of it are listed all the same.
    PresetError error = PresetError::None;
    /// False when part of the file was not understood, so that writing it anew could lose presets.
    bool complete = true;
};

/// Reads both formats, whatever the bytes are. The file of a model that is not this one or its sister is refused.
PresetFile ParsePresetFile(const MODEL_BINDING& binding, ByteSpan bytes);

/// Writes the current format, and never a password.
Bytes SerializePresetFile(const MODEL_BINDING& binding, const PresetFile& file);

} // namespace kt::sheets

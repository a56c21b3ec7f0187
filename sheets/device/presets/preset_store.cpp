/*
 * Keeps presets in a single file, which is read whole for each request and written whole after
 * each change, so no list is held between calls. Changes to the existing list go through
 * LoadForChange, which refuses a file that was only partly understood, and end in Save. Stored
 * settings are ANSI; they are adapted to this driver when one is read out or when the file is
 * adopted. The reason for a failure is left in failure_.
 */
#include "sheets/device/presets/preset_store.h"

#include "common/base/strings.h"
#include "common/settings/devmode_copy.h"
#include "common/system/files.h"
#include "sheets/core/revision/validate.h"
#include "sheets/device/presets/preset_fields.h"

namespace kt::sheets {
namespace {

std::vector<Preset>::iterator Find(std::vector<Preset>& presets, std::string_view name)
{
    // Takes the first match, or the end, which callers have to check for before they use the
    // result.
    return std::ranges::find_if(presets,
                                [=](const Preset& preset) { return EqualsIgnoringCase(preset.entry.name, name); });
}

} // namespace

PresetFile CPresetStore::Load()
{
    const auto bytes = ReadWholeFile(path_);
    if (!bytes) {
        failure_ = {PresetError::CannotOpen, GetLastError()};
        // A missing file counts as complete, so the first preset added creates it. After another
        // error, such as denied access, there may be presets that could not be read, and
        // LoadForChange must refuse to write over them.
        const bool missing = failure_.systemCode == ERROR_FILE_NOT_FOUND || failure_.systemCode == ERROR_PATH_NOT_FOUND;
        return {.error = failure_.kind, .complete = missing};
    }
    PresetFile file = ParsePresetFile(binding_, *bytes);
    // The parser finds no header in an empty file, but there is nothing in it to lose, so it may
    // be written.
    file.complete |= bytes->empty();
    failure_ = {file.error};
    return file;
}

std::optional<PresetFile> CPresetStore::LoadForChange()
{
    PresetFile file = Load();
    if (!file.complete) return std::nullopt;
    // For a missing file Load has noted CannotOpen, which must not pass for the outcome of a
    // change that succeeds.
    failure_ = {};
    AdoptAsOwn(file);
    return file;
}

bool CPresetStore::Save(const PresetFile& file)
{
    MakeWritable(path_);
    // Success does not touch failure_, so a fault noted while reading still stands after the
    // conversion in GetPresetList.
    if (ReplaceWholeFile(path_, SerializePresetFile(binding_, file))) return true;
    failure_ = {PresetError::CannotWrite, GetLastError()};
    return false;
}

void CPresetStore::Adapt(Preset& preset, OsClass writer) const
{
    DRIVER_DEVMODE settings = ConvertDevmodeAToW(preset.settings);
    // Comes before the adapting, since texts from a file need not end within their fields.
    TerminateTexts(settings);
    AdaptPresetDevmode(settings, writer, printer_);
    preset.settings = ConvertDevmodeWToA(settings);
}

/// Once the file is marked as this driver's, nothing tells any more that its presets need adapting.
void CPresetStore::AdoptAsOwn(PresetFile& file) const
{
    if (file.writer == kOwnWriterClass) return;
    for (Preset& preset : file.presets)
        Adapt(preset, file.writer);
    file.writer = kOwnWriterClass;
}

std::vector<PRESET_ENTRY> CPresetStore::GetPresetList()
{
    // An old file is rewritten here without adapting its presets. It keeps its writer, so that
    // ReadPreset and LoadForChange can still adapt them.
    const PresetFile file = Load();
    // A file that cannot be converted, such as one on a CD, serves as it is.
    if (file.oldFormat && file.complete && !Save(file)) failure_ = {file.error};

    std::vector<PRESET_ENTRY> entries;
    for (const Preset& preset : file.presets)
        entries.push_back(preset.entry);
    return entries;
}

std::optional<PRESET_ENTRY> CPresetStore::FindPreset(std::string_view name)
{
    for (const PRESET_ENTRY& entry : GetPresetList()) {
        if (EqualsIgnoringCase(entry.name, name)) return entry;
    }
    return std::nullopt;
}

std::optional<Preset> CPresetStore::ReadPreset(CPresetStore& source, std::string_view name)
{
    PresetFile file = source.Load();
    const auto preset = Find(file.presets, name);
    if (preset == file.presets.end()) {
        // A file without faults that lacks the name gives Damaged; otherwise the failure of the
        // source is taken over, with its system code.
        failure_ = file.error == PresetError::None ? PresetFailure{PresetError::Damaged} : source.failure_;
        return std::nullopt;
    }
    failure_ = {};
    // Done even for this driver's own files, because the printer's installed options matter
    // whoever wrote them. It is the printer of this store that counts, not that of the source.
    Adapt(*preset, file.writer);
    return *preset;
}

bool CPresetStore::ApplyPreset(DRIVER_DEVMODE& target, std::string_view name)
{
    const auto preset = ReadPreset(*this, name);
    // Without a preset the target stays untouched.
    if (preset) CopyPresetFields(ConvertDevmodeAToW(preset->settings), target, preset->entry.keepPaper);
    return preset.has_value();
}

bool CPresetStore::Add(const Preset& preset, PresetPlace place)
{
    auto file = LoadForChange();
    if (!file) return false;
    std::vector<Preset>& presets = file->presets;
    auto position = Find(presets, preset.entry.name);
    // Erasing yields the place of the next preset, so a replacement lands where the old one was:
    // with A, B, C a new B goes in before C. A new name goes to the end, unless the first place is
    // asked for.
    if (position != presets.end()) position = presets.erase(position);
    presets.insert(place == PresetPlace::First ? presets.begin() : position, preset);
    return Save(*file);
}

bool CPresetStore::AddPreset(const DRIVER_DEVMODE& settings, const PRESET_ENTRY& entry, PresetPlace place)
{
    return Add({entry, ConvertDevmodeWToA(settings)}, place);
}

bool CPresetStore::CopyPresetFrom(CPresetStore& source, std::string_view name,
                                  const std::optional<PRESET_ENTRY>& replacement, PresetPlace place)
{
    auto preset = ReadPreset(source, name);
    if (!preset) return false;
    if (replacement) {
        preset->entry = *replacement;
        // The settings carry the name too, and it has to match the entry.
        SetField(preset->settings.pdPresetName, replacement->name);
    }
    return Add(*preset, place);
}

bool CPresetStore::ReplaceAllFrom(CPresetStore& source, std::string_view name)
{
    const auto preset = ReadPreset(source, name);
    // The old contents are not loaded, so even a file that cannot be understood is replaced. The
    // default writer fits, as ReadPreset has adapted the preset.
    return preset && Save({.presets = {*preset}});
}

bool CPresetStore::DeletePreset(std::string_view name)
{
    auto file = LoadForChange();
    if (!file) return false;
    // A name that is not there is no failure; the file is written all the same.
    if (const auto preset = Find(file->presets, name); preset != file->presets.end()) file->presets.erase(preset);
    return Save(*file);
}

void CPresetStore::MigratePresetFile()
{
    PresetFile file = Load();
    if (!file.complete || (file.writer == kOwnWriterClass && !file.oldFormat)) return;
    // Adapting has to precede the writing, which stores the new writer class along with the
    // presets.
    AdoptAsOwn(file);
    Save(file);
}

} // namespace kt::sheets

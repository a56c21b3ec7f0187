// Preset files for the tests of the store and of the page.
#pragma once

#include "common/base/strings.h"
#include "common/system/files.h"
#include "sheets/device/presets/preset_store.h"
#include "tests/support/printed_values.h"

namespace kt::test {

using Names = std::vector<std::string>;

/// A store whose file does not exist at first, and is removed in the end.
struct ScratchStore : sheets::CPresetStore, Pinned {
    ScratchStore(const MODEL_BINDING& binding, const std::wstring& path = L"C:\\presets.dat")
        : CPresetStore(binding, path)
    {
        CreateFolders(FolderOf(path));
    }
    ~ScratchStore() { DeleteFileW(Path().c_str()); }

    Bytes Contents() const { return ReadWholeFile(Path()).value(); }
    void Overwrite(ByteSpan contents) const { ReplaceWholeFile(Path(), contents); }

    /// Saves the settings under their name, as the page does.
    bool Put(const char* name, DRIVER_DEVMODE settings, bool keepPaper = false)
    {
        SetField(settings.pdPresetName, name);
        return AddPreset(settings, {name, std::string("About ") + name, keepPaper});
    }

    Names List()
    {
        Names names;
        for (const sheets::PRESET_ENTRY& entry : GetPresetList())
            names.push_back(entry.name);
        return names;
    }

    /// The settings that the preset carries, and zeros for the rest.
    DRIVER_DEVMODE Settings(const char* name)
    {
        DRIVER_DEVMODE settings = BlankDevmode();
        ApplyPreset(settings, name);
        return settings;
    }
};

inline DRIVER_DEVMODE WithCopies(short copies, DRIVER_DEVMODE settings = BlankDevmode())
{
    settings.pdSignature = kDevmodeSignature;
    settings.dmCopies = copies;
    return settings;
}

} // namespace kt::test

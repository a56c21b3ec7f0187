/*
 * Runs the dialogs around moving presets between the user's own file and a file picked by the
 * user. Both ways begin with AskForFile, which turns the picked path into a second CPresetStore or
 * ends the action. Import then takes the listed presets one by one, while Export asks about what
 * it would overwrite and makes one preset the target's whole content. Failures are taken from the
 * store whose method was called and shown by ShowPresetError.
 */
#include "sheets/device/presets/preset_transfer.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "common/system/user_folder.h"
#include "sheets/device/presets/name_dialog.h"

#include <commdlg.h>

namespace kt::sheets {
namespace {

constexpr wchar_t kAnyName[] = L"*";
/// Windows adds the period.
constexpr wchar_t kDefaultExtension[] = L"DAT";

/// The filter's text has line breaks where Windows wants terminators.
std::wstring FileFilter()
{
    // The added break becomes one terminator and c_str() supplies another behind it, so the list
    // ends in the two that Windows looks for.
    std::wstring filter = LoadText(IDS_PRESET_FILE_FILTER) + L'\n';
    std::ranges::replace(filter, L'\n', L'\0');
    return filter;
}

} // namespace

struct PresetTransfer::FileQuestion {
    BOOL(WINAPI* show)(OPENFILENAMEW*);
    DWORD flags;
    UINT captionId;
    UINT ownFileMessageId;
};

std::optional<CPresetStore> PresetTransfer::AskForFile(const FileQuestion& question, const std::wstring& proposedName)
{
    // Only the first use gets here with an empty folder; the own file's folder stands in when the
    // documents folder is not found.
    if (folder_.empty()) folder_ = GetMyDocumentsPath();
    if (folder_.empty()) folder_ = FolderOf(store_.Path());
    const std::wstring filter = FileFilter();
    const std::wstring title = LoadText(question.captionId);
    wchar_t path[MAX_PATH];
    SetField(path, proposedName + LoadText(IDS_PRESET_FILE_EXTENSION));

    // The current folder is the application's.
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = page_.Handle(),
                         .lpstrFilter = filter.c_str(),
                         .nFilterIndex = 1,
                         .lpstrFile = path,
                         .nMaxFile = std::size(path),
                         .lpstrInitialDir = folder_.c_str(),
                         .lpstrTitle = title.c_str(),
                         .Flags = question.flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                         .lpstrDefExt = kDefaultExtension,
                         .FlagsEx = OFN_EX_NOPLACESBAR};
    if (!question.show(&dialog)) return std::nullopt;
    // Kept before the check for the own file, so that the next dialog opens here even when this
    // choice is refused.
    folder_ = FolderOf(path);

    if (IsSameFile(path, store_.Path())) {
        page_.ShowMessage(question.ownFileMessageId, question.captionId, MB_ICONERROR);
        return std::nullopt;
    }
    // No printer is given, so this store does not adapt presets to installed options.
    return CPresetStore(page_.GetSheetContext().binding, path);
}

bool PresetTransfer::ConfirmReplacing(UINT questionId, const std::wstring& name, UINT captionId) const
{
    return page_.Confirm(Format(LoadText(questionId), name), captionId, MB_ICONWARNING);
}

void PresetTransfer::ShowPresetError(const PresetFailure& failure, UINT captionId) const
{
    if (failure.kind == PresetError::None) return;
    // Without a code, or when Windows has no text for it, the general message is shown.
    const std::wstring reason = failure.systemCode ? SystemErrorText(failure.systemCode) : L"";
    page_.ShowMessage(reason.empty() ? LoadText(IDS_PRESET_FILE_UNUSABLE) : reason, captionId, MB_ICONERROR);
}

void PresetTransfer::ImportPreset(CPresetStore& source, const PRESET_ENTRY& entry)
{
    std::optional<PRESET_ENTRY> renamed;
    // Another driver's file, or a hand-made one, may hold a name that the user could not give here.
    const bool mustRename = IsReservedPresetName(page_, ToWide(entry.name));
    // A reserved name goes straight to the name dialog. A name already in use goes there only when
    // the user declines to replace that preset.
    if (mustRename || (store_.FindPreset(entry.name) &&
                       !ConfirmReplacing(IDS_PRESET_ASK_REPLACE, ToWide(entry.name), IDS_PRESET_IMPORT_CAPTION))) {
        renamed = CPresetNameDialog(page_, store_, entry, false).Ask();
        // Cancelling skips this preset alone; Import goes on with the next one.
        if (!renamed) return;
    }
    if (!store_.CopyPresetFrom(source, entry.name, renamed))
        ShowPresetError(store_.Failure(), IDS_PRESET_IMPORT_CAPTION);
}

void PresetTransfer::Import()
{
    auto source = AskForFile(
        {GetOpenFileNameW, OFN_FILEMUSTEXIST, IDS_PRESET_IMPORT_CAPTION, IDS_PRESET_IMPORT_OWN_FILE}, kAnyName);
    if (!source) return;
    const std::vector<PRESET_ENTRY> entries = source->GetPresetList();
    // Copied at once, since ImportPreset uses the same store again and Failure() tells only of the
    // last call. It is shown after the presets that could be read have been offered.
    const PresetFailure listing = source->Failure();
    for (const PRESET_ENTRY& entry : entries)
        ImportPreset(*source, entry);
    ShowPresetError(listing, IDS_PRESET_IMPORT_CAPTION);
}

void PresetTransfer::Export(const std::wstring& name)
{
    constexpr UINT kCaption = IDS_PRESET_EXPORT_CAPTION;
    auto target = AskForFile({GetSaveFileNameW, OFN_NOREADONLYRETURN, kCaption, IDS_PRESET_EXPORT_OWN_FILE},
                             HasInvalidNameChars(name) ? kAnyName : name);
    if (!target) return;

    // The flags lack OFN_OVERWRITEPROMPT, so the questions about existing content are asked here,
    // and at most one of them.
    if (target->FindPreset(ToAnsi(name))) {
        if (!ConfirmReplacing(IDS_PRESET_ASK_REPLACE, name, kCaption)) return;
    } else if (FileExists(target->Path())) {
        if (!ConfirmReplacing(IDS_PRESET_ASK_REPLACE_FILE, FileNameOf(target->Path()), kCaption)) return;
    }
    if (!target->ReplaceAllFrom(store_, ToAnsi(name))) ShowPresetError(target->Failure(), kCaption);
}

} // namespace kt::sheets

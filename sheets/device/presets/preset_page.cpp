/*
 * Runs a property page on which the user tries out whole sets of settings. On activation a revised
 * copy of the working settings goes into shown_, and choosing, saving and deleting entries work on
 * that copy. OnKillActive revises it once more and writes it to dm_, from where the rest of the
 * sheet goes on. The name in shown_.pdPresetName ties the copy to an entry, and RefreshControls
 * rebuilds the list, the comment and the summary from it and the store. Settings that belong to no
 * entry wait in current_, so that the user can return to them.
 */
#include "sheets/device/presets/preset_page.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/system/files.h"
#include "common/system/library.h"
#include "sheets/core/revision/revise.h"
#include "sheets/device/presets/comparison.h"
#include "sheets/device/presets/name_dialog.h"
#include "sheets/device/presets/preset_fields.h"
#include "sheets/device/presets/summary.h"

namespace kt::sheets {
namespace {

constexpr wchar_t kUsualFileName[] = L"KTPRESET.DAT";
constexpr int kSummaryTabStop = 80;

std::wstring UserPresetPath(const SHEET_CONTEXT& context)
{
    const std::wstring name = QueryFileName(context.binding, ModelFile::Presets);
    return JoinPath(context.szUserDataDir, name.empty() ? kUsualFileName : name);
}

/// A user without presets starts with those that were installed with the driver.
void SeedUserPresets(const MODEL_BINDING& binding, const std::wstring& path)
{
    // The folder has to exist first, since CopyFileW creates none.
    CreateFolders(FolderOf(path));
    const std::wstring installed = JoinPath(FolderOf(ModulePath(binding.module)), FileNameOf(path));
    constexpr BOOL kNeverOverwrite = TRUE;
    // Fails when the user already has a file, so this can run each time the page is created. The
    // result is not needed: if nothing was installed either, the store takes the missing file for
    // an empty list.
    CopyFileW(installed.c_str(), path.c_str(), kNeverOverwrite);
}

/// Such a paper may be gone, or be another, by the time that a preset is applied.
bool HasUserPaper(const DRIVER_DEVMODE& dm)
{
    return (dm.dmFields & kPaperDimensions) || Has(dm.pdCapsA, CapsA::CustomOutputPaper);
}

/// `chosen` with the fields that a revision derives from the others, which are no news to the user.
DRIVER_DEVMODE WithDerivedFields(DRIVER_DEVMODE chosen, const DRIVER_DEVMODE& revised)
{
    // Without this, a difference in these two fields alone could make OnKillActive report an
    // adjustment and drop the preset's name.
    chosen.pdFeature21 = revised.pdFeature21;
    chosen.pdHostCollate = revised.pdHostCollate;
    return chosen;
}

} // namespace

CPresetPage::CPresetPage(SHEET_CONTEXT& context)
    : CPreviewPage(IDD_PRESETS, context), store_(context.binding, UserPresetPath(context), context.pAvailability.get())
{}

void CPresetPage::OnInitDialog()
{
    // Has to come before the store is first read, so that the first list already shows the
    // installed presets.
    SeedUserPresets(context_.binding, store_.Path());
    preview_.Attach(context_, PreviewMode::Page, &shown_);
    summary_.SetTabStops({kSummaryTabStop});

    list_.OnChoose<EntryKind>([this](EntryKind kind) { Apply(kind); });
    OnClick(IDC_PRESET_SAVE, [this] { Save(); });
    OnClick(IDC_PRESET_DELETE, [this] { Delete(); });
    OnClick(IDC_PRESET_EXPORT, [this] { transfer_.Export(SelectedName()); });
    // An import can replace the preset that shown_ is named after, so the name is checked against
    // the new file before the list is drawn.
    OnClick(IDC_PRESET_IMPORT, [this] {
        transfer_.Import();
        DropOutdatedName();
        RefreshControls();
    });
}

CPresetPage::EntryKind CPresetPage::ClassifyPresetSettings(const DRIVER_DEVMODE& dm) const
{
    // A name settles the matter without a look at the file, so Preset is only a claim, which
    // DropOutdatedName and ShowList check. Settings without a name, or with that of the defaults,
    // are compared with the defaults.
    const std::wstring name = ToWide(FieldText(dm.pdPresetName));
    if (!name.empty() && !EqualsIgnoringCase(name, LoadString(IDS_PRESET_DEFAULTS))) return EntryKind::Preset;
    return CompareDevmodes(dm, context_.dmDefaults, context_) ? EntryKind::Defaults : EntryKind::Current;
}

void CPresetPage::DropOutdatedName()
{
    if (ClassifyPresetSettings(shown_) != EntryKind::Preset) return;
    // The preset is applied to a copy of shown_, and the name stays only if that changes nothing.
    // Starting from shown_ keeps what a preset does not carry, such as a paper it leaves alone,
    // from counting as a difference.
    DRIVER_DEVMODE applied = shown_;
    if (!store_.ApplyPreset(applied, FieldText(shown_.pdPresetName)) || !CompareDevmodes(applied, shown_, context_))
        KeepAsCurrent();
}

void CPresetPage::KeepAsCurrent()
{
    // Cleared before the copy is taken, so that choosing the current entry later does not bring
    // the old name back.
    SetField(shown_.pdPresetName, "");
    current_ = shown_;
}

DRIVER_DEVMODE CPresetPage::Revised(const DRIVER_DEVMODE& dm) const
{
    REVISE_CONTEXT revision = context_.ReviseContext();
    revision.keepJobSettings = true;
    DRIVER_DEVMODE revised = dm;
    ReviseDevmodeCore(revision, &dm, revised, ReviseType::Revise);
    return revised;
}

bool CPresetPage::OnSetActive()
{
    shown_ = Revised(dm_);
    // Has to come before the check, which may fill it again through KeepAsCurrent.
    current_.reset();
    DropOutdatedName();
    return CPreviewPage::OnSetActive();
}

bool CPresetPage::OnKillActive()
{
    CPreviewPage::OnKillActive();
    if (ClassifyPresetSettings(shown_) == EntryKind::Defaults && ClassifyPresetSettings(dm_) == EntryKind::Defaults)
        return true;

    DRIVER_DEVMODE revised = Revised(shown_);
    // A difference here means that the revision changed more than the derived fields. The settings
    // are then no longer those of the preset, so they lose its name as well.
    if (!CompareDevmodes(WithDerivedFields(shown_, revised), revised, context_)) {
        ShowMessage(IDS_PRESET_ADJUSTED, IDS_PRESET_CAPTION);
        SetField(revised.pdPresetName, "");
        SetModified();
    }
    // Needs the old dm_, so it has to stay ahead of the assignment below.
    if (revised.pdDeptFlags != dm_.pdDeptFlags || FieldText(revised.pdDeptCode) != FieldText(dm_.pdDeptCode))
        context_.bDeptCodeDone = false;

    // No entry of the list says which printer this is, or what is to be remembered for the user.
    SetField(revised.dmDeviceName, FieldText(dm_.dmDeviceName));
    revised.pdOption936 = dm_.pdOption936;
    dm_ = revised;
    // Comes before the snapshot, which is thus taken of dm_ with the constraints already applied.
    ReapplyConstraints(true);
    // The settings were chosen as a whole, so none of them is to follow another at the next edit.
    context_.pSnapshot->Take(dm_);
    return true;
}

ui::Reply CPresetPage::OnMessage(const ui::Message& message)
{
    if (message.id != WM_SETTINGCHANGE) return CPreviewPage::OnMessage(message);

    // Any program may broadcast this. Taking the working settings anew would undo the entry that the user has chosen.
    RefreshPortInfo(context_);
    CPreviewPage::OnSetActive();
    DisableLockedControls();
    return {};
}

void CPresetPage::RefreshControls()
{
    RefreshPreview();
    // One reading serves both the list and the comment, so that the selected row fits this vector:
    // row 3 is presets.at(2), because row 0 holds the defaults.
    const std::vector<PRESET_ENTRY> presets = store_.GetPresetList();
    const EntryKind kind = ShowList(presets);

    // The presets follow the entry of the defaults.
    Item(IDC_PRESET_COMMENT)
        .SetText(kind == EntryKind::Preset     ? ToWide(presets.at(list_.Selection().value() - 1).comment)
                 : kind == EntryKind::Defaults ? LoadString(IDS_PRESET_DEFAULTS_COMMENT)
                                               : LoadString(IDS_PRESET_CURRENT_COMMENT));
    summary_.Clear();
    for (const std::wstring& line : DescribeDifferences(shown_, context_.dmDefaults, context_))
        summary_.Add(line);

    EnableItems({IDC_PRESET_DELETE, IDC_PRESET_EXPORT}, kind == EntryKind::Preset);
    Item(IDC_PRESET_SAVE).Enable(kind != EntryKind::Defaults);
}

CPresetPage::EntryKind CPresetPage::ShowList(const std::vector<PRESET_ENTRY>& presets)
{
    EntryKind kind = ClassifyPresetSettings(shown_);
    const auto named = std::ranges::find_if(presets, [this](const PRESET_ENTRY& entry) {
        return EqualsIgnoringCase(entry.name, FieldText(shown_.pdPresetName));
    });
    // The settings may name a preset that the file no longer has. They then count as the user's
    // own, and the next step removes the name.
    if (kind == EntryKind::Preset && named == presets.end()) kind = EntryKind::Current;
    // Settings that are already kept are not overwritten. From here on the kind Current implies
    // that current_ is set, so its row exists when it is to be selected.
    if (kind == EntryKind::Current && !current_) KeepAsCurrent();
    if (kind == EntryKind::Defaults) SetField(shown_.pdPresetName, ToAnsi(LoadString(IDS_PRESET_DEFAULTS)));

    // A long list must not jump under the pointer.
    const LRESULT topIndex = list_.Send(LB_GETTOPINDEX);
    list_.Clear();
    list_.Add(LoadString(IDS_PRESET_DEFAULTS), EntryKind::Defaults);
    for (const PRESET_ENTRY& entry : presets)
        list_.Add(ToWide(entry.name), EntryKind::Preset);
    if (current_) list_.Add(LoadString(IDS_PRESET_CURRENT), EntryKind::Current);
    list_.Send(LB_SETTOPINDEX, topIndex);

    // Many rows can be of the kind Preset, so theirs is found by position, one further down for
    // the defaults. The other kinds have one row at most and are found by their data.
    if (kind == EntryKind::Preset)
        list_.Select(1 + (named - presets.begin()));
    else
        list_.SelectData(kind);
    return kind;
}

void CPresetPage::Apply(EntryKind kind)
{
    switch (kind) {
    // ShowList adds this row only while current_ holds a value.
    case EntryKind::Current: shown_ = current_.value(); break;
    case EntryKind::Defaults: shown_ = context_.dmDefaults; break;
    case EntryKind::Preset: ApplySelectedPreset(); break;
    }
    SetModified();
    sheets::ReapplyConstraints(context_, shown_, true);
    RefreshControls();
}

void CPresetPage::ApplySelectedPreset()
{
    // The paper to keep is the document's, not that of the entry which was tried last.
    CopyPaperFields(dm_, shown_);
    // Takes just the two size bits from dm_ and leaves the others: if an earlier entry set both
    // and dm_ has neither, both are cleared.
    shown_.dmFields = (shown_.dmFields & ~kPaperDimensions) | (dm_.dmFields & kPaperDimensions);
    const std::string name = ToAnsi(SelectedName());
    if (store_.ApplyPreset(shown_, name)) SetField(shown_.pdPresetName, name);
}

void CPresetPage::Save()
{
    const std::optional<EntryKind> selected = list_.SelectedData<EntryKind>();
    PRESET_ENTRY proposal{.keepPaper = true};
    if (selected == EntryKind::Preset) {
        proposal.name = ToAnsi(SelectedName());
        // The stored entry also brings the comment and the paper flag. If it is gone from the
        // file, the name alone is proposed.
        proposal = store_.FindPreset(proposal.name).value_or(proposal);
    }
    const bool mustKeepPaper = HasUserPaper(shown_);
    // Can turn the flag on but not off, so a preset that already keeps the paper is proposed that
    // way again.
    proposal.keepPaper |= mustKeepPaper;
    const auto entry = CPresetNameDialog(*this, store_, proposal, !mustKeepPaper).Ask();
    if (!entry) return;

    // The name goes into a copy, so that shown_ keeps its old one when the preset cannot be
    // written.
    DRIVER_DEVMODE named = shown_;
    SetField(named.pdPresetName, entry->name);
    if (store_.AddPreset(named, *entry)) {
        shown_ = named;
        // These settings now have an entry of their own. If another row was selected, current_
        // still holds something to return to.
        if (selected == EntryKind::Current) current_.reset();
    } else {
        ShowMessage(IDS_PRESET_CHANGE_FAILED, IDS_PRESET_CAPTION, MB_ICONERROR);
    }
    RefreshControls();
}

void CPresetPage::Delete()
{
    const std::wstring name = SelectedName();
    if (!Confirm(Format(LoadString(IDS_PRESET_ASK_DELETE), name), IDS_PRESET_CAPTION, MB_ICONWARNING)) return;
    if (store_.DeletePreset(ToAnsi(name)))
        KeepAsCurrent();
    else
        ShowMessage(IDS_PRESET_CHANGE_FAILED, IDS_PRESET_CAPTION, MB_ICONERROR);
    list_.Focus();
    RefreshControls();
}

} // namespace kt::sheets

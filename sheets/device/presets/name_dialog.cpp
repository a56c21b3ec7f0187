/*
 * Runs a modal dialog in which the user edits a proposed preset entry. `entry_` holds the proposal
 * until OnOK has had the name accepted; it is then replaced by what was typed, and Ask returns it.
 * The dialog only looks names up in the store and saves nothing there.
 */
#include "sheets/device/presets/name_dialog.h"

#include "common/base/format.h"

namespace kt::sheets {
namespace {

constexpr int kMaxNameBytes = 31;
constexpr int kMaxCommentBytes = 127;

} // namespace

bool IsReservedPresetName(const CRcbDialog& dialog, std::wstring_view name)
{
    return name.empty() || EqualsIgnoringCase(name, dialog.LoadString(IDS_PRESET_DEFAULTS)) ||
           EqualsIgnoringCase(name, dialog.LoadString(IDS_PRESET_CURRENT));
}

CPresetNameDialog::CPresetNameDialog(ui::Window parent, CPresetStore& store, PRESET_ENTRY proposal,
                                     bool mayChooseKeepPaper)
    : CRcbDialog(IDD_PRESET_NAME, parent), store_(store), entry_(std::move(proposal)),
      mayChooseKeepPaper_(mayChooseKeepPaper)
{}

std::optional<PRESET_ENTRY> CPresetNameDialog::Ask()
{
    return DoModal() == IDOK ? std::optional(entry_) : std::nullopt;
}

void CPresetNameDialog::OnInitDialog()
{
    name_.SetLimit(kMaxNameBytes);
    name_.SetText(ToWide(entry_.name));
    name_.OnChange([this] { UpdateOkButton(); });
    comment_.SetLimit(kMaxCommentBytes);
    comment_.SetText(ToWide(entry_.comment));
    keepPaper_.SetChecked(entry_.keepPaper);
    keepPaper_.Enable(mayChooseKeepPaper_);
    UpdateOkButton();
}

// Runs at the start and on each change of the name, so OK is disabled while the name is blank.
void CPresetNameDialog::UpdateOkButton() const
{
    const std::wstring name = name_.Text();
    Item(IDOK).Enable(!name.empty() && !IsWhitespaceOnly(name));
}

bool CPresetNameDialog::AcceptName(const std::wstring& name)
{
    if (IsReservedPresetName(*this, name)) {
        ShowMessage(IDS_PRESET_NAME_RESERVED, IDS_PRESET_CAPTION);
        return false;
    }
    if (HasInvalidNameChars(name)) {
        ShowMessage(Format(LoadString(IDS_PRESET_NAME_INVALID), LoadString(IDS_INVALID_NAME_CHARS)),
                    IDS_PRESET_CAPTION);
        return false;
    }
    // Comes last, so the question about overwriting is asked only for a name that is otherwise
    // acceptable. The lookup uses the ANSI form, the same form that OnOK puts in the entry.
    return !store_.FindPreset(ToAnsi(name)) ||
           Confirm(Format(LoadString(IDS_PRESET_ASK_OVERWRITE), name), IDS_PRESET_CAPTION, MB_ICONWARNING);
}

void CPresetNameDialog::OnOK()
{
    const std::wstring name = name_.Text();
    // The dialog stays open with the name selected for retyping.
    if (!AcceptName(name)) return name_.FocusAndSelectAll();
    entry_ = {ToAnsi(name), ToAnsi(comment_.Text()), keepPaper_.IsChecked()};
    EndDialog(IDOK);
}

} // namespace kt::sheets

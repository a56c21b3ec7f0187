#include "sheets/device/marks/overlay_form_dialog.h"

#include "common/base/format.h"
#include "common/system/files.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {
namespace {

/// Posted, so that the box comes after the dialog and its preview are on the screen.
constexpr UINT kReportDamage = WM_APP;

constexpr COMBO_ITEM kPageChoices[] = {
    {IDS_OVERLAY_ALL_PAGES, PageChoice::All},
    {IDS_OVERLAY_FIRST_PAGE, PageChoice::FirstOnly},
    {IDS_OVERLAY_ALL_BUT_FIRST, PageChoice::AllButFirst},
    {IDS_OVERLAY_ODD_PAGES, PageChoice::Odd},
    {IDS_OVERLAY_EVEN_PAGES, PageChoice::Even},
};
constexpr COMBO_ITEM kLayers[] = {{IDS_OVERLAY_BEHIND, Layer::Behind}, {IDS_OVERLAY_IN_FRONT, Layer::InFront}};

/// The name of the form in a file; empty unless the file has the extension and the name fits a DEVMODE.
std::wstring FormNameOf(const std::wstring& path)
{
    std::wstring name = FileNameOf(path);
    const size_t dot = name.rfind(L'.');
    if (dot == name.npos || !EqualsIgnoringCase(name.substr(dot), kOverlayExtension)) return {};
    name.resize(dot);
    return ToAnsi(name).size() < sizeof PRIVATE_DEVMODE::pdOverlayFileName ? name : std::wstring();
}

bool IsValidOverlayFile(const std::wstring& path)
{
    OVERLAY_FILE_HEADER header{.magic = 0, .version = 0};
    DWORD read = 0;
    const KernelHandle file = OpenForReading(path);
    return file && ReadFile(file.get(), &header, sizeof header, &read, nullptr) && IsOverlayFileHeader(header);
}

} // namespace

void COverlayFormDialog::SetRememberedMode(OverlayFlags mode)
{
    if (!HasAny(dm_.pdOverlayFlags, kOverlayModes)) dm_.pdOverlayFlags |= mode & kOverlayModes;
}

void COverlayFormDialog::OnInitDialog()
{
    makeName_.SetLimit(sizeof dm_.pdOverlayMakeName - 1);
    FillList();
    FillComboFromIdTable(pages_, kPageChoices);
    FillComboFromIdTable(layer_, kLayers);

    BindText(makeName_, dm_.pdOverlayMakeName);
    // Shows what became of the characters that the ANSI field cannot hold.
    makeName_.OnLeave([this] { makeName_.SetText(ToWide(FieldText(dm_.pdOverlayMakeName))); });
    Bind(pages_, dm_.pdOverlayPages);
    Bind(layer_, dm_.pdOverlaySides);
    mode_.OnChoose([this](OverlayFlags mode) { OnModeChosen(mode); });
    forms_.OnChange([this] { OnListSelChange(); });
    OnClick(IDC_OVERLAY_DELETE, [this] { OnDelete(); });
    ShowChosenForm();
}

void COverlayFormDialog::RefreshControls()
{
    const bool making = IsMaking();
    const bool selected = forms_.Selection().has_value();
    mode_.Select(making ? OverlayFlags::Make : dm_.pdOverlayFlags & kOverlayModes);
    Item(IDC_OVERLAY_DELETE).Enable(selected);
    Item(IDC_OVERLAY_NAME_LABEL).Offer(making);
    makeName_.Offer(making);
    for (const int id : {IDC_OVERLAY_CHOICES, IDC_OVERLAY_PAGES_LABEL, IDC_OVERLAY_PAGES, IDC_OVERLAY_LAYER_LABEL,
                         IDC_OVERLAY_LAYER}) {
        Item(id).Show(!making);
        Item(id).Enable(!making && selected);
    }
    ShowBoundValues();
}

void COverlayFormDialog::OnOK()
{
    if (PrintName().empty()) Clear(dm_.pdOverlayFlags, OverlayFlags::Print);
    const std::wstring name = ToWide(FieldText(dm_.pdOverlayMakeName));
    if (!IsMaking() || (IsOverlayName(name) && !HasInvalidNameChars(name))) return CSettingsDialog::OnOK();

    const UINT complaint = name.empty() ? IDS_OVERLAY_NAME_MISSING : IDS_OVERLAY_NAME_INVALID;
    ShowMessage(Format(LoadString(complaint), LoadString(IDS_INVALID_NAME_CHARS)), IDS_OVERLAY_NAME_CAPTION);
    makeName_.FocusAndSelectAll();
}

bool COverlayFormDialog::PreTranslateMessage(const MSG& message)
{
    if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) keyDown_ = message.message == WM_KEYDOWN;
    return false;
}

ui::Reply COverlayFormDialog::OnMessage(const ui::Message& message)
{
    if (message.id != kReportDamage) return CSettingsDialog::OnMessage(message);
    ShowMessage(IDS_OVERLAY_DAMAGED, IDS_OVERLAY_CAPTION, MB_ICONERROR);
    return 0;
}

void COverlayFormDialog::FillList() const
{
    forms_.Clear();
    for (const std::wstring& path : FilesIn(context_.szUserDataDir)) {
        const std::wstring name = FormNameOf(path);
        if (IsOverlayName(name) && IsValidOverlayFile(path)) forms_.Add(name);
    }
}

/// A name that is no longer listed gives way to the first form, and so does no name when one is needed.
void COverlayFormDialog::SelectPrintName()
{
    const bool wanted = forms_.Count() > 0 && (IsPrinting() || !PrintName().empty());
    const auto listed = wanted ? forms_.Find(PrintName()) : std::nullopt;
    forms_.Select(wanted ? std::optional(listed.value_or(0)) : std::nullopt);
    if (!listed) TakeSelectedName();
}

void COverlayFormDialog::TakeSelectedName()
{
    const auto item = forms_.Selection();
    SetField(dm_.pdOverlayFileName, item ? ToAnsi(forms_.TextAt(*item)) : "");
}

void COverlayFormDialog::OnModeChosen(OverlayFlags mode)
{
    if (mode == OverlayFlags::Make && !IsMaking()) {
        SetField(dm_.pdOverlayMakeName, "");
        SetField(dm_.pdOverlayFileName, "");
    }
    dm_.pdOverlayFlags = (dm_.pdOverlayFlags & ~kOverlayModes) | mode;
    ShowChosenForm();
}

void COverlayFormDialog::OnListSelChange()
{
    TakeSelectedName();
    // A click offers the form's name for the new one; browsing with the keys leaves what was typed.
    if (forms_.Selection() && !keyDown_) SetField(dm_.pdOverlayMakeName, FieldText(dm_.pdOverlayFileName));
    reportDamage_ = true;
    ShowChosenForm();
}

void COverlayFormDialog::OnDelete()
{
    if (!forms_.Selection() || !Confirm(Format(LoadString(IDS_OVERLAY_ASK_DELETE), PrintName()), IDS_OVERLAY_CAPTION))
        return;
    if (!DeleteFileW(OverlayPath(context_.szUserDataDir, PrintName()).c_str())) return;
    FillList();
    ShowChosenForm();
    forms_.Focus();
}

void COverlayFormDialog::ShowChosenForm()
{
    SelectPrintName();
    RefreshControls();
    if (!preview_.ShowForm(context_, PrintName()) && std::exchange(reportDamage_, false))
        PostMessageW(handle_, kReportDamage, 0, 0);
}

} // namespace kt::sheets

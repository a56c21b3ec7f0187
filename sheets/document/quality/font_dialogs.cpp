/*
 * Two dialogs: one sets how TrueType fonts reach the printer, the other edits the table that
 * replaces them with device fonts. The first works on the flags in dm_. The second loads its table
 * when it is constructed, changes it in memory and rebuilds the list after each edit; the file is
 * written only on OK, so Cancel leaves it alone.
 */
#include "sheets/document/quality/font_dialogs.h"

#include "common/model/model_query.h"

namespace kt::sheets {
namespace {

constexpr TrueTypeFlags kAnyForm =
    TrueTypeFlags::DownloadOutlines | TrueTypeFlags::DownloadBitmaps | TrueTypeFlags::GlyphImages;

/// The first item of the combo box. The device fonts follow in their order.
constexpr size_t kNoSubstitute = 0;

std::vector<std::string> DeviceFontNames(const MODEL_BINDING& binding)
{
    std::vector<std::string> names;
    for (const DEVICE_FONT_RECORD& font : QueryAll<DEVICE_FONT_RECORD>(binding))
        names.emplace_back(CutAnsi(FieldText(font.name), kLongestFontName));
    return names;
}

} // namespace

void CTrueTypeFontDialog::OnInitDialog()
{
    form_.OnChoose([this](TrueTypeFlags form) {
        // The forms exclude each other, so all three bits are cleared before one is set.
        // GlyphImages goes as well, while the other flags stay.
        dm_.pdTrueTypeFlags = (dm_.pdTrueTypeFlags & ~kAnyForm) | form;
        RefreshControls();
    });
    useDeviceFonts_.OnClick([this] {
        // The flag is the opposite of the box: a checked box clears NoResidentFonts.
        Set(dm_.pdTrueTypeFlags, TrueTypeFlags::NoResidentFonts, !useDeviceFonts_.IsChecked());
        RefreshControls();
    });
    // The table holds for all of the user's documents, so it is edited only with the user's defaults.
    openTable_.Show(context_.dwRequestFlags & DM_USER_DEFAULT);
    openTable_.OnClick([this] { CFontSubstitutionDialog(context_, *this).DoModal(); });
    RefreshControls();
}

void CTrueTypeFontDialog::RefreshControls()
{
    const bool allowed = IsAllowed(Feature::FontOptions, kOn);
    const auto support = QueryOne<DEVICE_FONT_SUPPORT>(context_.binding);
    // A model without a support record is taken to accept both forms.
    const auto takes = [&](DeviceFontFlags form) { return allowed && (!support || Has(support->flags, form)); };
    Item(IDC_FONTS_AS_OUTLINES).Enable(takes(DeviceFontFlags::DownloadOutlines));
    Item(IDC_FONTS_AS_BITMAPS).Enable(takes(DeviceFontFlags::DownloadBitmaps));
    const bool bitmaps = Has(dm_.pdTrueTypeFlags, TrueTypeFlags::DownloadBitmaps);
    // Any form but bitmaps is shown as outlines, GlyphImages too, without a change to dm_.
    form_.Select(bitmaps ? TrueTypeFlags::DownloadBitmaps : TrueTypeFlags::DownloadOutlines);

    const bool substitutes = !Has(dm_.pdTrueTypeFlags, TrueTypeFlags::NoResidentFonts);
    useDeviceFonts_.SetChecked(substitutes);
    useDeviceFonts_.Enable(allowed);
    openTable_.Enable(openTable_.IsShown() && allowed && substitutes);
}

// table_ is read from path_, so the class must declare path_ before it: members are initialized in
// the order of their declaration.
CFontSubstitutionDialog::CFontSubstitutionDialog(SHEET_CONTEXT& context, ui::Window parent)
    : CSheetDialog(IDD_FONT_SUBSTITUTION, context, parent), path_(GetFontSubstitutionPath(context.binding)),
      table_(EnumTrueTypeFonts(WindowDc().get()), DeviceFontNames(context.binding), ReadDeviceFontTable(path_))
{}

void CFontSubstitutionDialog::OnInitDialog()
{
    list_.AlignColumns(Item(IDC_TRUETYPE_HEADING), {Item(IDC_SUBSTITUTE_HEADING)});

    substitute_.Add(LoadString(IDS_NO_SUBSTITUTE), kNoSubstitute);
    // Count() is read before the item is added, so the first font gets the value 1 and the second
    // 2. OnSubstituteChosen therefore looks up item - 1.
    for (const std::string& font : table_.DeviceFonts())
        substitute_.Add(ToWide(font), substitute_.Count());

    list_.OnChange([this] { ShowSubstitute(); });
    substitute_.OnChoose<size_t>([this](size_t item) { OnSubstituteChosen(item); });
    OnClick(IDC_FONT_TABLE_DEFAULTS, [this] {
        table_.RestoreDefaults();
        FillList();
    });
    FillList();
}

void CFontSubstitutionDialog::FillList()
{
    // Clearing the list loses the selection and the scroll position, so both are saved here and
    // put back below. With nothing selected, the first row is taken.
    const int selection = list_.Selection().value_or(0);
    const LRESULT top = list_.Send(LB_GETTOPINDEX);
    const std::wstring none = LoadString(IDS_NO_SUBSTITUTE);

    list_.Send(WM_SETREDRAW, FALSE);
    list_.Clear();
    // Each row carries the face's index in Faces(), by which SelectedFace finds it again. The tab
    // parts the two columns.
    for (const FontSubstitution& face : table_.Faces())
        list_.Add(ToWide(face.trueTypeFace) + L'\t' + (face.deviceFont.empty() ? none : ToWide(face.deviceFont)),
                  face.position);
    list_.Select(selection);
    list_.Send(LB_SETTOPINDEX, top);
    list_.Send(WM_SETREDRAW, TRUE);
    // Turning redrawing back on does not paint what was added meanwhile.
    list_.Repaint();
    // A selection made by the program sends no notification, so the combo box is updated by hand.
    ShowSubstitute();
}

// The result points into the table, so a change to it is an edit of the table; null when no row is
// selected.
FontSubstitution* CFontSubstitutionDialog::SelectedFace()
{
    const auto position = list_.SelectedData<size_t>();
    return position ? &table_.Faces()[*position] : nullptr;
}

void CFontSubstitutionDialog::ShowSubstitute()
{
    const FontSubstitution* face = SelectedFace();
    EnableItems({IDC_SUBSTITUTE_LABEL, IDC_SUBSTITUTE}, face && face->substitutable);
    // A device font that the combo box lacks is shown as no substitute, but its name stays in the
    // table.
    const auto item = face && !face->deviceFont.empty() ? substitute_.Find(ToWide(face->deviceFont)) : std::nullopt;
    substitute_.Select(item.value_or(kNoSubstitute));
}

void CFontSubstitutionDialog::OnSubstituteChosen(size_t item)
{
    if (FontSubstitution* face = SelectedFace())
        face->deviceFont = item == kNoSubstitute ? "" : table_.DeviceFonts()[item - 1];
    FillList();
}

void CFontSubstitutionDialog::OnOK()
{
    // Without faces there is nothing to write, and the dialog just closes. If writing fails it
    // stays open with the edits, so the user can try again or cancel.
    if (table_.Faces().empty() || WriteDeviceFontTable(path_, table_.RecordsToStore()))
        CSheetDialog::OnOK();
    else
        ShowMessage(IDS_FONT_TABLE_NOT_SAVED, IDS_FONT_TABLE_CAPTION, MB_ICONHAND);
}

} // namespace kt::sheets

/*
 * Edits one watermark record in memory and manages a saved list of such records. The record starts
 * as a sealed copy of the one in the working DEVMODE; changes of size, angle, position, font and
 * colour end in OnEdited, which sets modified_ and lets RefreshControls show the record again.
 * Adding and deleting go through list_, which saves at once, and end in AfterListChange. The job's
 * settings receive the result only when the caller uses WriteToDevmode. What the render mode
 * cannot print is masked for display and stays in the record.
 */
#include "sheets/device/marks/watermark_editor_dialog.h"

#include "common/base/format.h"
#include "common/base/units.h"
#include "common/model/model_query.h"
#include "common/resources/custom_paper.h"
#include "common/resources/icons.h"
#include "common/resources/preset_summary.h"
#include "common/system/spooler.h"
#include "sheets/framework/control_layout.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/setting_lookups.h"

#include <commdlg.h>

namespace kt::sheets {
namespace {

constexpr ui::Range kDegrees = {0, 360};
constexpr int kMaxNameLength = 31;
constexpr int kMaxDigits = 3;
constexpr SIZE kIconButtonSize = {36, 40};

// Stands in when the model does not answer the query. InFrontByDefault is not among the flags, so
// a new watermark then lies behind the page content.
constexpr WatermarkSupport kSupportUnlessTold = WatermarkSupport::PagesChoice | WatermarkSupport::LayerChoice |
                                                WatermarkSupport::Outline | WatermarkSupport::OpaqueByDefault;

constexpr COMBO_ITEM kPageChoices[] = {
    {IDS_WATERMARK_ALL_PAGES, PageChoice::All},
    {IDS_WATERMARK_FIRST_PAGE, PageChoice::FirstOnly},
    {IDS_WATERMARK_ALL_BUT_FIRST, PageChoice::AllButFirst},
    {IDS_WATERMARK_ODD_PAGES, PageChoice::Odd},
    {IDS_WATERMARK_EVEN_PAGES, PageChoice::Even},
};
constexpr COMBO_ITEM kLayers[] = {{IDS_WATERMARK_BEHIND, Layer::Behind}, {IDS_WATERMARK_IN_FRONT, Layer::InFront}};

WatermarkSupport SupportOf(const MODEL_BINDING& binding)
{
    const auto support = QueryOne<WATERMARK_SUPPORT>(binding);
    return support ? support->flags : kSupportUnlessTold;
}

bool SaysSomething(std::string_view text)
{
    return !text.empty() && !IsWhitespaceOnly(ToWide(text));
}

/// A number that is being typed is left as it is written.
void ShowNumber(const ui::Edit& edit, int number)
{
    // Each change of a number field leads back here through OnEdited and RefreshControls. Without
    // the test, the field would be rewritten under the caret at every keystroke.
    if (!edit.HasFocus() || edit.Number() != number) edit.SetNumber(number);
}

OwnedDc CreatePrinterDc(const SHEET_CONTEXT& context)
{
    const auto info = GetPrinterInfo<PRINTER_INFO_2W>(context.hPrinter);
    OwnedDc dc(info ? CreateDCW(info->pDriverName, info->pPrinterName, nullptr, nullptr) : nullptr);
    // Without printer information, or when its driver name gives no DC, the spooler's name is
    // tried with the printer name of the context. The result can still be empty.
    return dc ? std::move(dc) : OwnedDc(CreateDCW(L"WINSPOOL", context.szPrinterName.c_str(), nullptr, nullptr));
}

} // namespace

WatermarkRestrictions GetWatermarkRestrictions(const SHEET_CONTEXT& context)
{
    if (!IsOneBitRasterMode(context)) return {};
    WatermarkRestrictions restrictions{.styles = WatermarkStyle::Outline, .frames = true};
    // One-bit raster mode always rules out outlines and frames, but see-through only when the mode
    // is restricted as well.
    Set(restrictions.styles, WatermarkStyle::SeeThrough, IsOneBitRasterModeRestricted(context));
    return restrictions;
}

bool IsWatermarkListed(const SHEET_CONTEXT& context, const WATERMARK_RECORD& watermark)
{
    return CWatermarkList(context.binding).FindRecordInList(GetWatermarkRestrictions(context).AppliedTo(watermark));
}

CWatermarkEditorDialog::CWatermarkEditorDialog(SHEET_CONTEXT& context, ui::Window parent)
    : CSheetDialog(IDD_WATERMARK_EDITOR, context, parent), support_(SupportOf(context.binding))
{}

void CWatermarkEditorDialog::WriteToDevmode(DRIVER_DEVMODE& dm) const
{
    Set(dm.pdWatermarkFlags, WatermarkFlags::Print);
    dm.pdWatermark = Sealed(record_);
}

void CWatermarkEditorDialog::OnInitDialog()
{
    SetUpFields();
    SetUpNumbers();
    SetUpPosition();
    names_.OnChoose<size_t>([this](size_t index) { OnListSelChange(index); });
    OnClick(IDC_WATERMARK_ADD, [this] { OnAddToList(); });
    OnClick(IDC_WATERMARK_DELETE, [this] { OnDelete(); });

    // A record without text is taken as no watermark yet. This has to be settled before FillList,
    // which looks for the list entry that equals the record.
    if (FieldText(record_.text).empty()) record_ = DefaultWatermarkRecord();
    FillList();
    RefreshControls();
}

void CWatermarkEditorDialog::SetUpFields()
{
    name_.SetLimit(kMaxNameLength);
    // One byte is left for the terminator.
    text_.SetLimit(sizeof record_.text - 1);
    FillComboFromIdTable(pages_, kPageChoices);
    FillComboFromIdTable(layer_, kLayers);

    BindText(name_, record_.name);
    BindText(text_, record_.text);
    BindFlag(seeThrough_, record_.flags, WatermarkStyle::SeeThrough);
    BindFlag(outline_, record_.flags, WatermarkStyle::Outline);
    Bind(frame_, record_.frame);
    Bind(pages_, record_.pages);
    Bind(layer_, record_.layer);
    OnClick(IDC_WATERMARK_FONT, [this] { OnFont(); });
    OnClick(IDC_WATERMARK_COLOR, [this] { OnColour(); });
}

void CWatermarkEditorDialog::SetUpNumbers()
{
    sizeSpin_.SetRange(kWatermarkPoints);
    angleSpin_.SetRange(kDegrees);
    size_.OnChange([this] {
        record_.points = size_.Number();
        OnEdited();
    });
    angle_.OnChange([this] {
        SetAngle(angle_.Number());
        OnEdited();
    });
    for (ui::Edit* edit : {&size_, &angle_}) {
        edit->SetLimit(kMaxDigits);
        // Numbers out of range are tolerated while the user types, since the first digits of a
        // valid number may be too small. They are corrected when the field is left.
        edit->OnLeave([this] {
            modified_ |= ClampNumbers();
            RefreshControls();
        });
    }
}

void CWatermarkEditorDialog::SetUpPosition()
{
    const ui::Window center = Item(IDC_WATERMARK_CENTER);
    SetButtonFace(center, IDI_WATERMARK_CENTER, IDS_WATERMARK_CENTER);
    // The button keeps its bottom right corner and grows to the left and upwards. The bars and the
    // preview have their facing edges moved by the same amounts to make room.
    const Growth growth = GrowControlToSize(center, kIconButtonSize, Anchor::BottomRight);
    ApplyControlGrowth(x_, {.right = -growth.left});
    ApplyControlGrowth(y_, {.bottom = -growth.top});
    ApplyControlGrowth(preview_, {.bottom = -growth.top});

    preview_.SetPaper(context_.binding, context_.dmWorking);
    x_.SetRange(kWatermarkOffsets);
    y_.SetRange(kWatermarkOffsets);
    // Each bar reports one coordinate, so the other is taken from the record. Dragging in the
    // preview supplies both.
    x_.OnMove([this](int x) { SetPosition({x, record_.y}); });
    y_.OnMove([this](int y) { SetPosition({record_.x, y}); });
    preview_.OnDrag([this](POINT position) { SetPosition(position); });
    OnClick(IDC_WATERMARK_CENTER, [this] { SetPosition({0, 0}); });
}

void CWatermarkEditorDialog::RefreshControls()
{
    // An edited record is no longer the list's entry. The selection has to go first, because it
    // decides below whether Add or Delete is enabled.
    if (modified_) names_.Select(std::nullopt);
    ShowBoundValues();
    // Follows ShowBoundValues, which works from the unmasked record: the styles and the frame are
    // then set again as the render mode allows them.
    RefreshStyles();
    Item(IDC_WATERMARK_FACE).SetText(ToWide(FieldText(record_.font.lfFaceName)));
    ShowNumber(size_, record_.points);
    // The font holds tenths of a degree: 450 is shown as 45.
    ShowNumber(angle_, record_.font.lfEscapement / 10);
    x_.SetPosition(record_.x);
    y_.SetPosition(record_.y);
    pages_.Enable(Has(support_, WatermarkSupport::PagesChoice));
    layer_.Enable(Has(support_, WatermarkSupport::LayerChoice));

    const bool listed = names_.Selection().has_value();
    Item(IDC_WATERMARK_ADD)
        .Enable(!listed && SaysSomething(FieldText(record_.name)) && SaysSomething(FieldText(record_.text)));
    Item(IDC_WATERMARK_DELETE).Enable(listed);
    preview_.SetWatermark(restrictions_.AppliedTo(record_));
    sample_.SetBackColor(record_.colour);
    // Comes last, so that none of the Enable calls above can undo it.
    DisableLockedControls();
}

/// What the render mode cannot print shows as off, but stays in the record.
void CWatermarkEditorDialog::RefreshStyles() const
{
    const WATERMARK_RECORD shown = restrictions_.AppliedTo(record_);
    outline_.SetChecked(Has(shown.flags, WatermarkStyle::Outline));
    outline_.Enable(Has(support_, WatermarkSupport::Outline) && !Has(restrictions_.styles, WatermarkStyle::Outline));
    seeThrough_.SetChecked(Has(shown.flags, WatermarkStyle::SeeThrough));
    seeThrough_.Enable(!Has(restrictions_.styles, WatermarkStyle::SeeThrough));
    frame_.Select(shown.frame);
    EnableItems({IDC_WATERMARK_NO_FRAME, IDC_WATERMARK_CIRCLE, IDC_WATERMARK_BOX}, !restrictions_.frames);
}

void CWatermarkEditorDialog::OnEdited()
{
    modified_ = true;
    RefreshControls();
}

void CWatermarkEditorDialog::OnOK()
{
    // Enter closes the dialog without leaving the edit.
    modified_ |= ClampNumbers();
    // A watermark without a name gets the start of its text, at most 31 bytes. The derived name is
    // then checked like a typed one, so a text with forbidden characters can keep the dialog open.
    if (FieldText(record_.name).empty()) SetField(record_.name, CutAnsi(FieldText(record_.text), kMaxNameLength));
    RefreshControls();

    if (!CheckName(IDS_WATERMARK_CAPTION)) return;
    if (SaysSomething(FieldText(record_.text))) return CSheetDialog::OnOK();
    ShowMessage(IDS_WATERMARK_TEXT_MISSING, IDS_WATERMARK_CAPTION);
    text_.Focus();
}

WATERMARK_RECORD CWatermarkEditorDialog::DefaultWatermarkRecord() const
{
    // The angle is 45 degrees, in tenths. Type and size are not set here; Sealed adds them when
    // the record goes to the list or the DEVMODE.
    WATERMARK_RECORD record{
        .font = {.lfEscapement = 450, .lfOrientation = 450, .lfCharSet = DEFAULT_CHARSET},
        .points = 36,
        .colour = RGB(0xDF, 0xDF, 0xDF),
        .flags = Has(support_, WatermarkSupport::OpaqueByDefault) ? WatermarkStyle() : WatermarkStyle::SeeThrough,
        .pages = PageChoice::All,
        .layer = Has(support_, WatermarkSupport::InFrontByDefault) ? Layer::InFront : Layer::Behind,
    };
    SetField(record.font.lfFaceName, ToAnsi(LoadString(IDS_WATERMARK_DEFAULT_FACE)));
    SetField(record.text, ToAnsi(LoadString(IDS_SUMMARY_WATERMARK)));
    return record;
}

void CWatermarkEditorDialog::SetAngle(int degrees)
{
    record_.font.lfEscapement = record_.font.lfOrientation = 10 * degrees;
}

void CWatermarkEditorDialog::SetPosition(POINT position)
{
    record_.x = position.x;
    record_.y = position.y;
    OnEdited();
}

bool CWatermarkEditorDialog::ClampNumbers()
{
    const WATERMARK_RECORD before = record_;
    record_.points = kWatermarkPoints.Clamp(record_.points);
    const int degrees = record_.font.lfEscapement / 10;
    // The angle is written only when it is out of range, as whole degrees would lose a fraction:
    // 455 tenths reads as 45, is in range and stays 455. A typed 400 becomes 360, stored as 3600.
    if (degrees != kDegrees.Clamp(degrees)) SetAngle(kDegrees.Clamp(degrees));
    return !RecordsEqual(record_, before);
}

void CWatermarkEditorDialog::OnFont()
{
    const OwnedDc printer = CreatePrinterDc(context_);
    LOGFONTA font = record_.font;
    // The font dialog wants the height in screen pixels, negative for the character height: 36
    // points at 96 dots per inch give -48.
    font.lfHeight = -MulDiv(record_.points, GetDeviceCaps(WindowDc(handle_).get(), LOGPIXELSY), kPointsPerInch);
    CHOOSEFONTA request{
        .lStructSize = sizeof request,
        .hwndOwner = handle_,
        .hDC = printer.get(),
        .lpLogFont = &font,
        .Flags = CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOVECTORFONTS | CF_TTONLY | CF_NOVERTFONTS,
        .rgbColors = record_.colour,
    };
    if (!ChooseFontA(&request)) return;

    // The angle is not a choice of the font dialog, so it is carried over from the record before
    // the whole font is replaced.
    font.lfEscapement = font.lfOrientation = record_.font.lfEscapement;
    SetField(font.lfFaceName, FieldText(font.lfFaceName));
    record_.font = font;
    // The dialog answers in tenths of a point. The size that counts is this one; the font's height
    // is not compared by RecordsEqual.
    record_.points = request.iPointSize / 10;
    OnEdited();
}

void CWatermarkEditorDialog::OnColour()
{
    // The dialog needs room for 16 custom colours. The array is local, so colours that the user
    // mixes are forgotten when the function ends.
    COLORREF customColors[16];
    std::ranges::fill(customColors, RGB(255, 255, 255));
    CHOOSECOLORW request{
        .lStructSize = sizeof request,
        .hwndOwner = handle_,
        .rgbResult = record_.colour,
        .lpCustColors = customColors,
        .Flags = CC_FULLOPEN | CC_RGBINIT,
    };
    if (!ChooseColorW(&request)) return;
    record_.colour = request.rgbResult;
    OnEdited();
}

void CWatermarkEditorDialog::FillList() const
{
    names_.Clear();
    // Each item carries the index of its record, so code that starts from an item must go through
    // DataAt and not use the item's position.
    for (size_t index = 0; const WATERMARK_RECORD& record : list_.Records())
        names_.Add(ToWide(FieldText(record.name)), index++);
    SelectMatchingRecord();
}

void CWatermarkEditorDialog::SelectMatchingRecord() const
{
    // Equality covers the settings as well as the name: an entry that shares only the name is not
    // selected. Among equal entries the first wins.
    for (int item = 0; item < names_.Count(); ++item)
        if (RecordsEqual(list_.Records()[names_.DataAt(item)], record_)) return names_.Select(item);
    names_.Select(std::nullopt);
}

void CWatermarkEditorDialog::OnListSelChange(size_t index)
{
    record_ = list_.Records().at(index);
    modified_ = false;
    RefreshControls();
}

void CWatermarkEditorDialog::OnAddToList()
{
    if (!CheckName(IDS_WATERMARK_LIST_CAPTION)) return;
    const auto existing = list_.FindRecordByName(FieldText(record_.name));
    if (existing &&
        !Confirm(Format(LoadString(IDS_WATERMARK_ASK_REPLACE), FieldText(record_.name)), IDS_WATERMARK_LIST_CAPTION))
        return name_.FocusAndSelectAll();

    // Add can be clicked with a number still out of range, so the record is corrected before it is
    // saved.
    ClampNumbers();
    AfterListChange(existing ? list_.ReplaceRecord(*existing, record_) : list_.AppendRecord(record_));
}

void CWatermarkEditorDialog::OnDelete()
{
    const auto item = names_.Selection();
    if (!item ||
        !Confirm(Format(LoadString(IDS_WATERMARK_ASK_DELETE), names_.TextAt(*item)), IDS_WATERMARK_DELETE_CAPTION))
        return names_.Focus();

    const bool saved = list_.DeleteRecordAt(names_.DataAt(*item));
    // Taken after the deletion, so it is the first entry left. If saving failed, the list has been
    // reloaded from the file and its first entry may be the very one that was to go.
    record_ = list_.Records().empty() ? DefaultWatermarkRecord() : list_.Records().front();
    AfterListChange(saved);
}

void CWatermarkEditorDialog::AfterListChange(bool saved)
{
    // After a failure the mark stays, so an edited record remains unselected and can be added
    // again. The message waits until the controls show the list as it now is.
    if (saved) modified_ = false;
    FillList();
    RefreshControls();
    if (!saved) ShowMessage(IDS_WATERMARK_SAVE_FAILED, IDS_WATERMARK_LIST_CAPTION, MB_ICONERROR);
    names_.Focus();
}

bool CWatermarkEditorDialog::CheckName(UINT captionId) const
{
    if (!HasInvalidNameChars(ToWide(FieldText(record_.name)))) return true;
    ShowMessage(Format(LoadString(IDS_CUSTOM_INVALID_NAME), LoadString(IDS_INVALID_NAME_CHARS)), captionId);
    name_.FocusAndSelectAll();
    return false;
}

} // namespace kt::sheets

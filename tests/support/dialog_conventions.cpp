/*
 * Reports what is wrong with the shown controls of a dialog, one text for each fault. Class and
 * style bits are first reduced to a Kind, from which the later checks take their margins, prefix
 * rules and exemptions. Text is measured with the control's own font, so the outcome depends on
 * the fonts and scaling in use. Each control is checked by itself, then for its access key and its
 * place against the controls before it.
 */
#include "tests/support/dialog_conventions.h"

#include "common/base/format.h"
#include "common/resources/framework.h"
#include "common/system/handles.h"
#include "tests/support/dialog_driver.h"

#include <commctrl.h>

#include <cwctype>
#include <map>

namespace kt::test {
namespace {

enum class Kind { Label, Frame, GroupBox, PushButton, CheckBox, RadioButton, ComboBox, Input, Spin, Other };

Kind KindOfStatic(DWORD type)
{
    if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
        return Kind::Label;
    return (type >= SS_BLACKFRAME && type <= SS_WHITEFRAME) || type == SS_ETCHEDFRAME ? Kind::Frame : Kind::Other;
}

Kind KindOfButton(DWORD type)
{
    if (type == BS_GROUPBOX) return Kind::GroupBox;
    if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return Kind::RadioButton;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return Kind::PushButton;
    return type == BS_OWNERDRAW ? Kind::Other : Kind::CheckBox;
}

Kind KindOf(ui::Window control)
{
    // The type is a number in the low bits, not a set of flags, so it is masked out and compared
    // as a whole.
    if (control.IsOfClass(WC_STATICW)) return KindOfStatic(control.Style() & SS_TYPEMASK);
    if (control.IsOfClass(WC_BUTTONW)) return KindOfButton(control.Style() & BS_TYPEMASK);
    if (control.IsOfClass(WC_COMBOBOXW)) return Kind::ComboBox;
    if (control.IsOfClass(UPDOWN_CLASSW)) return Kind::Spin;
    if (control.IsOfClass(WC_EDITW)) return control.HasStyle(ES_READONLY) ? Kind::Other : Kind::Input;
    return control.IsOfClass(WC_LISTBOXW) || control.IsOfClass(TRACKBAR_CLASSW) ? Kind::Input : Kind::Other;
}

std::string NameOf(ui::Window control)
{
    // The cast shows an id of 65535 as the -1 that resource scripts use for controls without an id
    // of their own.
    return Format("%d \"%s\"", static_cast<short>(control.Id()), control.Text());
}

bool HasPrefixes(ui::Window control)
{
    // SS_NOPREFIX switches the ampersand rule off for a label; buttons have no such style.
    return KindOf(control) == Kind::Label ? !control.HasStyle(SS_NOPREFIX) : control.IsOfClass(WC_BUTTONW);
}

/// 0 for none.
wchar_t AccessKeyOf(ui::Window control)
{
    const std::wstring text = HasPrefixes(control) ? control.Text() : L"";
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        // The index moves past the character after an ampersand, so a doubled one counts as plain
        // text: "A && &b" skips the pair and gives B.
        if (text[at] == L'&' && text[++at] != L'&') return std::towupper(text[at]);
    }
    return 0;
}

bool Fits(ui::Window control, const std::wstring& text, int margin, bool wraps)
{
    const WindowDc dc(control.Handle());
    const SelectedObject font(dc.get(), control.Font());
    const RECT room = control.ClientRect();
    // DT_CALCRECT draws nothing but resizes this rectangle. With word breaks its height grows, and
    // its width too if a single word is too long; without them the width grows. A room of 100 with
    // a margin of 8 leaves 92 for the text.
    RECT needed{0, 0, room.right - margin, 0};
    DrawTextW(dc.get(), text.c_str(), -1, &needed,
              DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : 0) | (HasPrefixes(control) ? 0 : DT_NOPREFIX));
    return text.empty() || (needed.right <= room.right - margin && needed.bottom <= room.bottom);
}

bool CaptionFits(ui::Window control)
{
    constexpr int kPushMargin = 8, kBoxMargin = 17, kGroupMargin = 16;
    const std::wstring text = control.Text();
    const bool multiline = control.HasStyle(BS_MULTILINE);
    const bool picture = control.Style() & (BS_ICON | BS_BITMAP);
    switch (KindOf(control)) {
    case Kind::Label:
        // A label that shortens itself with an ellipsis may be too long. SS_LEFT, SS_CENTER and
        // SS_RIGHT are 0 to 2 and wrap, unless SS_CENTERIMAGE holds them to one line.
        return (control.Style() & SS_ELLIPSISMASK) ||
               Fits(control, text, 0, (control.Style() & SS_TYPEMASK) <= SS_RIGHT && !control.HasStyle(SS_CENTERIMAGE));
    case Kind::GroupBox: return Fits(control, text, kGroupMargin, false);
    case Kind::PushButton: return picture || Fits(control, text, kPushMargin, multiline);
    case Kind::CheckBox:
    case Kind::RadioButton:
        // A push-like box is drawn as a push button, with no mark beside its text, so the smaller
        // margin applies.
        return picture || Fits(control, text, control.HasStyle(BS_PUSHLIKE) ? kPushMargin : kBoxMargin, multiline);
    default: return true;
    }
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// Whether `inner` belongs where it lies on `outer`.
bool MayCover(ui::Window outer, ui::Window inner)
{
    if (KindOf(inner) == Kind::Spin && reinterpret_cast<HWND>(inner.Send(UDM_GETBUDDY)) == outer.Handle()) return true;
    const bool panel = KindOf(outer) == Kind::Label && outer.Text().empty() && KindOf(inner) == Kind::Label;
    const bool container =
        panel || KindOf(outer) == Kind::GroupBox || KindOf(outer) == Kind::Frame || outer.Id() == IDC_PAGE_PREVIEW;
    return container && Contains(outer.Bounds(), inner.Bounds());
}

bool Collide(ui::Window one, ui::Window other)
{
    const RECT first = one.Bounds(), second = other.Bounds();
    RECT shared;
    // Edges that merely touch share no area. MayCover is asked both ways round because either
    // control may be the container.
    return IntersectRect(&shared, &first, &second) && !MayCover(one, other) && !MayCover(other, one);
}

void FindOwnFaults(DialogDriver dialog, ui::Window control, std::vector<std::string>& faults)
{
    const Kind kind = KindOf(control);
    if (!Contains(dialog.ClientRect(), control.Bounds())) faults.push_back(NameOf(control) + " leaves the dialog");
    if (!CaptionFits(control)) faults.push_back(NameOf(control) + " is clipped");

    // Radio buttons are left out because a group of them is reached through one tab stop.
    const bool input =
        kind == Kind::PushButton || kind == Kind::CheckBox || kind == Kind::ComboBox || kind == Kind::Input;
    if (input && control.IsEnabled() && !control.HasStyle(WS_TABSTOP))
        faults.push_back(NameOf(control) + " is no tab stop");

    if (kind != Kind::ComboBox) return;
    constexpr int kFrameMargin = 8, kIconMargin = 40;
    // With a scroll bar 17 pixels wide, the margin is 25, or 65 for an owner-drawn box.
    const int margin =
        GetSystemMetrics(SM_CXVSCROLL) + kFrameMargin + (control.HasStyle(CBS_OWNERDRAWFIXED) ? kIconMargin : 0);
    for (const std::wstring& item : dialog.Texts(control.Id())) {
        if (!Fits(control, item, margin, false))
            faults.push_back(Format("%d clips the item \"%s\"", control.Id(), item));
    }
}

} // namespace

std::vector<std::string> FindConventionFaults(ui::Window dialog)
{
    std::vector<ui::Window> controls = dialog.Children();
    // Hidden controls are dropped first, so alternatives that take turns in one place, or share an
    // access key, raise no fault.
    std::erase_if(controls, [](ui::Window control) { return !control.IsShown(); });

    std::vector<std::string> faults;
    std::map<wchar_t, ui::Window> accessKeys;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        FindOwnFaults(dialog.Handle(), *control, faults);
        // emplace keeps the first owner of a key, so a third control with that key is also
        // reported against the first.
        if (const wchar_t key = AccessKeyOf(*control); key && !accessKeys.emplace(key, *control).second)
            faults.push_back(NameOf(*control) + " has the access key of " + NameOf(accessKeys[key]));
        // Stopping at the current control compares each pair once.
        for (auto earlier = controls.begin(); earlier != control; ++earlier) {
            if (Collide(*earlier, *control)) faults.push_back(NameOf(*control) + " overlaps " + NameOf(*earlier));
        }
    }
    return faults;
}

} // namespace kt::test

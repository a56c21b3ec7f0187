// Small pages on the real framework, so that it can be tested whatever the driver's own pages do.
#include "tests/doubles/sample_pages/sample_pages.h"

#include "sheets/framework/application.h"
#include "sheets/framework/edits.h"
#include "sheets/framework/lists.h"
#include "sheets/framework/setting_lookups.h"
#include "sheets/framework/sheet_entry.h"

namespace kt::sheets {
namespace {

// The dialog that CSettingsPage opens. It shares that page's context, and its controls write
// straight into dm_.
class CSampleDialog : public CSettingsDialog {
public:
    CSampleDialog(SHEET_CONTEXT& context, ui::Window parent) : CSettingsDialog(IDD_NUP, context, parent) {}

private:
    void OnInitDialog() override
    {
        dm_.pdLayoutMode = LayoutMode::Nup;
        Bind(pages_, dm_.pdNupPages);
        frameWidth_.SetRange({0, 9});
        // The scroll bar is not bound, so this handler is what carries its position into the
        // setting.
        frameWidth_.OnMove([this](int width) { dm_.pdNupOption266 = width; });
        RefreshControls();
    }

    bool PreTranslateMessage(const MSG& input) override
    {
        // The window text shows the key that arrived, for example "Key 13" for Enter. Returning
        // false lets the message go on to its normal handling, so watching the keys does not
        // swallow them.
        if (input.message == WM_KEYDOWN) SetText(L"Key " + std::to_wstring(input.wParam));
        return false;
    }

    ui::RadioGroup<uint16_t> pages_{*this, {{IDC_SAMPLE_TWO_UP, 2}, {IDC_SAMPLE_FOUR_UP, 4}}};
    ui::ScrollBar frameWidth_{*this, IDC_SAMPLE_SCROLL};
};

class CSettingsPage : public CPreviewPage {
public:
    explicit CSettingsPage(SHEET_CONTEXT& context) : CPreviewPage(IDD_PAPER_LAYOUT, context) {}

private:
    void OnInitDialog() override
    {
        Bind(paper_, dm_.dmPaperSize);
        Bind(outputPaper_, dm_.pdOutputPaperSize);
        Bind(sides_, dm_.dmDuplex);
        Bind(collate_, dm_.dmCollate);
        // The cast gives the third argument the type of the field it is bound to.
        Bind(keep_, dm_.pdOption936, decltype(dm_.pdOption936)(0xFF));
        // This gives 100 + 1 = 101, the same string that RefreshControls assigns to the one-sided
        // entry of sides_.
        AddToolTip(collate_, IDS_SAMPLE_SIDES + DMDUP_SIMPLEX);

        copiesSpin_.SetRange({1, 99});
        // While the user types, the number goes into the settings unclamped, so that a half-typed
        // number is not rewritten under the cursor.
        copies_.OnChange([this] {
            dm_.dmCopies = copies_.Number();
            OnEdited();
        });
        // The inner assignment corrects the setting and the outer call shows the result, so the
        // two agree afterwards: 250 becomes 99 and 0 becomes 1.
        copies_.OnLeave([this] { copies_.SetNumber(dm_.dmCopies = copiesSpin_.GetRange().Clamp(dm_.dmCopies)); });
        OnClick(IDC_OPEN_COVER_SHEETS, [this] { AfterDialog(CSampleDialog(context_, *this).DoModal()); });
    }

    void RefreshControls() override
    {
        // Emptied first, because a refresh can come again and would otherwise add the papers
        // twice.
        paper_.Clear();
        for (const COMBO_ITEM& paper : AllowedItems(context_.optionLists.papers))
            paper_.Add(std::to_wstring(paper.data.number), paper.data.number);
        FillOutputPaperCombo(outputPaper_, context_, dm_);

        OptionList sides = context_.optionLists.duplex;
        // The ids follow the values of dmDuplex, so 1, 2 and 3 get strings 101, 102 and 103. This
        // has to precede SetItemsFromOptionList, which receives the list with these ids.
        for (OPTION_NODE& option : sides)
            option.stringId = IDS_SAMPLE_SIDES + option.value;
        sides_.SetItemsFromOptionList(sides);

        // A box that has the focus is left as the user has it; its OnLeave handler writes the
        // clamped number later.
        if (!copies_.HasFocus()) copies_.SetNumber(dm_.dmCopies);
        collate_.Enable();
        // Comes last, since a combo box can select a value only once its items are there.
        ShowBoundValues();
    }

    ui::ComboBox paper_{*this, IDC_SAMPLE_PAPER};
    ui::ComboBox outputPaper_{*this, IDC_SAMPLE_OUTPUT_PAPER};
    CIconComboBox sides_{*this, IDC_SAMPLE_SIDES};
    CSignedNumberEdit copies_{*this, IDC_SAMPLE_COPIES};
    ui::Spin copiesSpin_{*this, IDC_SAMPLE_COPIES_SPIN};
    ui::Button collate_{*this, IDC_SAMPLE_COLLATE};
    ui::Button keep_{*this, IDC_SAMPLE_KEEP};
};

class CInputsPage : public CPropPage {
public:
    explicit CInputsPage(SHEET_CONTEXT& context) : CPropPage(IDD_COPIES_DUPLEX, context) {}

private:
    void OnInitDialog() override
    {
        decimal_.SetLimit(4);
        signed_.SetAllowMinus(true);
        name_.SetLimit(10);
        BindText(name_, dm_.pdJobName);
        code_.SetRestriction(InputFlags::Restricted | InputFlags::Digits, 0);
        password_.SetRestriction(InputFlags::Restricted | InputFlags::AnyButInvalid, 6);

        // Two stops divide the three tab-separated texts of a row.
        columns_.SetTabStops({40, 80});
        columns_.Add(L"A name that is too wide\tA4\tPlain");
        columns_.Add(L"Tray 2\tLetter\tHeavy");
        slider_.SetRange({0, 10});
        slider_.OnMove([this](int position) { dm_.pdQualitySlider1 = position; });
        OnClick(IDC_SAMPLE_WEB, [this] { RunUrlJumpDialog(WebLinks::DriverInformation); });
        OnClick(ID_SAMPLE_MISSING_LIBRARY, [this] { TheApplication().ShowErrorOnce({}, name_.Text()); });
    }

    bool OnKillActive() override
    {
        // The base class is asked first, and the name is looked at only if it agrees. Returning
        // false keeps this page active, with the focus put back on the name.
        if (CPropPage::OnKillActive() && !IsWhitespaceOnly(name_.Text())) return true;
        ShowMessage(IDS_INVALID_NAME_CHARS, IDS_MISSING_LIBRARY_CAPTION);
        name_.FocusAndSelectAll();
        return false;
    }

    CDecimalEdit decimal_{*this, IDC_SAMPLE_DECIMAL};
    CSignedNumberEdit signed_{*this, IDC_SAMPLE_SIGNED};
    CByteLimitedEdit name_{*this, IDC_SAMPLE_NAME};
    CRestrictedCharEdit code_{*this, IDC_SAMPLE_CODE};
    CRestrictedCharEdit password_{*this, IDC_SAMPLE_PASSWORD};
    CColumnListBox columns_{*this, IDC_SAMPLE_COLUMNS};
    ui::Slider slider_{*this, IDC_SAMPLE_SLIDER};
};

struct CFaultyPage : CPropPage {
    explicit CFaultyPage(SHEET_CONTEXT& context) : CPropPage(IDD_DEVICE_OPTIONS, context) {}
};

// The third page has a condition: it belongs only to a sheet of kind Device. The lambda captures
// nothing, which lets the table be constexpr.
constexpr PageEntry kPages[] = {
    PageOf<CSettingsPage>(),
    PageOf<CInputsPage>(),
    PageOf<CFaultyPage>([](const SHEET_CONTEXT& context) { return context.nSheetKind == SheetKind::Device; }),
};

} // namespace

// The entry point of the library. The request is dereferenced at once, so it must not be null.
extern "C" BOOL WINAPI MFCPropPage(PROPPAGE_REQUEST* request)
{
    return AddSheetPages(*request, kPages);
}

} // namespace kt::sheets

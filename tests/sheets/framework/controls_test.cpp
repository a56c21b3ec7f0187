#include "tests/sheets/framework/sample_sheet.h"

#include "common/base/strings.h"
#include "sheets/framework/control_layout.h"
#include "sheets/framework/setting_lookups.h"
#include "sheets/framework/text_rules.h"
#include "tests/support/loaded_model.h"

using namespace kt;
using namespace kt::sheets;
using namespace kt::test;

namespace {

/// A window with three labels 30 pixels apart, one below the other.
struct ThreeLabels : ui::Dialog {
    ThreeLabels()
    {
        handle_ = CreateWindowW(L"Static", nullptr, WS_POPUP, 50, 50, 200, 200, nullptr, nullptr, nullptr, nullptr);
        for (const int id : {1, 2, 3})
            CreateWindowW(L"Static", nullptr, WS_CHILD, 10, 30 * id, 20, 20, handle_, HMENU(id), nullptr, nullptr);
    }
};

} // namespace

TEST_CASE_FIXTURE(SampleSheet, "edits filter what is typed and pasted")
{
    enum Way { Typed, Pasted };
    const struct {
        int edit;
        Way way;
        std::wstring input, shown;
    } cases[] = {
        {IDC_SAMPLE_DECIMAL, Typed, L"1a-.5", L"1.5"},
        {IDC_SAMPLE_DECIMAL, Pasted, L"12ab", L"12"},
        {IDC_SAMPLE_DECIMAL, Pasted, L"ab", L"12"},
        {IDC_SAMPLE_DECIMAL, Pasted, L"123.456", L"123."},
        {IDC_SAMPLE_SIGNED, Typed, L"4-2.", L"-42"},
        {IDC_SAMPLE_SIGNED, Typed, L"-4-2", L"42"},
        {IDC_SAMPLE_SIGNED, Pasted, L"-7.5", L"-7"},
        {IDC_SAMPLE_NAME, Typed, L"abcdefghijkl", L"abcdefghij"},
        {IDC_SAMPLE_NAME, Typed, L"\u3042\u3042\u3042\u3042\u3042\u3042a", L"\u3042\u3042\u3042\u3042\u3042"},
        {IDC_SAMPLE_NAME, Pasted, L"a\u3042\u3042\u3042\u3042\u3042", L"a\u3042\u3042\u3042\u3042"},
        {IDC_SAMPLE_CODE, Typed, L"12a3456789\b", L"1234567"},
        {IDC_SAMPLE_CODE, Pasted, L"12a3", L"12"},
        {IDC_SAMPLE_PASSWORD, Typed, L"a\"\\<>|/:*?.;\u3042#", L"a#"},
    };
    OpenSheet sheet = Open();
    const DialogDriver page = sheet.Page(IDD_COPIES_DUPLEX);
    for (const auto& [edit, way, input, shown] : cases) {
        INFO(ToAnsi(input));
        way == Typed ? page.Type(edit, input) : page.Paste(edit, input);
        CHECK(page.Text(edit) == shown);
    }
    CHECK(page.Item(IDC_SAMPLE_CODE).HasStyle(ES_NUMBER));
    CHECK(!page.Item(IDC_SAMPLE_PASSWORD).HasStyle(ES_NUMBER));
}

TEST_CASE("a stored text is checked against its restriction")
{
    const EDIT_RESTRICTION code{
        InputFlags::Restricted | InputFlags::Digits | InputFlags::AllowedList | InputFlags::FullLength, 4, L"#"};
    CHECK(CheckRestrictedText({}, "12#4", code) == TextVerdict::Accepted);
    CHECK(CheckRestrictedText({}, "", code) == TextVerdict::Empty);
    CHECK(CheckRestrictedText({}, "123", code) == TextVerdict::TooShort);
    CHECK(CheckRestrictedText({}, "123a", code) == TextVerdict::RefusedCharacter);
    CHECK(CheckRestrictedText({}, "a/b", {.flags = InputFlags::None}) == TextVerdict::Accepted);
}

TEST_CASE_FIXTURE(ThreeLabels, "later groups close the gap of a hidden one")
{
    const CONTROL_GROUP groups[] = {{{1}, true}, {{2}, false}, {{3}, true}};
    ShowControlGroups(*this, groups, Direction::Vertical);
    CHECK(Item(1).Bounds().top == 30);
    CHECK(Item(3).Bounds().top == 60);
    CHECK(Item(3).IsShown());
    CHECK(!Item(2).IsEnabled());
}

TEST_CASE_FIXTURE(ThreeLabels, "a control grows away from its anchor, and a neighbour can follow")
{
    const Growth growth = GrowControlToSize(Item(1), {25, 24});
    CHECK(Item(1).Bounds().left == 8);
    CHECK(Item(1).Bounds().right == 33);
    CHECK(ApplyControlGrowth(Item(2), growth.Only(Direction::Vertical)));
    CHECK(Item(2).Bounds().left == 10);
    CHECK(Item(2).Bounds().bottom == 82);

    GrowControlToSize(Item(3), {25, 24}, Anchor::BottomLeft);
    CHECK(Item(3).Bounds().right == 35);
    CHECK(Item(3).Bounds().top == 86);
    CHECK(!GrowControlToSize(Item(3), {5, 5}));
}

TEST_CASE("the 2-sided icon follows the sheet as the layout turns it")
{
    DRIVER_DEVMODE dm = BlankDevmode();
    dm.dmOrientation = DMORIENT_PORTRAIT;
    CHECK(GetDuplexIconId(dm, DMDUP_VERTICAL, true) == 2116);
    dm.pdLayoutMode = LayoutMode::Nup;
    dm.pdNupPages = 2;
    CHECK(GetDuplexIconId(dm, DMDUP_VERTICAL, true) == 2119);
    CHECK(GetDuplexIconId(dm, DMDUP_HORIZONTAL, false) == 2115);
    CHECK(GetDuplexIconId(dm, 9, false) == 2110);
}

TEST_CASE("the number of holes depends on the punch unit and on the paper that comes out")
{
    const LoadedModel binding;
    CInstalledOptions options(nullptr, binding);
    DRIVER_DEVMODE dm = BlankDevmode();
    dm.dmOrientation = DMORIENT_PORTRAIT;
    dm.dmPaperSize = DMPAPER_LETTER;
    CHECK(GetPunchHoleCount(binding, options, dm, 1) == 0);

    options.ClearClass(OptionClass::Finishers);
    CFeatureAvailability(binding, options).MarkFinisherInstalled(models::kConsoleFinisher, true, false);
    CHECK(GetPunchHoleCount(binding, options, dm, 1) == 3);
    dm.pdOutputPaperSize = DMPAPER_A4;
    CHECK(GetPunchHoleCount(binding, options, dm, 2) == 2);
}

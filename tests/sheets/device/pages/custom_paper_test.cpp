/*
 * Drives the dialogs in which a user lists, edits and deletes paper sizes of their own. A script
 * opens the list from the paper layout page and may go on into the editor; the sheet is then
 * closed with OK, and the paper chosen is read from the settings that result. Saved papers are
 * read back from storage and not from the dialog, which shows when a change was written.
 */
#include "common/resources/custom_paper.h"
#include "common/resources/framework.h"
#include "common/resources/paper_layout.h"
#include "common/system/files.h"
#include "common/system/spooler.h"
#include "common/system/user_folder.h"
#include "sheets/core/form_tray_table.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/open_sheet.h"

using namespace kt;
using namespace kt::sheets;
using namespace kt::test;

namespace {

using Numbers = std::vector<int>;

struct PaperPrinter : SettingsPrinter {
    /// Runs `script` in the list dialog, and answers the paper that the document has afterwards.
    int WithList(const DialogScript& script) const
    {
        OpenSheet sheet(*this);
        sheet.Page(IDD_PAPER_LAYOUT).Click(IDC_OPEN_CUSTOM_PAPERS, script);
        return sheet.Ok().dmPaperSize;
    }

    /// The id and the four sizes of each saved paper.
    Numbers Saved() const
    {
        Numbers numbers;
        // Constructed anew in each call, so the numbers are those in storage, even while a dialog
        // is still open.
        const CUserPaperList list(Binding());
        for (const USER_PAPER& paper : list.Papers())
            numbers.insert(numbers.end(), {paper.id, paper.widthMm, paper.widthInch, paper.lengthMm, paper.lengthInch});
        return numbers;
    }

    std::wstring File() const { return JoinPath(ResolveUserDataFolder(Binding()), L"UDPAPER.DAT"); }
};

void Fill(DialogDriver editor, const wchar_t* name, int unit, const wchar_t* width, const wchar_t* length)
{
    editor.Type(IDC_CUSTOM_NAME, name);
    editor.Click(unit);
    editor.Type(IDC_CUSTOM_WIDTH, width);
    editor.Type(IDC_CUSTOM_LENGTH, length);
}

} // namespace

TEST_CASE("A new paper is checked, saved at once and chosen")
{
    PaperPrinter printer;
    CHECK(printer.WithList([](DialogDriver list) { list.Ok(); }) == printer.Defaults().dmPaperSize);

    const int chosen = printer.WithList([&](DialogDriver list) {
        CHECK_FALSE(list.IsEnabled(IDC_CUSTOM_EDIT));
        list.Click(IDC_CUSTOM_NEW, [&](DialogDriver editor) {
            for (const auto& [name, reason] :
                 {std::pair(L"", L"Type a name"), {L"a4", L"This is the name of a"}, {L"a/b", L"A name cannot"}}) {
                editor.Type(IDC_CUSTOM_NAME, name);
                editor.Ok();
                CHECK(printer.messages.shown.back().text.starts_with(reason));
                CHECK(editor.FocusedId() == IDC_CUSTOM_NAME);
            }
            Fill(editor, L"Card", IDC_CUSTOM_MILLIMETERS, L"100", L"148");
            editor.CheckConventions();
            editor.Screenshot(L"custom_paper_edit");
            editor.PressKey(VK_RETURN);
        });
        // Checked before the list is closed, so the editor's OK alone has saved the paper. Sizes
        // are in tenths of a millimetre and hundredths of an inch: 100 mm is 1000, and 3.937 in
        // rounds to 394.
        CHECK(printer.Saved() == Numbers{456, 1000, 394, 1480, 583});
        CHECK(ReadWholeFile(printer.File())->size() == 78);
        CHECK(list.SelectedText(IDC_CUSTOM_LIST) == L"Card (100.0 x 148.0 mm)");
        list.CheckConventions();
        list.Screenshot(L"custom_paper_list");

        // CARD differs from Card only in case, so the name counts as taken, and Yes lets the new
        // sizes replace the old.
        printer.messages.answers = {IDYES};
        list.Click(IDC_CUSTOM_NEW, [](DialogDriver editor) {
            Fill(editor, L"CARD", IDC_CUSTOM_INCHES, L"4.1", L"99");
            editor.Ok();
        });
        // The id stays 456. 4.1 in is 104.14 mm, stored as 1041, while 99 in is cut to the longest
        // normal length. That limit is the pair 4320 and 1700, although converting 17 in would
        // give 4318.
        CHECK(printer.Saved() == Numbers{456, 1041, 410, 4320, 1700});
        list.Ok();
    });
    CHECK(chosen == 456);
}

TEST_CASE("A long paper opens in the extended range, and shrinks without it")
{
    PaperPrinter printer;
    SaveUserPapers(printer, {MetricPaper("Banner", 2100, 9000)});
    printer.WithList([&](DialogDriver list) {
        list.ChooseAt(IDC_CUSTOM_LIST, 0);
        // Runs for two edits, so its checks also show that the failed first one left the paper at
        // 900.0 mm.
        const auto shorten = [](DialogDriver editor) {
            CHECK(editor.FocusedId() == IDC_CUSTOM_WIDTH);
            CHECK(editor.Text(IDC_CUSTOM_EXTENDED) == L"&Banner paper, longer than 432 mm");
            CHECK(editor.Text(IDC_CUSTOM_LENGTH) == L"900.0");
            editor.Tick(IDC_CUSTOM_EXTENDED, false);
            CHECK(editor.Text(IDC_CUSTOM_LENGTH_RANGE) == L"(140.0 to 432.0 mm)");
            editor.Ok();
        };
        {
            // A share mode of 0 keeps others from opening the file while this handle lives, so
            // saving must fail with one message. The block closes it before the second edit.
            const KernelHandle locked(
                CreateFileW(printer.File().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            list.Click(IDC_CUSTOM_EDIT, shorten);
            CHECK(printer.messages.shown.size() == 1);
        }
        list.Click(IDC_CUSTOM_EDIT, shorten);
    });
    CHECK(printer.Saved() == Numbers{456, 2100, 826, 4320, 1700});
}

TEST_CASE("Deleting a paper makes room for another and empties the tray that held it")
{
    PaperPrinter printer;
    const USER_PAPER card = MetricPaper("Card", 1000, 1480);
    // Ten papers fill the list, so New is disabled until one is deleted. Ids count up from 456,
    // which makes 458 the third.
    SaveUserPapers(printer, {card, card, card, card, card, card, card, card, card, card});
    CFormTrayTable trays(printer.Handle());
    trays.SetRecord({.source = DMBIN_UPPER, .paper = 458});
    REQUIRE(trays.Save());

    printer.WithList([&](DialogDriver list) {
        CHECK_FALSE(list.IsEnabled(IDC_CUSTOM_NEW));
        list.Choose(IDC_CUSTOM_LIST, 458);
        // The first click is answered No and deletes nothing; the second leaves 9 papers.
        printer.messages.answers = {IDNO, IDYES};
        list.Click(IDC_CUSTOM_DELETE);
        list.Click(IDC_CUSTOM_DELETE);
        CHECK(list.Values(IDC_CUSTOM_LIST).size() == 9);
        CHECK(list.SelectedValue(IDC_CUSTOM_LIST) == 456);
        CHECK(list.IsEnabled(IDC_CUSTOM_NEW));
    });
    // The tray keeps its record, but the paper in it goes back to zero.
    const FORM_TRAY_RECORD emptied{7, DMBIN_UPPER};
    CHECK(std::ranges::equal(ReadPrinterData(printer.Handle(), L"FormTrayEx").value(), BytesOf(emptied)));
}

/*
 * Drives the page on which a user saves, chooses, deletes, imports and exports named settings. A
 * fixture supplies the printer, the user's preset file, a second file for import and export, and
 * replacements for the system's file dialogs. Tests fill the files before they open a sheet, act
 * on the page, and then compare the list, the files, the message boxes and the settings that Apply
 * or OK returns. A recurring theme is when settings still count as a preset: once they differ from
 * it, the page calls them current settings and the preset's name is dropped.
 */
#include "common/resources/copies.h"
#include "common/resources/framework.h"
#include "common/resources/presets.h"
#include "common/system/user_folder.h"
#include "tests/sheets/device/presets/preset_files.h"
#include "tests/support/open_sheet.h"
#include "tests/support/settings_printer.h"

#include <commdlg.h>
#include <doctest.h>

namespace kt::test {
namespace {

using Texts = std::vector<std::wstring>;

/// A printer whose user has no presets yet, and picks `chosenFile` in every file dialog.
struct PresetUser {
    // Serves as both file dialogs. It is called through a plain function pointer and so has no
    // object, which is why the two names are static as well. They outlast a test, so each test
    // must set chosenFile before it needs it. The proposed name has to be read first, because the
    // answer goes into the same buffer.
    static BOOL WINAPI ChooseFile(OPENFILENAMEW* dialog)
    {
        proposedFile = dialog->lpstrFile;
        return SetField({dialog->lpstrFile, dialog->nMaxFile}, chosenFile);
    }

    /// The texts of the message boxes since the last call.
    Texts Messages()
    {
        Texts texts;
        // The exchange empties the log, so that a message is counted by one call only.
        for (const host::Message& message : std::exchange(printer.messages.shown, {}))
            texts.push_back(message.text);
        return texts;
    }

    static inline std::wstring chosenFile;
    static inline std::wstring proposedFile;

    // Stays ahead of the members below, whose initializers use it. It is also destroyed last,
    // after the redirections.
    SettingsPrinter printer;
    DRIVER_DEVMODE settings = printer.Defaults();
    // The user's own file. The installed one has the same name but lies with the printer's files.
    ScratchStore own{printer.Binding(), ResolveUserDataFolder(printer.Binding()) + L"KTPRESET.DAT"};
    ScratchStore other{printer.Binding()};
    host::Redirection open{"GetOpenFileNameW", ChooseFile};
    host::Redirection save{"GetSaveFileNameW", ChooseFile};
};

DialogScript NameIt(const wchar_t* name)
{
    // Captures the pointer and not the text, so the name must outlive the script, as a literal
    // does.
    return [=](DialogDriver dialog) {
        dialog.Type(IDC_PRESET_NEW_NAME, name);
        dialog.Ok();
    };
}

} // namespace

TEST_CASE_FIXTURE(PresetUser, "saved settings come back in another sheet, on that document's paper")
{
    DRIVER_DEVMODE handout = WithCopies(3, settings);
    handout.dmPaperSize = DMPAPER_A4;
    handout.pdLayoutMode = LayoutMode::Nup;
    handout.pdNupPages = 4;
    {
        OpenSheet sheet(printer, {.devmode = handout});
        const DialogDriver page = sheet.Page(IDD_PRESETS);
        CHECK(page.SelectedText(IDC_PRESET_LIST) == L"Current settings");
        page.Click(IDC_PRESET_SAVE, [&](DialogDriver dialog) {
            CHECK_FALSE(dialog.IsEnabled(IDOK));
            // The first name is that of a list entry in other case, the second holds a slash. Each
            // must give one message and leave the dialog open for the next; Messages() clears the
            // log between them.
            for (const wchar_t* refused : {L"PRINTER defaults", L"a/b"}) {
                NameIt(refused)(dialog);
                CHECK(dialog.IsOpen());
                CHECK(Messages().size() == 1);
            }
            dialog.Type(IDC_PRESET_NEW_NAME, L"Handout");
            dialog.Type(IDC_PRESET_NEW_COMMENT, L"For the weekly meeting");
            dialog.CheckConventions();
            dialog.Screenshot(L"preset_name");
            dialog.Ok();
        });
        // The entry for current settings is gone, since the settings now are those of Handout.
        CHECK(page.Texts(IDC_PRESET_LIST) == Texts{L"Printer defaults", L"Handout"});
        CHECK(page.Text(IDC_PRESET_COMMENT) == L"For the weekly meeting");
        page.CheckConventions();
        page.Screenshot(L"presets");
    }

    // Handout was saved with A4. This document's Letter must survive, while the layout, the 4
    // pages per sheet and the 3 copies come from the preset.
    settings.dmPaperSize = DMPAPER_LETTER;
    OpenSheet sheet(printer, {.devmode = settings});
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    page.ChooseText(IDC_PRESET_LIST, L"Handout");
    CHECK(std::ranges::count(page.Texts(IDC_PRESET_SUMMARY), L"Copies\t:3") == 1);
    const DRIVER_DEVMODE result = sheet.Apply();
    CHECK(result.dmPaperSize == DMPAPER_LETTER);
    CHECK(result.pdLayoutMode == LayoutMode::Nup);
    CHECK(result.pdNupPages == 4);
    CHECK(result.dmCopies == 3);
    CHECK(FieldText(result.pdPresetName) == "Handout");

    // A change made on another page ends the match with Handout, so the selection must move.
    sheet.Page(IDD_COPIES_DUPLEX).Click(IDC_REVERSE_ORDER);
    CHECK(sheet.Page(IDD_PRESETS).SelectedText(IDC_PRESET_LIST) == L"Current settings");
    CHECK(Messages() == Texts{});
}

TEST_CASE_FIXTURE(PresetUser, "a user starts with the installed presets, and with the defaults selected")
{
    // Only the installed file is filled here; the user's own has not been written yet.
    ScratchStore installed(printer.Binding(), printer.File(L"KTPRESET.DAT"));
    installed.Put("Two copies", WithCopies(2, settings));
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    CHECK(page.Texts(IDC_PRESET_LIST) == Texts{L"Printer defaults", L"Two copies"});
    CHECK(page.SelectedText(IDC_PRESET_LIST) == L"Printer defaults");
    CHECK(page.Texts(IDC_PRESET_SUMMARY) == Texts{});
    for (const int button : {IDC_PRESET_SAVE, IDC_PRESET_DELETE, IDC_PRESET_EXPORT})
        CHECK_FALSE(page.IsEnabled(button));
    CHECK_FALSE(sheet.IsModified());

    page.ChooseText(IDC_PRESET_LIST, L"Two copies");
    CHECK(sheet.IsModified());
    CHECK(sheet.Apply().dmCopies == 2);
    CHECK(page.SelectedText(IDC_PRESET_LIST) == L"Two copies");

    printer.messages.answers = {IDYES};
    page.Click(IDC_PRESET_DELETE);
    // Deleting removes the entry but not its effect: the 2 copies stay in force, now without a
    // preset name.
    CHECK(page.Texts(IDC_PRESET_LIST) == Texts{L"Printer defaults", L"Current settings"});
    const DRIVER_DEVMODE result = sheet.Ok();
    CHECK(result.dmCopies == 2);
    CHECK(FieldText(result.pdPresetName).empty());
}

TEST_CASE_FIXTURE(PresetUser, "settings that no longer are their preset's stay reachable while others are tried")
{
    own.Put("Mine", WithCopies(2, settings));
    DRIVER_DEVMODE impossible = settings;
    impossible.dmDefaultSource = models::kTray4;
    own.Put("Tray 4", impossible);
    // The document names Mine, which has 2 copies, but is opened with 5. The contents decide, not
    // the name, so it shows as current settings.
    SetField(settings.pdPresetName, "Mine");
    OpenSheet sheet(printer, {.devmode = WithCopies(5, settings)});
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    CHECK(page.SelectedText(IDC_PRESET_LIST) == L"Current settings");

    page.ChooseText(IDC_PRESET_LIST, L"Mine");
    page.ChooseText(IDC_PRESET_LIST, L"Printer defaults");
    CHECK(page.SelectedText(IDC_PRESET_LIST) == L"Printer defaults");
    page.ChooseText(IDC_PRESET_LIST, L"Current settings");
    // The 5 copies must come back even after two other entries were chosen in between.
    CHECK(sheet.Apply().dmCopies == 5);

    page.ChooseText(IDC_PRESET_LIST, L"Tray 4");
    // The preset asks for a tray that this printer does not have, so applying it must end with
    // another source.
    CHECK(sheet.Apply().dmDefaultSource != models::kTray4);
}

TEST_CASE_FIXTURE(PresetUser, "a change of the system's settings does not undo the chosen preset")
{
    own.Put("Mine", WithCopies(2, settings));
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    page.ChooseText(IDC_PRESET_LIST, L"Mine");
    // Sent to the page, the list's parent, while the choice of Mine has not been applied yet.
    page.Item(IDC_PRESET_LIST).Parent().Send(WM_SETTINGCHANGE);
    CHECK(sheet.Ok().dmCopies == 2);
}

TEST_CASE_FIXTURE(PresetUser, "the user is told when the printer cannot take a preset as it is")
{
    // 30000 still fits the 16-bit dmCopies but is more than the printer takes. The lowered count
    // is no longer the preset's, so the result must not carry its name.
    own.Put("Too many", WithCopies(30000, settings));
    OpenSheet sheet(printer);
    sheet.Page(IDD_PRESETS).ChooseText(IDC_PRESET_LIST, L"Too many");
    const DRIVER_DEVMODE result = sheet.Ok();
    CHECK(Messages() == Texts{L"Some of the settings cannot be used on this printer and have been changed."});
    CHECK(result.dmCopies < 30000);
    CHECK(FieldText(result.pdPresetName).empty());
}

TEST_CASE_FIXTURE(PresetUser, "an exported preset is alone in its file, and is imported under a free name")
{
    own.Put("A", WithCopies(2, settings));
    other.Put("X", settings);
    other.Put("Y", settings);
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    page.ChooseText(IDC_PRESET_LIST, L"A");

    chosenFile = other.Path();
    // The first export is answered No and leaves X and Y in the file. The second replaces the
    // whole file, so A does not join them.
    printer.messages.answers = {IDNO, IDYES};
    page.Click(IDC_PRESET_EXPORT);
    CHECK(other.List() == Names{"X", "Y"});
    page.Click(IDC_PRESET_EXPORT);
    CHECK(proposedFile == L"A.DAT");
    CHECK(other.List() == Names{"A"});
    CHECK(other.Contents().size() == 1568);

    // The name A is taken, so the import asks for another. This script gives none, and nothing may
    // be added.
    page.Click(IDC_PRESET_IMPORT, [](DialogDriver dialog) { CHECK_FALSE(dialog.IsEnabled(IDC_PRESET_KEEP_PAPER)); });
    CHECK(own.List() == Names{"A"});
    page.Click(IDC_PRESET_IMPORT, NameIt(L"B"));
    CHECK(page.Texts(IDC_PRESET_LIST) == Texts{L"Printer defaults", L"A", L"B"});
    CHECK(FieldText(own.Settings("B").pdPresetName) == "B");
    // This call also empties the log, so the comparison further down starts with the next click.
    CHECK(Messages().size() == 4);

    const Bytes before = own.Contents();
    // The user's own file in another spelling, with a dot folder and small letters. Import and
    // export must both recognise it, which a plain comparison of the path texts would not do.
    chosenFile = FolderOf(own.Path()) + L".\\ktpreset.dat";
    page.Click(IDC_PRESET_IMPORT);
    page.Click(IDC_PRESET_EXPORT);
    chosenFile = other.Path();
    other.Overwrite(TextBytes("No presets"));
    page.Click(IDC_PRESET_IMPORT);
    chosenFile = L"C:\\no such folder\\A.DAT";
    page.Click(IDC_PRESET_EXPORT);
    // One message for each of the four clicks above, in their order.
    CHECK(Messages() == Texts{L"These settings are in your list already. Choose a different file.",
                              L"This file holds your list of saved settings. Choose a different file.",
                              L"The file is damaged, or does not contain settings for this printer.",
                              SystemErrorText(ERROR_PATH_NOT_FOUND)});
    CHECK(own.Contents() == before);
}

TEST_CASE_FIXTURE(PresetUser, "a preset named like an entry of the page's own is imported under a new name")
{
    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    chosenFile = other.Path();
    for (const char* reserved : {"printer DEFAULTS", "Current settings", ""}) {
        CAPTURE(reserved);
        // Emptied in each pass, so that the file holds just the one preset under test.
        other.Overwrite({});
        other.Put(reserved, WithCopies(2, settings));
        page.Click(IDC_PRESET_IMPORT, [](DialogDriver dialog) {
            NameIt(L"Printer defaults")(dialog);
            CHECK(dialog.IsOpen());
            dialog.Cancel();
        });
        CHECK(own.List() == Names{});
    }
    CHECK(Messages().size() == 3);

    // The file still holds the preset of the last pass, the one with the empty name.
    page.Click(IDC_PRESET_IMPORT, NameIt(L"Two copies"));
    page.ChooseText(IDC_PRESET_LIST, L"Two copies");
    CHECK(page.SelectedText(IDC_PRESET_LIST) == L"Two copies");
    CHECK(page.IsEnabled(IDC_PRESET_DELETE));
    CHECK(sheet.Apply().dmCopies == 2);
}

TEST_CASE_FIXTURE(PresetUser, "the summary puts each difference from the defaults into words")
{
    // Each case changes a copy of the defaults and gives the whole summary expected, label and
    // value parted by a tab and a colon. The case of unused details sets fields whose layout mode
    // or cover flag is off, so it expects no lines.
    const struct {
        const char* name;
        void (*change)(DRIVER_DEVMODE&);
        Texts lines;
    } cases[] = {
        {"copies", [](auto& dm) { dm.dmCopies = 2; }, {L"Copies\t:2", L"Collate\t:On"}},
        {"unused details", [](auto& dm) { dm.pdNupPages = 9, dm.pdCover1Print = 1; }, {}},
        {"turned",
         [](auto& dm) { dm.dmOrientation = DMORIENT_LANDSCAPE, dm.pdFeature7 = 1; },
         {L"Orientation\t:Landscape, upside down"}},
        {"poster",
         [](auto& dm) {
             dm.pdLayoutMode = LayoutMode::Poster;
             dm.pdPosterColumns = dm.pdPosterRows = 2;
             dm.pdLayoutResolution = 300;
             // 150 dots at 300 to the inch make the 0.5 in of the expected line.
             dm.pdPosterOverlap = 150;
         },
         {L"Poster\t:2 x 2 sheets (0.5 in)"}},
        {"zoom",
         [](auto& dm) { dm.pdLayoutMode = LayoutMode::Zoom, dm.pdZoomPercent = 80, dm.pdZoomAnchor = 4; },
         {L"Zoom\t:80% (Center)"}},
        {"sides",
         [](auto& dm) { dm.dmDuplex = DMDUP_VERTICAL; },
         {L"2-sided\t:Flip on long edge (margin 0.0 in)", L"2-sided method\t:Automatic"}},
        {"cover",
         [](auto& dm) { dm.pdCoverFlags = CoverFlags::Cover2, dm.pdCover2Source = DMBIN_MANUAL; },
         {L"Back cover\t:Blank", L"Back cover source\t:Bypass tray"}},
        {"fonts",
         [](auto& dm) { dm.pdTrueTypeFlags = TrueTypeFlags::GlyphImages | TrueTypeFlags::NoResidentFonts; },
         {L"TrueType fonts\t:As graphics", L"Printer fonts\t:Not used"}},
        {"box",
         [](auto& dm) { dm.pdJobType = JobType::SecureBox, SetField(dm.pdBoxName, "12"); },
         {L"Job type\t:Secure box (12)"}},
        {"marks",
         [](auto& dm) {
             dm.pdOverlayFlags = OverlayFlags::Print;
             SetField(dm.pdOverlayFileName, "Letterhead");
             dm.pdWatermarkFlags = WatermarkFlags::Print;
             SetField(dm.pdWatermark.text, "Sample");
         },
         {L"Overlay\t:Print with form \"Letterhead\"", L"Watermark\t:\"Sample\" (not saved)"}},
    };
    for (const auto& [name, change, lines] : cases) {
        // A fresh copy for each case, so that one change does not show up in the next summary.
        DRIVER_DEVMODE changed = settings;
        change(changed);
        own.Put(name, changed);
    }

    OpenSheet sheet(printer);
    const DialogDriver page = sheet.Page(IDD_PRESETS);
    // The presets are chosen one after another in the same sheet, so lines left over from the one
    // before would fail the comparison.
    for (const auto& [name, change, lines] : cases) {
        page.ChooseText(IDC_PRESET_LIST, ToWide(name));
        CHECK(page.Texts(IDC_PRESET_SUMMARY) == lines);
    }
}

} // namespace kt::test

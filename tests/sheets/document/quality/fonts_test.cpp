#include "common/base/byte_reader.h"
#include "common/resources/framework.h"
#include "common/resources/quality.h"
#include "common/system/files.h"
#include "sheets/document/quality/font_table.h"
#include "tests/support/open_sheet.h"
#include "tests/support/printing.h"
#include "tests/support/settings_printer.h"

#include <doctest.h>

namespace kt::test {
namespace {

std::vector<std::string> Mappings(std::span<const FontSubstitution> table)
{
    std::vector<std::string> lines;
    for (const FontSubstitution& font : table)
        lines.push_back(font.trueTypeFace + '>' + font.deviceFont);
    return lines;
}

TEST_CASE("the table stores what differs from the defaults, and remembers absent fonts until it is reset")
{
    using Lines = std::vector<std::string>;
    const auto western = [](const char* name) { return FontSubstitution{.trueTypeFace = name, .substitutable = true}; };
    sheets::FontTable table({{"beta"}, western("Sans"), western("beta"), {"Kanji"}, western("Mono")}, {"Sans", "Mono"},
                            {{"beta", "Mono"}, {"Kanji", "Sans"}, {"Mono", ""}, {"Gone", "Sans"}, {"Lost", "Other"}});
    CHECK(Mappings(table.Faces()) == Lines{"beta>Mono", "Kanji>", "Mono>", "Sans>Sans"});
    CHECK(Mappings(table.RecordsToStore()) == Lines{"beta>Mono", "Mono>", "Gone>Sans"});

    table.RestoreDefaults();
    CHECK(Mappings(table.Faces()) == Lines{"beta>", "Kanji>", "Mono>Mono", "Sans>Sans"});
    CHECK(table.RecordsToStore().empty());
}

TEST_CASE("a substitution is saved on a fresh profile, or the user is told, and the printer's font is then used")
{
    const SettingsPrinter printer;
    const std::wstring path = GetFontSubstitutionPath(printer.Binding());
    const auto substitute = [&](DialogDriver dialog) {
        dialog.ChooseText(IDC_FONT_TABLE, L"Liberation Sans\t(No substitute)");
        dialog.ChooseText(IDC_SUBSTITUTE, L"KT Serif");
        CHECK(dialog.SelectedText(IDC_FONT_TABLE) == L"Liberation Sans\tKT Serif");
        dialog.CheckConventions();
        dialog.Screenshot(L"font-substitutions");

        CreateFolders(path);
        dialog.Ok();
        CHECK(printer.messages.shown.size() == 1);
        RemoveDirectoryW(path.c_str());
        RemoveDirectoryW(FolderOf(path).c_str());
        dialog.Ok();
    };

    OpenSheet sheet(printer, {.flags = DM_USER_DEFAULT});
    const DialogDriver page = sheet.Page(IDD_QUALITY_COLOR);
    page.Choose(IDC_RASTER_MODE, 0);
    page.Click(IDC_OPEN_TRUETYPE_FONTS, [&](DialogDriver dialog) {
        dialog.Tick(IDC_USE_DEVICE_FONTS, false);
        CHECK_FALSE(dialog.IsEnabled(IDC_OPEN_FONT_TABLE));
        dialog.Tick(IDC_USE_DEVICE_FONTS);
        dialog.Click(IDC_FONTS_AS_BITMAPS);
        dialog.CheckConventions();
        dialog.Screenshot(L"truetype-fonts");
        dialog.Click(IDC_OPEN_FONT_TABLE, substitute);
        dialog.Ok();
    });
    const DRIVER_DEVMODE dm = sheet.Ok();
    CHECK(dm.pdTrueTypeFlags == TrueTypeFlags::DownloadBitmaps);

    const Bytes file = ReadWholeFile(path).value();
    CHECK(file.size() == 212);
    CHECK(ByteReader(file).ReadArray<uint32_t>(5) == std::vector<uint32_t>{0x4D46, 20, 1, 1, 0});
    const PrintedJob job = Print(printer, dm, {[](HDC dc) {
                                     WriteText(dc, {100, 200}, 80, L"Hello", L"Liberation Sans");
                                 }});
    CHECK(AsText(job.bytes).find("KTSerif") != std::string_view::npos);
    DeleteFileW(path.c_str());
}

} // namespace
} // namespace kt::test

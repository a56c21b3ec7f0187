/*
 * Builds printers from sample models, asks them through Enumerate for their lists and
 * capabilities, and checks ids, names, counts and the handling of buffers. The model is changed
 * before the SettingsPrinter is made from it. Everything else is stored first, by SaveUserPapers,
 * Fit, StorePrinterDevmode or the tray table's Save, and asked for afterwards, so the answers have
 * to come by way of the stored data.
 */
#include "common/system/files.h"
#include "common/system/printer.h"
#include "common/system/user_folder.h"
#include "sheets/core/form_tray_table.h"
#include "tests/sheets/core/fixtures.h"

namespace kt::sheets {

using namespace models;
using test::SettingsPrinter;

namespace {

template <class Item>
std::vector<int> IdsOf(const std::vector<Item>& items)
{
    std::vector<int> ids;
    for (const Item& item : items)
        ids.push_back(item.id);
    return ids;
}

// Offers room for exactly one record and ties the two results together: a count of 1 must come
// with success, and any other count with ERROR_NOT_SUPPORTED, which the caller sees as an empty
// optional.
std::optional<MYPRINTER_CAPS_INFO> Ask(const SettingsPrinter& printer, PrinterCaps requested)
{
    MYPRINTER_CAPS_INFO caps{requested};
    DWORD bytes = sizeof caps;
    DWORD count = 0;
    const DWORD result = printer.Enumerate(PrinterInfoList::Capabilities, &caps, bytes, count);
    CHECK(result == (count == 1 ? ERROR_SUCCESS : ERROR_NOT_SUPPORTED));
    return count == 1 ? std::optional(caps) : std::nullopt;
}

// The version is a template argument because a plain WINAPI function pointer cannot carry a
// captured value; each instance has its number built in.
template <DWORD Major>
BOOL WINAPI PretendVersion(OSVERSIONINFOW* version)
{
    version->dwPlatformId = VER_PLATFORM_WIN32_NT;
    version->dwMajorVersion = Major;
    return TRUE;
}

} // namespace

TEST_CASE("papers are listed as the model's, the custom size, then the user's")
{
    Model model = SampleModel();
    auto& rows = model.papers->rows;
    // Each added row is a copy of the last one with the next id, until the model has 30 papers.
    // With the custom size at index 30 and the user's two papers behind it, the list comes to 33.
    while (rows.size() < 30)
        rows.emplace_back(Paper(rows.back())).id++;
    const SettingsPrinter printer(model);
    SaveUserPapers(printer, {MetricPaper("Card", 1000, 1500), MetricPaper("Banner", 2100, 9000)});

    // Both start at 1 to show that they are overwritten. Without a buffer the call reports the
    // size needed, 5082 bytes for 33 records of 154 each, and a count of 0, since nothing was
    // copied.
    DWORD bytes = 1;
    DWORD count = 1;
    CHECK(printer.Enumerate(PrinterInfoList::Papers, nullptr, bytes, count) == ERROR_SUCCESS);
    CHECK(bytes == 5082);
    CHECK(count == 0);

    auto papers = printer.List<MYPRINTER_PAPER_INFO>(PrinterInfoList::Papers);
    REQUIRE(papers.size() == 33);
    CHECK(FieldText(papers[3].name) == L"A4");
    CHECK(papers[3].length == 2970);
    CHECK(papers[30].id == 256);
    CHECK(FieldText(papers[30].name) == L"Custom size");
    CHECK(papers[31].id == 456);
    CHECK(FieldText(papers[32].name) == L"Banner");

    // The buffer is one byte short of 11 records. Only the 10 that fit whole are written, the call
    // still succeeds, and the -1 in the eleventh shows that no part of a record was put there.
    papers[10].id = -1;
    bytes = 11 * sizeof papers[0] - 1;
    CHECK(printer.Enumerate(PrinterInfoList::Papers, papers.data(), bytes, count) == ERROR_SUCCESS);
    CHECK(count == 10);
    CHECK(papers[10].id == -1);
}

TEST_CASE("the user's papers are looked for where each version of Windows keeps application data")
{
    const SettingsPrinter printer;
    const std::wstring levels = L"KT Sample\\KT-450\\KT GDI\\";
    CHECK(ResolveUserDataFolder(printer.Binding()).ends_with(L"\\AppData\\LocalLow\\" + levels));

    wchar_t roaming[MAX_PATH];
    wchar_t oldProfile[MAX_PATH];
    ExpandEnvironmentStringsW(L"%APPDATA%\\", roaming, MAX_PATH);
    ExpandEnvironmentStringsW(L"%SystemRoot%\\Profiles\\%USERNAME%\\Application Data\\", oldProfile, MAX_PATH);
    // For each pretended version the list is saved in the folder expected for it before
    // GetVersionExW is redirected. Finding the card, id 456, at the end of the list then proves
    // that this folder was looked in. The file is deleted so that later lookups there do not find
    // it.
    for (const auto& [version, folder] : {std::pair{&PretendVersion<5>, roaming}, {&PretendVersion<4>, oldProfile}}) {
        CUserPaperList list;
        list.SetFolder(folder + levels);
        list.Add(MetricPaper("Card", 1000, 1500));
        REQUIRE(list.Save());

        const host::Redirection pretend("GetVersionExW", version);
        CHECK(printer.List<MYPRINTER_PAPER_INFO>(PrinterInfoList::Papers).back().id == 456);
        DeleteFileW((folder + levels + L"UDPAPER.DAT").c_str());
    }
}

TEST_CASE("the lists and capabilities follow the model and what is installed")
{
    Model model = SampleModel();
    // Flagging the first resolution as unlisted leaves one entry, which the check below expects to
    // be 600.
    model.resolutions->rows.front().flags |= RenderFlags::Unlisted;
    const SettingsPrinter printer(model);
    Fit(printer, OptionClass::OptionalTrays, kTray4);

    const auto bins = printer.List<MYPRINTER_BIN_INFO>(PrinterInfoList::Bins);
    // Tray 4 appears because Fit stored it as installed; tray 3, which was not fitted, is left
    // out. The manual tray stays last.
    CHECK(IdsOf(bins) == std::vector<int>{DMBIN_AUTO, DMBIN_UPPER, DMBIN_LOWER, kTray4, DMBIN_MANUAL});
    CHECK(bins[3].name[0] != 0);
    CHECK(IdsOf(printer.List<MYPRINTER_MEDIA_INFO>(PrinterInfoList::MediaTypes)) == std::vector{1, +kThickMedia, 2});
    CHECK(printer.List<uint32_t>(PrinterInfoList::PagesPerSheet) == std::vector<uint32_t>{1, 2, 4, 6, 8, 9, 16});
    CHECK(printer.List<DEVICE_FONT_SUPPORT>(PrinterInfoList::DeviceFontInfo).at(0).fontCount == 3);
    const auto resolutions = printer.List<MYPRINTER_RESOLUTION_INFO>(PrinterInfoList::Resolutions);
    REQUIRE(resolutions.size() == 1);
    CHECK(resolutions[0].x == 600);

    DWORD bytes = 0;
    DWORD count = 1;
    CHECK(printer.Enumerate(PrinterInfoList{12}, nullptr, bytes, count) == 120);
    CHECK(count == 0);

    const auto memory = Ask(printer, PrinterCaps::Memory).value();
    CHECK(memory.memoryKb == 65536);
    // The amount of memory is filled in, yet the mask of answered questions stays empty when
    // nothing else was asked.
    CHECK(memory.answered == PrinterCaps{});

    DRIVER_DEVMODE turned = printer.Defaults();
    turned.pdFeature7 = 1;
    StorePrinterDevmode(printer.Handle(), turned);
    Fit(printer, OptionClass::Finishers, kNoFinisher, OptionValue::None);
    Fit(printer, OptionClass::Finishers, kConsoleFinisher, OptionValue::Installed | OptionValue::Stapler);
    // The record is compared byte by byte, so a change to any field shows. The answered mask 0xFEF
    // is the requested 0xFFF without the bit 0x010. MAKELONG puts its first number in the low
    // word, here 900 and 2970.
    const MYPRINTER_CAPS_INFO expected{
        PrinterCaps{0xFFF},  PrinterCaps{0xFEF},   1, 999, 270, 1, 65536, 45, 1, 45, 1, 1,
        MAKELONG(900, 1400), MAKELONG(2970, 12000)};
    CHECK(std::ranges::equal(BytesOf(Ask(printer, expected.requested).value()), BytesOf(expected)));
}

TEST_CASE("a bare model answers only what it knows")
{
    Model model = MinimalModel();
    model.fallbackResolutions = {.defaultId = 1, .rows = {{1, 300, 300}, {2, 600, 300}}};
    const SettingsPrinter printer(model);
    CHECK(printer.List<MYPRINTER_RESOLUTION_INFO>(PrinterInfoList::Resolutions).size() == 1);
    CHECK_FALSE(Ask(printer, PrinterCaps::Memory | PrinterCaps::Duplex | PrinterCaps::MaxExtent));
    // Of two questions only the one that the model can answer is marked; the call as a whole fails
    // only when, as above, none of them can be answered.
    CHECK(Ask(printer, PrinterCaps::Staple | PrinterCaps::Color).value().answered == PrinterCaps::Staple);
}

TEST_CASE("the papers in the trays are stored, named once each, and forgotten with their paper or tray")
{
    const SettingsPrinter printer;
    const auto ready = [&] {
        std::vector<std::wstring> names;
        for (const auto& paper : printer.List<MYPRINTER_READY_PAPER>(PrinterInfoList::ReadyPapers))
            names.push_back(paper.name);
        return names;
    };
    // With nothing stored yet, the one ready paper depends on the country's system of measurement.
    CHECK(ready() == std::vector<std::wstring>{IsMetricCountry() ? L"A4" : L"Letter"});

    SaveUserPapers(printer, {MetricPaper("Card", 1000, 1500)});
    Fit(printer, OptionClass::OptionalTrays, kTray4);
    CFormTrayTable trays(printer.Handle());
    CHECK_FALSE(trays.Save());
    // The upper tray is set twice and the later A4 replaces A3. A4 is also given to tray 3 but
    // named once, and 460 is no paper of the user's, so it gets no name: the ready papers are A4
    // and Card.
    for (const auto& [source, paper] : {std::pair<int16_t, int16_t>{DMBIN_UPPER, DMPAPER_A3},
                                        {kTray3, DMPAPER_A4},
                                        {kTray4, 456},
                                        {DMBIN_MANUAL, 460},
                                        {DMBIN_UPPER, DMPAPER_A4}})
        trays.SetRecord({.source = source, .paper = paper});
    REQUIRE(trays.Save());
    CHECK(ready() == std::vector<std::wstring>{L"A4", L"Card"});

    // Papers of a file that is not understood are not gone, and their trays keep them.
    const std::wstring paperFile = JoinPath(ResolveUserDataFolder(printer.Binding()), L"UDPAPER.DAT");
    const Bytes papers = ReadWholeFile(paperFile).value();
    // One changed byte is enough to make the file one that is not understood; the original bytes
    // are kept to restore it below.
    Bytes later = papers;
    later[4] = 2;
    REQUIRE(ReplaceWholeFile(paperFile, later));
    CFormTrayTable stored(printer.Handle());
    REQUIRE(stored.Load());
    CHECK(stored.FindByTray(DMBIN_MANUAL)->paper == 460);
    CHECK_FALSE(trays.ValidateCustomPapers());
    REQUIRE(ReplaceWholeFile(paperFile, papers));

    // The first call returns true because paper 460 is now known not to exist; the second finds
    // nothing left to change.
    CHECK(trays.ValidateCustomPapers());
    CHECK_FALSE(trays.ValidateCustomPapers());
    trays.RemoveUninstalledTrays(CInstalledOptions(printer.Handle(), printer.Binding()));
    // Four trays had records. Tray 3 is not fitted, so its record goes and tray 4 moves up to
    // index 1.
    REQUIRE(trays.Records().size() == 3);
    CHECK(trays.Records()[1].source == kTray4);
    CHECK(trays.Records()[1].kind == 7);
}

} // namespace kt::sheets

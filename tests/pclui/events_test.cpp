#include "common/interfaces/escapes.h"
#include "common/system/files.h"
#include "common/system/printer.h"
#include "common/system/registry.h"
#include "tests/doubles/script.h"
#include "tests/pclui/front_printer.h"
#include "tests/support/detectable_model.h"
#include "tests/support/printing.h"

using namespace kt;
using namespace kt::models;
using namespace kt::test;

namespace {

using Numbers = std::vector<int>;

Numbers escapes; ///< The code and the input size of each.

int WINAPI NoteEscape(HDC, int code, int size, const char*, int, char*)
{
    escapes.insert(escapes.end(), {code, size});
    return 1;
}

int Raise(const FrontPrinter& printer, int event, void* in = nullptr, DEVMODEW** out = nullptr)
{
    return printer.Entry<decltype(DrvDocumentEvent)>("DrvDocumentEvent")(printer.Handle(), nullptr, event, 0, in,
                                                                         sizeof *out, out);
}

/// What the graphics library gets when a DC is created with `given`.
DRIVER_DEVMODE SettingsOfNewDc(const FrontPrinter& printer, DEVMODEW* given)
{
    DOCEVENT_CREATEDCPRE request{.pdm = given};
    DEVMODEW* prepared = nullptr;
    REQUIRE(Raise(printer, DOCUMENTEVENT_CREATEDCPRE, &request, &prepared) == DOCUMENTEVENT_SUCCESS);
    REQUIRE(AsOwnDevmode(prepared));
    const DRIVER_DEVMODE settings = *AsOwnDevmode(prepared);
    CHECK(Has(settings.pdRuntimeFlags, RuntimeFlags::AllocatedByEvent) == (prepared != given));

    static HGLOBAL freed;
    freed = nullptr;
    const host::Redirection noting(
        "GlobalFree", +[](HGLOBAL block) WINAPI { return GlobalFree(freed = block); });
    const auto post = printer.Export<decltype(uiDrvDocumentEvent)>("uiDrvDocumentEvent");
    post(printer.Handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, 0, &prepared, 0, nullptr);
    CHECK(freed == (prepared != given ? prepared : nullptr));
    return settings;
}

Numbers Stored(const FrontPrinter& printer, OptionClass optionClass)
{
    Numbers keys;
    for (const sheets::INSTALLED_OPTION& row : sheets::BuildInstalledOptions(printer.Handle(), printer.Binding()))
        if (row.optionClass == optionClass && row.IsInstalled()) keys.push_back(row.key);
    return keys;
}

RegistryKey InstallerKey()
{
    RegistryKey key = CreateKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KT Sample\\KT-450");
    REQUIRE(WriteDword(key.get(), L"Installed Option", 0x11));
    return key;
}

} // namespace

TEST_CASE("The events of a document reach the graphics library as escapes")
{
    const FrontPrinter printer;
    const host::Redirection noting("ExtEscape", NoteEscape);
    for (const wchar_t* output : {L"C:\\job.prn", static_cast<const wchar_t*>(nullptr)}) {
        DOCINFOW document{.lpszOutput = output};
        DOCINFOW* request = &document;
        CHECK(Raise(printer, DOCUMENTEVENT_STARTDOCPRE, &request) == DOCUMENTEVENT_SUCCESS);
    }
    for (const int event : {DOCUMENTEVENT_ENDDOCPRE, DOCUMENTEVENT_ENDDOCPOST, DOCUMENTEVENT_ABORTDOC})
        CHECK(Raise(printer, event) == DOCUMENTEVENT_SUCCESS);
    CHECK(Raise(printer, DOCUMENTEVENT_STARTPAGE) == DOCUMENTEVENT_UNSUPPORTED);
    CHECK(escapes == Numbers{0x7FFF, 22, 0x7FFF, 0, 0x7FFE, 0, 0x7FFD, 0});
}

TEST_CASE("A new DC gets valid settings from any DEVMODE")
{
    const FrontPrinter printer;
    const DRIVER_DEVMODE defaults = SettingsOfNewDc(printer, nullptr);

    DRIVER_DEVMODE given = ForeignDevmode(156);
    const DRIVER_DEVMODE converted = SettingsOfNewDc(printer, &given);
    CHECK(converted.dmCopies == 3);
    CHECK(converted.dmPaperSize == DMPAPER_A5);
    CHECK(converted.pdRenderMode == defaults.pdRenderMode);

    // What follows the overlay in the older layout is not what follows it in ours.
    given = defaults;
    given.dmDriverExtra = kOlderPrivateSize;
    given.pdFeature15 = 1;
    SetField(given.pdPresetName, "misread");
    const DRIVER_DEVMODE older = SettingsOfNewDc(printer, &given);
    CHECK(older.pdFeature15 == 1);
    CHECK(FieldText(older.pdPresetName) == "");

    given = defaults;
    given.dmPaperSize = DMPAPER_ENV_10;
    given.dmDefaultSource = kTray4;
    CHECK(SettingsOfNewDc(printer, &given).dmDefaultSource != kTray4);
}

TEST_CASE("ResetDC leaves a running job the quality settings that it cannot change")
{
    bool keeps = false;
    SUBCASE("the raster mode on any model") {}
    SUBCASE("all of them where the model says so")
    {
        keeps = true;
    }
    Model model = SampleModel();
    Set(model.modelFlags->flags, ModelFlags::KeepQualityInJob, keeps);
    const FrontPrinter printer(model);
    DRIVER_DEVMODE dm = test::Settings(printer, {L"media=A5", L"mode=vector"});
    host::PrinterDc dc(printer.Name(), &dm);
    const auto afterReset = [&](const DRIVER_DEVMODE& wanted) {
        dc.Reset(wanted);
        DRIVER_DEVMODE running{};
        dc.Escape(Raw(DriverEscape::GetDevmode), {}, {reinterpret_cast<uint8_t*>(&running), sizeof running});
        return running;
    };
    dc.BeginDocument(L"Test");
    dc.BeginPage();
    dc.FinishPage();

    dm.pdRenderMode = kTextMode;
    dm.dmOrientation = DMORIENT_LANDSCAPE;
    const DRIVER_DEVMODE running = afterReset(dm);
    CHECK((running.pdRenderMode == kTextMode) == !keeps);
    CHECK(running.dmOrientation == DMORIENT_LANDSCAPE);
    dm.pdRasterMode = 1;
    CHECK(afterReset(dm).pdRasterMode == 0);
}

TEST_CASE("A new printer learns its options from the device")
{
    const Script device{{"MPMakeSelPortInfo", "3,192.0.2.1"},
                        {"MPGetSysDescr", "KT-450"},
                        {"MPGetMaxTray", "5"},
                        {"MPGetTrayInfo", "BYPASS,TRAY1,TRAY2,TRAY3,TRAY4"},
                        {"MPGetMemSize", "262144"},
                        {"MPGetDupUnit", "0"}};
    const RegistryKey installer = InstallerKey();
    Model model = DetectableModelWithTools();
    model.modelFlags->flags |= ModelFlags::PrinterApi;
    model.files.push_back({ModelFile::DriverApi, FileNameKind::Library, "API.DLL"});
    const FrontPrinter printer(model);

    CHECK(Stored(printer, OptionClass::OptionalTrays) == Numbers{kTray3, kTray4});
    CHECK(Stored(printer, OptionClass::Memory) == Numbers{kMemory128, kMemory64});
    CHECK(Stored(printer, OptionClass::Duplex).empty());
    CHECK_FALSE(ReadDword(installer.get(), L"Installed Option"));

    const auto data = [&](const wchar_t* name) { return ReadPrinterData(printer.Handle(), name).value_or(Bytes()); };
    CHECK(data(L"InstallOption").size() == 16 * sheets::BuildInstalledOptions(nullptr, printer.Binding()).size());
    CHECK(std::ranges::equal(data(L"SPLUserModePrinterDriver"), BytesOf(L"KTUMDRV.DLL")));
    CHECK(AsText(data(L"{1BE9A268-B64B-439C-A97D-34414F19A758}#API_DriverInterface32"))
              .starts_with(AsText(TextBytes(L"API.DLL"))));
    CHECK(ReadPrinterDword(printer.Handle(), L"MetricCountry") == IsMetricCountry());
    CHECK(FieldText(LoadPrinterDevmode(printer.Handle()).value().pdUserName) == "");
}

TEST_CASE("Without a device to ask, a printer follows the set-up program and later the schema")
{
    const RegistryKey installer = InstallerKey();
    FrontPrinter printer(DetectableModelWithTools());
    CHECK(Stored(printer, OptionClass::Duplex).size() == 1);
    CHECK(Stored(printer, OptionClass::HardDisk).empty());
    CHECK(Stored(printer, OptionClass::OutputBins) == Numbers{kStandardBin, kSeparatorBin});

    const Script schema{{kSchemaDeviceName, "255,KT-450"}, {"Duplex", "2,0"}};
    REQUIRE(ReplaceWholeFile(printer.File(L"SCHEMA.INI"), TextBytes("[Duplex]\r\n")));
    const auto raise = printer.Entry<decltype(DrvPrinterEvent)>("DrvPrinterEvent");
    CHECK(raise(printer.name.data(), PRINTER_EVENT_CONFIGURATION_CHANGE, 0, reinterpret_cast<LPARAM>(L"Duplex")));
    CHECK(Stored(printer, OptionClass::Duplex).empty());
    DeleteFileW(printer.File(L"SCHEMA.INI").c_str());
}

TEST_CASE("A connection is refreshed under the spooler's identity, and the client gets its own back")
{
    FrontPrinter printer;
    static std::string steps;
    const host::Redirection revert(
        "RevertToPrinterSelf", +[]() WINAPI -> HANDLE { return &(steps += "spooler "); });
    const host::Redirection impersonate(
        "ImpersonatePrinterClient", +[](HANDLE client) WINAPI -> BOOL {
            if (client == &steps) steps += "client";
            return TRUE;
        });
    REQUIRE(WritePrinterDword(printer.Handle(), L"SPLUserModePrinterDriver", 0));

    const auto raise = printer.Entry<decltype(DrvPrinterEvent)>("DrvPrinterEvent");
    CHECK(raise(printer.name.data(), PRINTER_EVENT_CACHE_REFRESH, 0, 0));
    CHECK(steps == "spooler client");
    CHECK(std::ranges::equal(ReadPrinterData(printer.Handle(), L"SPLUserModePrinterDriver").value(),
                             BytesOf(L"KTUMDRV.DLL")));
}

TEST_CASE("An upgrade brings the printer's default settings into the driver's form")
{
    FrontPrinter printer;
    DRIVER_DEVMODE old = ForeignDevmode(sizeof(DEVMODEW));
    PRINTER_INFO_8W stored{&old};
    REQUIRE(SetPrinterInfo(printer.Handle(), stored));

    const auto upgrade = printer.Entry<decltype(DrvUpgradePrinter)>("DrvUpgradePrinter");
    DRIVER_UPGRADE_INFO_1 request{printer.name.data()};
    CHECK_FALSE(upgrade(2, reinterpret_cast<BYTE*>(&request)));
    CHECK(upgrade(1, reinterpret_cast<BYTE*>(&request)));
    const auto upgraded = GetPrinterInfo<PRINTER_INFO_8W>(printer.Handle());
    REQUIRE(AsOwnDevmode(upgraded->pDevMode));
    CHECK(upgraded->pDevMode->dmCopies == 3);
}

/*
 * Sends DEVMODEs of several sizes and layouts through the driver, on the way applications take,
 * DocumentPropertiesW, and on the spooler's, DrvConvertDevMode. Both have to respect the sizes
 * that a DEVMODE declares and must not read an older private part by the current layout. The last
 * case removes the driver's files one after another, so each of its steps builds on the deletions
 * before it. Each case works on a FrontPrinter of its own.
 */
#include "common/interfaces/despool_request.h"
#include "common/interfaces/driver_modules.h"
#include "host/dc/printer_dc.h"
#include "tests/pclui/front_printer.h"

using namespace kt;
using namespace kt::test;

namespace {

DRIVER_DEVMODE Merged(FrontPrinter& printer, DRIVER_DEVMODE dm)
{
    // Input and output are the same structure, so whatever the driver leaves unwritten beyond the
    // declared sizes comes back as the caller had it.
    REQUIRE(DocumentPropertiesW(nullptr, printer.Handle(), printer.name.data(), &dm, &dm,
                                DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK);
    return dm;
}

/// The error; 0 after success.
DWORD Convert(FrontPrinter& printer, DWORD mode, DEVMODEW* in, DEVMODEW* out, LONG& size)
{
    const auto convert = printer.Entry<decltype(DrvConvertDevMode)>("DrvConvertDevMode");
    // GetLastError means something only after a failure; after success it may still hold an older
    // error.
    return convert(printer.name.data(), in, out, &size, mode) ? ERROR_SUCCESS : GetLastError();
}

} // namespace

TEST_CASE("DocumentProperties merges within the sizes of the caller's DEVMODE")
{
    FrontPrinter printer;
    CHECK(DocumentPropertiesW(nullptr, printer.Handle(), printer.name.data(), nullptr, nullptr, 0) == 1320);
    DRIVER_DEVMODE own = printer.Settings();
    REQUIRE(AsOwnDevmode(&own));
    CHECK(own.dmDeviceName == std::wstring(GetDriverInfo<DRIVER_INFO_2W>(printer.Handle())->pName));

    const DRIVER_DEVMODE small = Merged(printer, ForeignDevmode(kDevmodeSize400));
    CHECK(small.dmSize == kDevmodeSize400);
    CHECK(small.dmDriverExtra == 0);
    CHECK(small.dmCopies == 3);
    CHECK(small.dmPaperLength == 2100);
    // This member lies beyond the size the caller declared, so its filling must survive the merge.
    CHECK(small.dmPanningWidth == 0xA5A5A5A5);

    // The rules move an envelope out of the drawer, but the application may be about to change the paper.
    own.dmPaperSize = DMPAPER_A4;
    own.dmDefaultSource = models::kTray4;
    CHECK(Merged(printer, own).dmDefaultSource == models::kTray4);
    // Without its field bit the tray is no longer the caller's wish, and the rules may replace it.
    own.dmFields &= ~DM_DEFAULTSOURCE;
    CHECK(Merged(printer, own).dmDefaultSource == DMBIN_AUTO);
}

TEST_CASE("DocumentProperties takes and gives back an older private part only where its layout is ours")
{
    FrontPrinter printer;
    DRIVER_DEVMODE older = printer.Settings();
    older.dmDriverExtra = kOlderPrivateSize;
    older.pdBookletMode = BookletBinding::Right;
    // Read as ours, this would turn the watermark on, and with it the composition of the job.
    auto* privatePart = reinterpret_cast<uint8_t*>(static_cast<PRIVATE_DEVMODE*>(&older));
    // From here to the end of the older part the two layouts differ. The bytes must come back
    // unchanged, and none may be taken for a current setting.
    std::fill(privatePart + kSharedWithOlderLayout, privatePart + kOlderPrivateSize, 0xFF);
    const Bytes tail(privatePart + kSharedWithOlderLayout, privatePart + kOlderPrivateSize);

    const DRIVER_DEVMODE merged = Merged(printer, older);
    CHECK(merged.dmDriverExtra == kOlderPrivateSize);
    CHECK(merged.pdBookletMode == BookletBinding::Right);
    CHECK_FALSE(Has(merged.pdJobFlags, JobFlags::NeedsComposition));
    const auto* mergedPart = reinterpret_cast<const uint8_t*>(static_cast<const PRIVATE_DEVMODE*>(&merged));
    CHECK(Bytes(mergedPart + kSharedWithOlderLayout, mergedPart + kOlderPrivateSize) == tail);
}

TEST_CASE("The spooler gets the default DEVMODE, and any DEVMODE in older sizes")
{
    FrontPrinter printer;
    DRIVER_DEVMODE defaults{};
    LONG size = 0;
    // A size of 0 makes the call fail but report the 1320 bytes needed, which the next call passes
    // back in.
    CHECK(Convert(printer, CDM_DRIVER_DEFAULT, nullptr, &defaults, size) == ERROR_INSUFFICIENT_BUFFER);
    CHECK(size == 1320);
    REQUIRE(Convert(printer, CDM_DRIVER_DEFAULT, nullptr, &defaults, size) == ERROR_SUCCESS);
    CHECK(AsOwnDevmode(&defaults));

    DRIVER_DEVMODE old{};
    REQUIRE(Convert(printer, CDM_CONVERT351, &defaults, &old, size) == ERROR_SUCCESS);
    CHECK(std::vector<int>{size, old.dmSize, old.dmDriverExtra, old.dmSpecVersion, old.dmDriverVersion} ==
          std::vector{300, 188, 112, 0x320, 0x350});
    // The private part follows directly on the shorter public part, at byte 188 and not where
    // DRIVER_DEVMODE has it, so it is read from the raw bytes.
    CHECK(AsText(BytesOf(old).subspan(188, 4)) == "DTZQ");

    DRIVER_DEVMODE current = BlankDevmode();
    // The size is still the 300 that the last conversion left there, too little for a result of
    // 1320 bytes.
    CHECK(Convert(printer, CDM_CONVERT, &old, &current, size) == ERROR_INVALID_PARAMETER);
    size = 2000;
    REQUIRE(Convert(printer, CDM_CONVERT, &old, &current, size) == ERROR_SUCCESS);
    CHECK(size == 1320);
    CHECK(current.pdCapsA == defaults.pdCapsA);

    // What follows the watermark in the older layout is not what follows it in ours.
    DRIVER_DEVMODE older = defaults;
    older.dmDriverExtra = kOlderPrivateSize;
    older.pdFeature15 = 1;
    // The name lies outside the shared part, so it has to be dropped, while pdFeature15 is carried
    // over.
    SetField(older.pdPresetName, "misread");
    current = BlankDevmode();
    REQUIRE(Convert(printer, CDM_CONVERT, &older, &current, size) == ERROR_SUCCESS);
    CHECK(current.pdFeature15 == 1);
    CHECK(FieldText(current.pdPresetName).empty());
}

TEST_CASE("Without one of its files the driver says so and does not print")
{
    FrontPrinter printer;
    const DRIVER_DEVMODE settings = printer.Settings();
    DRIVER_DEVMODE defaults;
    LONG size = sizeof defaults;

    // The player program alone is not missed when a device context is made, and no message
    // appears.
    REQUIRE(DeleteFileW(printer.File(kPlayerProgram).c_str()));
    CHECK_NOTHROW(host::PrinterDc(printer.Name(), &settings));

    REQUIRE(DeleteFileW(printer.File(kPlayerLibrary).c_str()));
    // Without the library settings can still be had, but printing is refused with a single
    // message.
    CHECK(Convert(printer, CDM_DRIVER_DEFAULT, nullptr, &defaults, size) == ERROR_SUCCESS);
    CHECK_THROWS_WITH(host::PrinterDc(printer.Name(), &settings), "the driver refuses to print");
    REQUIRE(printer.messages.shown.size() == 1);
    CHECK(printer.messages.shown[0].text == L"Cannot find the necessary files.\r\nInstall the printer driver again.");

    // Once this file is gone too, not even the default DEVMODE can be had.
    REQUIRE(DeleteFileW(printer.File(L"KTRES.DLL").c_str()));
    CHECK(Convert(printer, CDM_DRIVER_DEFAULT, nullptr, &defaults, size) == ERROR_FILE_NOT_FOUND);
}

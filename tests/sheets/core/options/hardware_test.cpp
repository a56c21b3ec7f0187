// Settings against installed options, through the interface library and a real printer.
#include "tests/sheets/core/options/resolved_settings.h"
#include "tests/support/settings_printer.h"

#include <cstring>

using namespace kt;
using namespace kt::models;
using namespace kt::sheets;
using kt::test::RowOf;

TEST_CASE("Settings that need missing hardware are reset, and survive once it is fitted")
{
    Model description = SampleModel();
    // Collation now hangs on the hard disk and 600 dpi on a memory of 128, so both have to fall
    // back while these are missing.
    description.collate = {CollateFlags::Offered, RequiredUnits::HardDisk};
    RowOf(description.resolutions->rows, k600Dpi).requiredMemory = 128;
    const test::SettingsPrinter printer(description);
    CInstalledOptions options(printer.Handle(), printer.Binding());
    CFeatureAvailability availability(printer.Binding(), options);
    options.ClearClass(OptionClass::Duplex);
    options.ClearClass(OptionClass::HardDisk);
    // Defaults and Merge take no options argument, so the changes have to be stored before either
    // is called.
    REQUIRE(options.Save());

    const DRIVER_DEVMODE defaults = printer.Defaults();
    CHECK(defaults.pdFeature21 == kSecondDuplexKind);
    CHECK(defaults.pdHostCollate == kOn);
    // Works on a copy, so the same demands can be laid over the defaults here and over an already
    // merged result further down.
    const auto wanting = [](DRIVER_DEVMODE dm) {
        dm.dmDuplex = DMDUP_VERTICAL;
        dm.dmDefaultSource = dm.pdCover1Source = kTray3;
        dm.pdStapleCode = 1;
        dm.pdPunchCode = 2;
        dm.pdFinishingCode = 513;
        dm.pdResolutionKind = k600Dpi;
        return dm;
    };

    DRIVER_DEVMODE dm = wanting(defaults);
    dm.pdLayoutMode = LayoutMode::Booklet;
    dm.pdJobType = JobType::Proof;
    // One merge has to undo a whole chain: without the duplex unit the sides become simplex, and
    // the booklet, which needs both sides, goes as well.
    dm = printer.Merge(dm);
    CHECK(dm.dmDuplex == DMDUP_SIMPLEX);
    CHECK(dm.pdLayoutMode == LayoutMode::None);
    CHECK(dm.pdJobType == JobType::None);
    CHECK(dm.dmDefaultSource == DMBIN_AUTO);
    CHECK(dm.pdCover1Source == DMBIN_AUTO);
    // The codes are not negative, so a sum of 0 means that each of them is 0.
    CHECK(dm.pdStapleCode + dm.pdPunchCode + dm.pdFinishingCode == 0);
    CHECK(dm.pdFinisherKey == kNoFinisher);
    CHECK(dm.dmPrintQuality == 300);

    const auto model = BuildOptionModel(availability, nullptr, dm);
    CHECK(model->GetBlockingSettings(Feature::Booklet, LayoutMode::Booklet) == std::vector{Setting::InstalledOptions});
    CHECK(model->IsBlockedBy(Feature::PaperSource, kTray3, Setting::InstalledOptions));

    for (const auto unit : {OptionClass::Duplex, OptionClass::HardDisk, OptionClass::OptionalTrays, OptionClass::Memory,
                            OptionClass::DeptCode})
        options.SetValue(unit, 1, OptionValue::Installed);
    // Cleared first, so that the console finisher is the only one. It gets a stapler but no punch
    // unit, which is why the same request now keeps staple 1 and still loses punch 2.
    options.ClearClass(OptionClass::Finishers);
    availability.MarkFinisherInstalled(kConsoleFinisher, false, true);
    REQUIRE(options.Save());
    // The base is the result of the first merge, so the duplex kind and the host collation must be
    // corrected in settings that were made for the bare printer.
    dm = printer.Merge(wanting(dm));
    CHECK(dm.dmDuplex == DMDUP_VERTICAL);
    CHECK(dm.pdFeature21 == kFirstDuplexKind);
    CHECK(dm.pdHostCollate == kOff);
    CHECK(dm.dmDefaultSource == kTray3);
    CHECK(dm.pdStapleCode == 1);
    CHECK(dm.pdPunchCode == 0);
    CHECK(dm.pdFinishingCode == 513);
    CHECK(dm.pdFinisherKey == kConsoleFinisher);
    CHECK(dm.pdOptionalTrayCount == 1);
    CHECK(dm.pdDiskCapacity == 40);
    CHECK(dm.dmPrintQuality == 600);
    CHECK(Has(dm.pdDeptFlags, DeptFlags::InUse));
    // The default is 257, so the 513 above is the user's choice that was kept and not a default
    // filled in.
    CHECK(printer.Defaults().pdFinishingCode == 257);

    // From now on the kind is the user's choice again.
    dm.pdFeature21 = kSecondDuplexKind;
    // Compares every byte, so a merge of settings that are already valid may not touch a single
    // field.
    const DRIVER_DEVMODE again = printer.Merge(dm);
    CHECK(std::memcmp(&again, &dm, sizeof dm) == 0);
}

TEST_CASE("A model without finishers or any other option revises cleanly")
{
    const test::SettingsPrinter printer(MinimalModel());
    DRIVER_DEVMODE dm = printer.Defaults();
    dm.dmPaperSize = DMPAPER_A5;
    dm.dmDuplex = DMDUP_VERTICAL;
    dm.pdStapleCode = 1;
    dm = printer.Merge(dm);
    CHECK(dm.dmPaperSize == DMPAPER_A5);
    CHECK(dm.dmDuplex == DMDUP_SIMPLEX);
    CHECK(dm.dmPrintQuality == 600);
    CHECK(dm.pdStapleCode == 0);
    CHECK(dm.pdFinisherKey == kNoFinisher);
}

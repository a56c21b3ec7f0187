/*
 * Checks which options count as installed, and which features follow from them, when the model,
 * the stored printer data and later changes each have a say. CInstalledOptions holds the list, and
 * CFeatureAvailability answers from the model and that list together, so a change to the options
 * shows in the next answer. Most cases use a printer without stored data; the first one goes
 * through the printer's registry data and back.
 */
#include "common/base/byte_writer.h"
#include "common/system/spooler.h"
#include "sheets/core/feature_availability.h"
#include "sheets/core/trays.h"
#include "tests/sheets/core/fixtures.h"
#include "tests/support/loaded_model.h"

namespace kt::sheets {

using namespace models;

namespace {

/// A printer as it is delivered.
struct Delivered {
    explicit Delivered(const Model& description) : model(description) {}

    // The order of the members matters: options is built from model, and availability from both.
    // The null printer handle means that there is no stored data to read, so the list holds the
    // model's defaults.
    test::LoadedModel model;
    CInstalledOptions options{nullptr, model};
    CFeatureAvailability availability{model, options};
};

} // namespace

TEST_CASE("stored options count only where the model lets them be set")
{
    Model model = SampleModel();
    model.hardDisk->rows.front().fit = OptionFit::Standard;
    const test::SettingsPrinter printer(model);

    ByteWriter stored;
    // This record has no installed flag, yet the disk counts as installed below, because the model
    // makes it standard and not a matter of choice.
    stored.Write(INSTALLED_OPTION{.optionClass = OptionClass::HardDisk, .key = 1, .settable = 1});
    // The model has no memory module 77, so this record must add nothing to the total.
    stored.Write(INSTALLED_OPTION{.optionClass = OptionClass::Memory, .key = 77, .value = OptionValue::Installed});
    stored.Write(INSTALLED_OPTION{.optionClass = OptionClass::Memory, .key = 2, .value = OptionValue::Installed});
    // Three records of 16 bytes and 5 more make 53 bytes; the remainder is too short for a record
    // and must not upset the reading.
    WritePrinterData(printer.Handle(), L"InstallOption", REG_BINARY, stored.Zeros(5).Span());

    CInstalledOptions options(printer.Handle(), printer.Binding());
    CHECK(options.IsInstalled(OptionClass::HardDisk, 1));
    // 64 MB of base memory and the 256 MB of module 2.
    CHECK(CFeatureAvailability(printer.Binding(), options).GetTotalMemory() == 64 + 256);
    CHECK(options.FindInstalled(OptionClass::Memory, 2)->key == 2);

    options.SetChangePaperTray(false);
    REQUIRE(options.Save());
    CHECK(ReadPrinterDword(printer.Handle(), L"InstallOptionSize") == options.GetCount() * 16);
    CHECK(ReadPrinterData(printer.Handle(), L"ChangePaperTray") == Bytes{0});
    CHECK_FALSE(CInstalledOptions(printer.Handle(), printer.Binding()).GetChangePaperTray());

    options.LoadDefaults();
    CHECK(options.CountInstalled(OptionClass::Memory) == 0);
    CHECK(options.GetChangePaperTray());
}

TEST_CASE("the trays of a standard unit start installed, and so does a department code that is on by default")
{
    Model model = SampleModel();
    model.feedingUnits[1].fit |= OptionFit::Standard;
    // The second tray is a copy of the first under the id 270, so the unit that is now standard
    // has two trays, and both start installed.
    model.feedingUnits[1].trays.push_back(model.feedingUnits[1].trays[0]);
    model.feedingUnits[1].trays[1].id = 270;
    model.deptCode->rules |= DeptCodeRules::OnByDefault;
    Delivered printer(model);

    CHECK(printer.options.CountInstalled(OptionClass::OptionalTrays) == 2);
    CHECK(printer.availability.IsPaperSourceUsable(270));
    CHECK_FALSE(printer.availability.IsPaperSourceUsable(kTray3));
    CHECK(printer.options.CountInstalled(OptionClass::DeptCode) == 1);
    CHECK(printer.options.FindNthOfUnit(OptionClass::OptionalTrays, TrayUnit::Special, 0)->key == kLargeCapacityTray);

    CHECK(CountStandardTrays(printer.model) == 2);
    CHECK(CountAllUnitTrays(printer.model) == 4);
    CHECK(GetOptionalTrayId(printer.model, 2) == 270);
    // Past the last optional tray the answer is 0, not an error.
    CHECK(GetOptionalTrayId(printer.model, 3) == 0);
    CHECK(FindSwitchableUnit34(printer.model) == kSeparatorBin);
}

TEST_CASE("memory beyond the model's maximum pushes earlier modules out, unless it has no maximum")
{
    // The base of 64 with modules of 128 and 256 makes 448, which a maximum of 448 just allows. A
    // maximum of 400 does not, so the earlier module of 128 goes and 320 remain. A maximum of 0
    // means no limit.
    for (const auto& [maximum, total] : {std::pair{448u, 448u}, {400, 320}, {0, 448}}) {
        Model model = SampleModel();
        model.memory->sizes.maximum = maximum;
        for (auto& module : model.memory->rows)
            module.fit |= OptionFit::Standard;
        CHECK(Delivered(model).availability.GetTotalMemory() == total);
    }
}

TEST_CASE("a feature is available once all the hardware that it needs is there")
{
    Model model = SampleModel();
    model.duplex->unit.method1Needs |= RequiredUnits::Memory;
    // Duplex now needs 192 MB in total. The base alone is 64, so it becomes available only when
    // module 1 adds its 128; the booklet does not wait for that.
    model.duplex->unit.method1Memory = 64 + 128;
    model.collate->requiredUnits = RequiredUnits::HardDisk | RequiredUnits::Finisher;
    Delivered printer(model);
    auto& [loaded, options, availability] = printer;

    CHECK_FALSE(availability.IsDuplexAvailable());
    CHECK(availability.IsBookletAvailable());
    options.SetValue(OptionClass::Memory, 1, OptionValue::Installed);
    CHECK(availability.IsDuplexAvailable());
    options.ClearClass(OptionClass::Duplex);
    CHECK_FALSE(availability.IsAnyDuplexAvailable());
    CHECK_FALSE(availability.IsBookletAvailable());

    CHECK_FALSE(availability.IsCollateAvailable());
    CHECK(availability.MarkFinisherInstalled(kOffsetStacker, true, true));
    // Both accessories were passed as true, but the offset stacker is stored as plainly installed.
    CHECK(options.Find(OptionClass::Finishers, kOffsetStacker)->value == OptionValue::Installed);
    CHECK(availability.MarkFinisherInstalled(kCompactFinisher, true, false));
    CHECK(Raw(options.Find(OptionClass::Finishers, kCompactFinisher)->value) == 0x10001);
    // Collating needs the disk and a finisher together. The disk was there from the start, so
    // marking a finisher completes the set, and clearing the disk below breaks it again.
    CHECK(availability.IsCollateAvailable());

    // The disk comes as standard, but it is optional, so only the list counts.
    CHECK(availability.IsJobTypeAvailable(JobType::SecureBox));
    options.ClearClass(OptionClass::HardDisk);
    CHECK_FALSE(availability.IsJobTypeAvailable(JobType::SecureBox));
    CHECK_FALSE(availability.IsCollateAvailable());
    CHECK(availability.GetDiskCapacity() == 0);
}

} // namespace kt::sheets

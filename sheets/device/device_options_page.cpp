#include "sheets/device/device_options_page.h"

#include "common/base/format.h"
#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/system/spooler.h"
#include "sheets/core/detection/detection.h"
#include "sheets/core/detection/fitting.h"
#include "sheets/core/options/installed_rules.h"
#include "sheets/core/trays.h"
#include "sheets/framework/control_layout.h"
#include "sheets/framework/lists.h"

namespace kt::sheets {
namespace {

constexpr COMBO_ITEM kFittedChoices[] = {{IDS_DEVICE_NOT_INSTALLED, false}, {IDS_DEVICE_INSTALLED, true}};
constexpr COMBO_ITEM kDeptCodeChoices[] = {{IDS_ON, true}, {IDS_OFF, false}};
constexpr COMBO_ITEM kTraySwitchChoices[] = {{IDS_DEVICE_SWITCH_TRAYS, true}, {IDS_DEVICE_KEEP_TRAY, false}};

bool IsInstalled(const INSTALLED_OPTION* row)
{
    return row && row->IsInstalled();
}

void SetInstalled(INSTALLED_OPTION* row, bool installed)
{
    if (row) row->value = InstalledIf(installed);
}

SIZE PictureSize()
{
    BITMAP bitmap{};
    GetObjectW(LoadResourceBitmap(IDB_DEVICE_PICTURE).get(), sizeof bitmap, &bitmap);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

} // namespace

void CDeviceOptionsPage::OnInitDialog()
{
    if (const SIZE size = PictureSize(); size.cx > 0) picture_.Resize(size.cx, size.cy);
    SetUpTrayCount();
    ArrangeRows();
    const ui::Window diskLabel = Item(IDC_DEVICE_DISK_LABEL);
    if (TakeLabelFromModel(diskLabel, ResourceKey::OptionLabel1))
        GrowControlToSize(diskLabel, {0, 2 * ui::Height(diskLabel.Bounds())});
    // The finisher's row is as tall as its list, whatever its label says.
    TakeLabelFromModel(Item(IDC_DEVICE_FINISHER_LABEL), ResourceKey::OptionLabel2);
    FillLists();
    ConnectLists();

    OnClick(IDC_DEVICE_QUERY, [this] { QueryDevice(); });
    OnClick(IDC_DEVICE_WEB, [this] { RunUrlJumpDialog(WebLinks::InstalledOptions); });
    OnClick(IDC_DEVICE_DEFAULTS, [this] {
        options_.LoadDefaults();
        MarkModified();
        RefreshControls();
    });
}

/// The rows of what this model cannot have are left out, and the others close up.
void CDeviceOptionsPage::ArrangeRows()
{
    const auto installable = [this](OptionClass option) { return availability_.IsClassUserInstallable(option); };
    const CONTROL_GROUP rows[] = {
        {{IDC_DEVICE_TRAYS, IDC_DEVICE_TRAYS_LABEL, IDC_DEVICE_TRAYS_SPIN, IDC_DEVICE_TRAYS_RANGE},
         installable(OptionClass::OptionalTrays) && trayCounts_.highest > trayCounts_.lowest},
        {{IDC_DEVICE_SIDE_FEEDER, IDC_DEVICE_SIDE_FEEDER_LABEL}, availability_.HasType5TrayUnit()},
        {{IDC_DEVICE_DUPLEX, IDC_DEVICE_DUPLEX_LABEL}, installable(OptionClass::Duplex)},
        {{IDC_DEVICE_DISK, IDC_DEVICE_DISK_LABEL}, availability_.HasClassOptions(OptionClass::HardDisk)},
        {{IDC_DEVICE_MEMORY, IDC_DEVICE_MEMORY_LABEL}, installable(OptionClass::Memory)},
        {{IDC_DEVICE_FINISHER, IDC_DEVICE_FINISHER_LABEL}, installable(OptionClass::Finishers)},
        {{IDC_DEVICE_PUNCH, IDC_DEVICE_PUNCH_LABEL}, availability_.HasOptionalPunchUnit()},
        {{IDC_DEVICE_STAPLER, IDC_DEVICE_STAPLER_LABEL}, availability_.HasOptionalStapler()},
        {{IDC_DEVICE_OUTPUT_BIN, IDC_DEVICE_OUTPUT_BIN_LABEL}, availability_.HasSwitchableUnit34()},
        {{IDC_DEVICE_DEPT_CODE, IDC_DEVICE_DEPT_CODE_LABEL}, options_.CountOfClass(OptionClass::DeptCode) != 0},
        {{IDC_DEVICE_TRAY_SWITCH, IDC_DEVICE_TRAY_SWITCH_LABEL}, options_.IsChangePaperTraySupported()},
    };
    ShowControlGroups(*this, rows, Direction::Vertical);
    EnableItems({IDC_DEVICE_DISK, IDC_DEVICE_DISK_LABEL}, disk_.IsShown() && installable(OptionClass::HardDisk));
}

bool CDeviceOptionsPage::TakeLabelFromModel(ui::Window label, ResourceKey key) const
{
    const std::wstring text = LoadString(QueryOrZero<RESOURCE_RECORD>(binding_, key).resourceId);
    if (text.empty()) return false;
    label.SetText(text);
    return text.find(L'\n') != text.npos;
}

void CDeviceOptionsPage::SetUpTrayCount()
{
    const int standard = CountStandardTrays(binding_);
    trayCounts_ = {standard, standard + CountOptionalTrays(binding_)};
    Item(IDC_DEVICE_TRAYS_RANGE).SetText(Format(LoadString(IDS_DEVICE_TRAYS_RANGE), standard, trayCounts_.highest));
    traySpin_.SetRange({standard, standard + CountAllUnitTrays(binding_) - CountType5UnitTrays(binding_)});
    trayCount_.SetLimit(1);

    trayCount_.OnChange([this] { InstallTrays(trayCount_.Number()); });
    trayCount_.OnLeave([this] { ShowTrayCount(); });
}

void CDeviceOptionsPage::FillLists()
{
    for (const ui::ComboBox* list : {&sideFeeder_, &duplex_, &disk_, &punch_, &stapler_, &outputBin_})
        FillComboFromIdTable(*list, kFittedChoices);
    FillComboFromIdTable(deptCode_, kDeptCodeChoices);
    FillComboFromIdTable(traySwitch_, kTraySwitchChoices);

    for (const uint32_t megabytes : ListMemorySizes(binding_))
        memory_.Add(Format(LoadString(IDS_DEVICE_MEMORY_SIZE), megabytes), megabytes);

    if (!options_.Find(OptionClass::Finishers, kNoFinisher)) finisher_.Add(LoadString(IDS_NONE), kNoFinisher);
    for (const INSTALLED_OPTION& finisher : RowsOfClass(options_, OptionClass::Finishers))
        finisher_.Add(LoadString(finisher.nameId), finisher.key);
}

void CDeviceOptionsPage::ConnectLists()
{
    OnChoice(sideFeeder_, [this](bool fitted) { SetInstalled(SideFeederRow(), fitted); });
    OnChoice(outputBin_, [this](bool fitted) { SetInstalled(OutputBinRow(), fitted); });
    OnChoice(disk_, [this](bool fitted) { options_.SetValue(OptionClass::HardDisk, 1, InstalledIf(fitted)); });
    OnChoice(deptCode_, [this](bool on) { options_.SetValue(OptionClass::DeptCode, 1, InstalledIf(on)); });
    OnChoice(traySwitch_, [this](bool on) { options_.SetChangePaperTray(on); });
    OnChoice(memory_, [this](int megabytes) { PickMemoryModules(binding_, options_, megabytes); });
    OnChoice(punch_, [this](bool fitted) { SetFinisherUnit(OptionValue::PunchUnit, fitted); });
    OnChoice(stapler_, [this](bool fitted) { SetFinisherUnit(OptionValue::Stapler, fitted); });
    OnChoice(finisher_, [this](int key) {
        options_.ClearClass(OptionClass::Finishers);
        availability_.MarkFinisherInstalled(key, punch_.SelectedData() == kOn, stapler_.SelectedData() == kOn);
    });
    OnChoice(duplex_, [this](bool fitted) {
        options_.SetValue(OptionClass::Duplex, 1, InstalledIf(fitted));
        if (DRIVER_DEVMODE& defaults = context_.dmDefaults; Has(defaults.pdCapsA, CapsA::DuplexKind))
            defaults.pdFeature21 = IsFitted(OptionClass::Duplex) ? kFirstDuplexKind : kSecondDuplexKind;
    });
}

void CDeviceOptionsPage::OnChoice(ui::ComboBox& list, std::function<void(int)> change)
{
    list.OnChoose([this, change](int value) {
        change(value);
        MarkModified();
        RefreshControls();
    });
}

void CDeviceOptionsPage::RefreshControls()
{
    ShowTrayCount();
    ShowFinisher();
    sideFeeder_.SelectData(IsInstalled(SideFeederRow()));
    outputBin_.SelectData(IsInstalled(OutputBinRow()));
    duplex_.SelectData(IsFitted(OptionClass::Duplex));
    disk_.SelectData(IsFitted(OptionClass::HardDisk));
    deptCode_.SelectData(IsFitted(OptionClass::DeptCode));
    memory_.SelectData(availability_.GetTotalMemory());
    traySwitch_.SelectData(options_.GetChangePaperTray());
    picture_.Redraw();
}

/// The edit is left alone, for the user may still be typing.
void CDeviceOptionsPage::InstallTrays(int total)
{
    const int standard = trayCounts_.lowest;
    for (int index = 0; standard + index < trayCounts_.highest; ++index)
        SetInstalled(options_.Find(OptionClass::OptionalTrays, GetOptionalTrayId(binding_, index)),
                     standard + index < total);
    MarkModified();
    picture_.Redraw();
}

void CDeviceOptionsPage::ShowTrayCount() const
{
    const auto installed = [this](TrayUnit unit) { return options_.CountInstalled(OptionClass::OptionalTrays, unit); };
    trayCount_.SetNumber(trayCounts_.lowest + installed(TrayUnit::Feeder1) + installed(TrayUnit::Feeder2));
    picture_.Redraw();
}

void CDeviceOptionsPage::ShowFinisher() const
{
    const INSTALLED_OPTION* row = options_.FindInstalled(OptionClass::Finishers);
    const auto finisher = row ? QueryOne<FINISHER_RECORD>(binding_, row->key) : std::nullopt;
    finisher_.SelectData(row ? row->key : kNoFinisher);
    punch_.SelectData(row && Has(row->value, OptionValue::PunchUnit));
    stapler_.SelectData(row && Has(row->value, OptionValue::Stapler));
    EnableItems({IDC_DEVICE_PUNCH, IDC_DEVICE_PUNCH_LABEL},
                punch_.IsShown() && finisher && finisher->punchUnit == UnitFitting::Optional);
    EnableItems({IDC_DEVICE_STAPLER, IDC_DEVICE_STAPLER_LABEL},
                stapler_.IsShown() && finisher && finisher->stapler == UnitFitting::Optional);
}

void CDeviceOptionsPage::SetFinisherUnit(OptionValue unit, bool fitted)
{
    if (INSTALLED_OPTION* row = options_.Find(OptionClass::Finishers, finisher_.SelectedData().value_or(kNoFinisher)))
        Set(row->value, unit, fitted);
}

INSTALLED_OPTION* CDeviceOptionsPage::SideFeederRow() const
{
    return options_.Find(OptionClass::OptionalTrays, GetType5UnitTrayId(binding_, 0));
}

INSTALLED_OPTION* CDeviceOptionsPage::OutputBinRow() const
{
    return options_.Find(OptionClass::OutputBins, FindSwitchableUnit34(binding_));
}

void CDeviceOptionsPage::QueryDevice()
{
    const CInstalledOptions before = options_;
    const DetectionResult result = [this] {
        const ui::BusyScope busy(Sheet());
        return DetectOptionsFromDevice(availability_, context_.szPortName);
    }();

    // Even a query that fails in the end may have learnt something.
    const bool changed = !std::ranges::equal(before.GetRecords(), options_.GetRecords(), {}, &INSTALLED_OPTION::value,
                                             &INSTALLED_OPTION::value);
    if (changed) MarkModified();
    RefreshControls();
    if (result != DetectionResult::Done)
        ShowMessage(IDS_DEVICE_NO_ANSWER, IDS_DEVICE_CAPTION, MB_ICONEXCLAMATION);
    else
        ShowMessage(changed ? IDS_DEVICE_UPDATED : IDS_DEVICE_UNCHANGED, IDS_DEVICE_CAPTION, MB_ICONINFORMATION);
}

bool CDeviceOptionsPage::OnSetActive()
{
    const auto query = QueryOne<DEVICE_QUERY_PORTS>(binding_);
    Item(IDC_DEVICE_QUERY)
        .Enable(query && PortTypeAllowed(context_.portInfo, AddDefaultPortType(binding_, query->ports)));
    return CDevicePage::OnSetActive();
}

bool CDeviceOptionsPage::OnKillActive()
{
    FixDevmodeForOptionChanges(dm_);
    BuildOptionRules(availability_, *context_.pOptionModel);
    FixDevmodeForOptions(availability_, dm_);
    ApplyInstalledDefaults(availability_, context_.dmDefaults);
    ReapplyConstraints(true);
    return CDevicePage::OnKillActive();
}

bool CDeviceOptionsPage::Save()
{
    if (!options_.Save()) return false;
    FixPerUserDevmode();
    return SaveTrayTable();
}

bool CDeviceOptionsPage::FixDevmodeForOptionChanges(DRIVER_DEVMODE& dm) const
{
    const auto isNew = [this](OptionClass optionClass, int countAtFirst) {
        return IsFitted(optionClass) && options_.CountInstalled(optionClass) != countAtFirst;
    };
    bool changed = false;
    if (isNew(OptionClass::HardDisk, disksAtFirst_)) changed |= std::exchange(dm.pdHostCollate, kOff) != kOff;
    if (isNew(OptionClass::Duplex, duplexUnitsAtFirst_))
        changed |= std::exchange(dm.pdFeature21, kFirstDuplexKind) != kFirstDuplexKind;
    return changed;
}

void CDeviceOptionsPage::FixPerUserDevmode() const
{
    const auto user = GetPrinterInfo<PRINTER_INFO_9W>(context_.hPrinter);
    DRIVER_DEVMODE* settings = user ? AsOwnDevmode(user->pDevMode) : nullptr;
    if (settings && FixDevmodeForOptionChanges(*settings)) SetPrinterInfo(context_.hPrinter, *user);
}

} // namespace kt::sheets

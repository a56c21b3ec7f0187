/*
 * Carries the state of the printer's hardware into the option model and into a DEVMODE. For the
 * model, BuildOptionRules writes rules under Setting::InstalledOptions, which has the one value
 * kAsInstalled, and applies them in a last step. For a DEVMODE, ApplyInstalledDefaults picks
 * starting values, while FixDevmodeForOptions corrects existing ones and stores counts and keys of
 * the installed units. The stored duplex count is read back on the next correction to notice a
 * newly fitted unit.
 */
#include "sheets/core/options/installed_rules.h"

#include "common/model/model_query.h"
#include "common/settings/finishing_codes.h"
#include "sheets/core/options/loaders.h"
#include "sheets/core/options/rule_writer.h"
#include "sheets/core/papers.h"
#include "sheets/core/resolutions.h"

#include <algorithm>

namespace kt::sheets {
namespace {

// Declares the dependency only if the model has the feature, but hands back a writer in either
// case, so callers need no check of their own.
RuleWriter HardwareRules(COptionModel& model, Feature feature)
{
    if (model.FindFeature(feature)) model.AddDependency(Setting::InstalledOptions, feature);
    return {model, Setting::InstalledOptions, feature};
}

void AddTrayRules(const CFeatureAvailability& availability, COptionModel& model)
{
    // When the user cannot install trays, no rule is written at all, so this setting does not
    // limit the sources.
    if (!availability.IsClassUserInstallable(OptionClass::OptionalTrays)) return;
    // One list serves the document and both covers, since a tray is usable for all of them or for
    // none.
    std::vector<int> usable;
    for (const SOURCE_RECORD& source : QueryAllSources(model.Binding()))
        if (availability.IsPaperSourceUsable(source.id)) usable.push_back(source.id);
    for (const Feature feature : {Feature::PaperSource, Feature::Cover1Source, Feature::Cover2Source})
        HardwareRules(model, feature).AllowEach(kAsInstalled, usable);
}

void AddDuplexRules(const CFeatureAvailability& availability, COptionModel& model)
{
    if (!availability.IsClassUserInstallable(OptionClass::Duplex)) return;
    // Either kind of duplex is enough for booklets and two-sided printing. With neither, only kOff
    // and DMDUP_SIMPLEX remain.
    const bool firstKind = availability.IsDuplexAvailable();
    const bool secondKind = availability.IsDuplexMode2Available();
    HardwareRules(model, Feature::Booklet).AllowAllOr(firstKind || secondKind, kAsInstalled, kOff);
    HardwareRules(model, Feature::Duplex).AllowAllOr(firstKind || secondKind, kAsInstalled, DMDUP_SIMPLEX);

    // Here each kind depends on its own availability, unlike the rules above, which join the two.
    const RuleWriter kinds = HardwareRules(model, Feature::DuplexKind);
    kinds.AllowIf(firstKind, kAsInstalled, kFirstDuplexKind);
    kinds.AllowIf(secondKind, kAsInstalled, kSecondDuplexKind);
}

void AddResolutionRules(const CFeatureAvailability& availability, COptionModel& model)
{
    const uint32_t memory = availability.GetTotalMemory();
    const RuleWriter rules = HardwareRules(model, Feature::Resolution);
    // A resolution that needs exactly the memory present is still allowed.
    for (const RESOLUTION_RECORD& resolution : QueryAll<RESOLUTION_RECORD>(model.Binding()))
        rules.AllowIf(resolution.requiredMemory <= memory, kAsInstalled, ResolutionRecordToOptionValue(resolution.id));
}

void AddCollateRules(const CFeatureAvailability& availability, COptionModel& model)
{
    const bool printerCollates = availability.IsCollateAvailable();
    // If the printer cannot collate, the host has to, so only kOn is left.
    HardwareRules(model, Feature::HostCollate).AllowAllOr(printerCollates, kAsInstalled, kOn);
    // This rule hangs on Setting::Copies, not on the installed options. It sets the catch-all, so
    // a copy count with a rule of its own keeps that rule.
    RuleWriter(model.FindFeature(Feature::Cover1Print), Setting::Copies).OtherwiseAllowAll(printerCollates);
}

void FollowDeptCodeOption(const CInstalledOptions& options, DRIVER_DEVMODE& dm)
{
    // With no department code option in the list, the flag keeps its value; otherwise it follows
    // whether one is installed.
    if (options.CountOfClass(OptionClass::DeptCode) > 0)
        Set(dm.pdDeptFlags, DeptFlags::InUse, options.CountInstalled(OptionClass::DeptCode) > 0);
}

/// The second kind stands in while the duplex unit is missing, and gives way when one has been fitted since.
void FixDuplexKind(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    const int units = availability.Options().CountInstalled(OptionClass::Duplex);
    if (!availability.IsDuplexAvailable()) {
        if (dm.pdFeature21 == kFirstDuplexKind) dm.pdFeature21 = kSecondDuplexKind;
    } else if (dm.pdDuplexUnitCount == 0 && units > 0) {
        // The stored count dates from the last correction, so 0 there and 1 now means that a unit
        // was fitted in between. On the next run the count is 1 already, and a second kind chosen
        // by the user since then is kept.
        dm.pdFeature21 = kFirstDuplexKind;
    }
    // Must come after the comparison above, which needs the old count.
    dm.pdDuplexUnitCount = units;
}

// Each part acts only on a DEVMODE that offers the setting; the values of others stay untouched.
void FixDuplex(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    if (Has(dm.pdCapsA, CapsA::DuplexKind)) FixDuplexKind(availability, dm);
    if ((dm.dmFields & DM_DUPLEX) && !availability.IsAnyDuplexAvailable()) {
        dm.dmDuplex = DMDUP_SIMPLEX;
        Clear(dm.pdMarginFlags, MarginFlags::BindingMargin);
    }
    if (Has(dm.pdCapsB, CapsB::Booklet) && Has(dm.pdLayoutMode, LayoutMode::Booklet) &&
        !availability.IsBookletAvailable()) {
        Clear(dm.pdLayoutMode, LayoutMode::Booklet);
        // Has to follow the change of the layout mode, so that the fit to paper is matched to the
        // new layout.
        SyncFitToPaperLayout(dm);
    }
}

void FixSources(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    // The source is taken by generic reference because the fields need not share a type. A source
    // the DEVMODE does not offer is left alone even if it is unusable.
    const auto fix = [&](bool offered, auto& source) {
        if (offered && !availability.IsPaperSourceUsable(source)) source = DMBIN_AUTO;
    };
    fix(dm.dmFields & DM_DEFAULTSOURCE, dm.dmDefaultSource);
    fix(Has(dm.pdCapsA, CapsA::Cover1), dm.pdCover1Source);
    fix(Has(dm.pdCapsA, CapsA::Cover2), dm.pdCover2Source);
}

void FixJobType(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    constexpr std::pair<JobType, CapsA> kOffers[] = {
        {JobType::Proof, CapsA::ProofJobs},         {JobType::Mailbox, CapsA::MailboxJobs},
        {JobType::SecureBox, CapsA::SecureBoxJobs}, {JobType::Stored, CapsA::StoredJobs},
        {JobType::Private, CapsA::PrivateJobs},
    };
    // Job types outside the table are never changed. After a reset to None no later row matches,
    // so at most one row takes effect.
    for (const auto& [type, offer] : kOffers) {
        if (dm.pdJobType == type && Has(dm.pdCapsA, offer) && !availability.IsJobTypeAvailable(type))
            dm.pdJobType = JobType::None;
    }
}

/// Unless the user has the choice, the printer collates whenever it can.
void FixCollation(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    // With a choice of method both fields below stay as they are, including the disk capacity.
    if (Has(QueryOrZero<COLLATE_RECORD>(availability.Binding()).flags, CollateFlags::MethodChoice)) return;
    // Only switches host collation off. If the printer cannot collate, the present value is kept.
    if (availability.IsCollateAvailable()) dm.pdHostCollate = kOff;
    dm.pdDiskCapacity = availability.GetDiskCapacity();
}

// A stored code survives only if the installed finisher has the unit and lists a row that converts
// to this code. Everything else falls back to 0, which is no punch, no staple and the standard
// bin.
void FixFinishing(const MODEL_BINDING& binding, const INSTALLED_OPTION* finisher, DRIVER_DEVMODE& dm)
{
    // Rows hold types while the DEVMODE holds codes, so each row is converted before it is
    // compared.
    const auto makes = [](uint16_t code, const auto& rows, auto codeOf) {
        return std::ranges::find(rows, code, codeOf) != rows.end();
    };
    const auto has = [&](OptionValue unit) { return finisher && Has(finisher->value, unit); };
    const auto punchOf = [](const PUNCH_SUMMARY& row) { return PunchCodeFromType(row.punch.type); };
    const auto stapleOf = [](const STAPLE_RECORD& row) { return StapleCodeFromType(row.staple.type); };
    const auto binOf = [](const BIN_RECORD& row) { return FinishingCodeFromType(row.bin); };

    // The order of the tests matters: `has` is false without a finisher, so finisher->key is read
    // only when there is one. The staple and bin tests below rely on the same short circuit.
    if (!has(OptionValue::PunchUnit) ||
        !makes(dm.pdPunchCode, QueryAll<PUNCH_SUMMARY>(binding, finisher->key), punchOf))
        dm.pdPunchCode = 0;
    if (!has(OptionValue::Stapler) ||
        !makes(dm.pdStapleCode, QueryAll<STAPLE_RECORD>(binding, finisher->key), stapleOf))
        dm.pdStapleCode = 0;
    if (!finisher ||
        !makes(dm.pdFinishingCode, QueryAll<BIN_RECORD>(binding, ModelInfo::Finishers, finisher->key), binOf))
        dm.pdFinishingCode = 0;
}

} // namespace

void BuildOptionRules(CFeatureAvailability& availability, COptionModel& model)
{
    // Clears the old hardware rules before any are written. BuildFinisherRules adds staple rules
    // under the same setting, so it has to run between this call and PropagateSetting, which takes
    // effect on the complete set.
    model.RemoveSetting(Setting::InstalledOptions);
    AddTrayRules(availability, model);
    AddDuplexRules(availability, model);
    AddResolutionRules(availability, model);
    AddCollateRules(availability, model);
    BuildFinisherRules(availability, model);
    model.PropagateSetting(Setting::InstalledOptions, kAsInstalled);
}

void ApplyInstalledDefaults(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    const CInstalledOptions& options = availability.Options();
    if (Has(dm.pdCapsA, CapsA::DuplexKind))
        dm.pdFeature21 = availability.IsDuplexAvailable() ? kFirstDuplexKind : kSecondDuplexKind;
    // Host collation is the opposite of what the printer can do: off if it collates, on if it does
    // not.
    if (Has(dm.pdCapsA, CapsA::HostCollate)) dm.pdHostCollate = availability.IsCollateAvailable() ? kOff : kOn;
    FollowDeptCodeOption(options, dm);

    const INSTALLED_OPTION* finisher = options.FindInstalled(OptionClass::Finishers);
    // Without a finisher, or without a record for it, the finishing code keeps the value it came
    // with.
    if (!finisher) return;
    if (const auto record = QueryOne<FINISHER_RECORD>(availability.Binding(), finisher->key))
        dm.pdFinishingCode = FinishingCodeFromType(record->defaultBin);
}

void FixDevmodeForOptions(const CFeatureAvailability& availability, DRIVER_DEVMODE& dm)
{
    const CInstalledOptions& options = availability.Options();
    const INSTALLED_OPTION* finisher = options.FindInstalled(OptionClass::Finishers);
    FixDuplex(availability, dm);
    FixSources(availability, dm);
    FixJobType(availability, dm);
    FollowDeptCodeOption(options, dm);
    FixCollation(availability, dm);
    FixFinishing(availability.Binding(), finisher, dm);

    // Records the hardware that the settings now suit. The duplex count is stored earlier, in
    // FixDuplexKind, and only for a DEVMODE that offers the duplex kind.
    dm.pdOptionalTrayCount = options.CountInstalled(OptionClass::OptionalTrays);
    dm.pdFinisherKey = finisher ? finisher->key : kNoFinisher;
    if (Has(dm.pdCapsB, CapsB::ChangePaperTray)) dm.pdChangePaperTray = options.GetChangePaperTray();
}

} // namespace kt::sheets

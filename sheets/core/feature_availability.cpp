/*
 * Answers what one printer can do by holding the model's records against the list of installed
 * options. The small helpers decide whether a single unit is fitted and add up storage. The
 * hardware queries build on them, MeetsRequirements combines those queries, and the checks for
 * duplex, booklet, collating and job types pass their own needs to it. Each answer is worked out
 * anew from the binding and the shared option list, which MarkFinisherInstalled alone changes
 * here.
 */
#include "sheets/core/feature_availability.h"

#include "common/model/model_query.h"
#include "sheets/core/layout_limits.h"
#include "sheets/core/trays.h"

#include <algorithm>

namespace kt::sheets {
namespace {

/// What is optional counts only through the option list, even if it comes as standard.
bool IsFitted(OptionFit fit, bool installed)
{
    return Has(fit, OptionFit::Optional) ? installed : Has(fit, OptionFit::Standard);
}

/// `storage` is the hard disk or the memory.
bool HasStorage(const MODEL_BINDING& binding, const CInstalledOptions& options, OptionClass storage)
{
    // One installed option of the class makes every optional unit of it count as fitted. That is
    // enough for a question about mere presence; AddedStorage needs sizes and therefore matches
    // each unit by its id.
    const bool installed = options.CountInstalled(storage) > 0;
    return std::ranges::any_of(QueryAll<STORAGE_RECORD>(binding, storage),
                               [=](const STORAGE_RECORD& unit) { return IsFitted(unit.fit, installed); });
}

/// Without an option list, only what the model fixes.
uint32_t AddedStorage(const MODEL_BINDING& binding, const CInstalledOptions* options, OptionClass storage)
{
    uint32_t total = 0;
    // With a standard unit of 64 and an installed optional one of 128 the sum is 192. With null
    // `options` the optional unit is left out and the sum is 64.
    for (const STORAGE_RECORD& unit : QueryAll<STORAGE_RECORD>(binding, storage))
        if (IsFitted(unit.fit, options && options->IsInstalled(storage, unit.id))) total += unit.size;
    return total;
}

bool HasDuplexFlags(const MODEL_BINDING& binding, DuplexFlags any)
{
    return HasAny(QueryOrZero<DUPLEX_RECORD>(binding).flags, any);
}

bool HasModelFlags(const MODEL_BINDING& binding, ModelFlags any)
{
    return HasAny(QueryOrZero<MODEL_FLAGS_RECORD>(binding).flags, any);
}

bool HasOptionsThatAre(const MODEL_BINDING& binding, OptionClass optionClass, OptionFit any)
{
    return std::ranges::any_of(QueryOptionsOfClass(binding, optionClass),
                               [=](const INSTALLABLE_OPTION& option) { return HasAny(option.fit, any); });
}

bool IsStandardSource(const MODEL_BINDING& binding, int16_t source)
{
    return std::ranges::count(QueryAll<NAMED_ITEM>(binding, ModelInfo::Sources), source, &NAMED_ITEM::id) > 0;
}

bool EndsUpFitted(UnitFitting fitting, bool asked)
{
    // The model wins over the request at both ends: Standard is fitted even if not asked for, and
    // Unavailable is not fitted even if asked for. Other fittings follow `asked`.
    return fitting == UnitFitting::Standard || (asked && fitting != UnitFitting::Unavailable);
}

} // namespace

// All units named in `units` must be there. An amount is looked at only if its unit is named too,
// so `minMemory` without RequiredUnits::Memory has no effect. An amount that is set to 0 is always
// met, whereas an empty one asks for a fitted module or disk.
bool CFeatureAvailability::MeetsRequirements(RequiredUnits units, const FEATURE_REQUIREMENT& amounts) const
{
    const auto enoughDisk = [&] { return amounts.minDisk ? GetDiskCapacity() >= *amounts.minDisk : HasHardDisk(); };
    const auto enoughMemory = [&] {
        return amounts.minMemory ? GetTotalMemory() >= *amounts.minMemory : HasMemoryOption();
    };
    return (!Has(units, RequiredUnits::DuplexUnit) || HasDuplexUnit()) &&
           (!Has(units, RequiredUnits::HardDisk) || enoughDisk()) &&
           (!Has(units, RequiredUnits::Memory) || enoughMemory()) &&
           (!Has(units, RequiredUnits::Finisher) || HasFinisher());
}

// Looks at the first duplex method alone, so a model that has just the second one fails a
// requirement for RequiredUnits::DuplexUnit.
bool CFeatureAvailability::HasDuplexUnit() const
{
    const DuplexFlags flags = QueryOrZero<DUPLEX_RECORD>(binding_).flags;
    return Has(flags, DuplexFlags::Method1Standard) ||
           (Has(flags, DuplexFlags::Method1Optional) && options_.CountInstalled(OptionClass::Duplex) > 0);
}

bool CFeatureAvailability::HasFinisher() const
{
    return std::ranges::any_of(QueryAll<FINISHER_SUMMARY>(binding_), [this](const FINISHER_SUMMARY& finisher) {
        // A finisher without a row counts as not installed, which rules out an optional one but
        // not one that is purely standard. The kNoFinisher entry is skipped because it stands for
        // the absence of a finisher.
        const INSTALLED_OPTION* row = options_.Find(OptionClass::Finishers, finisher.id);
        return finisher.id != kNoFinisher && IsFitted(finisher.fit, row && Has(row->value, OptionValue::Installed));
    });
}

bool CFeatureAvailability::HasHardDisk() const
{
    return HasStorage(binding_, options_, OptionClass::HardDisk);
}

bool CFeatureAvailability::HasMemoryOption() const
{
    return HasStorage(binding_, options_, OptionClass::Memory);
}

uint32_t CFeatureAvailability::GetDiskCapacity() const
{
    // The capacity built into the model comes on top of the fitted units, so it counts even when
    // no disk option is installed.
    return QueryOrZero<MODEL_VALUE>(binding_, ModelInfo::HardDisk).value +
           AddedStorage(binding_, &options_, OptionClass::HardDisk);
}

uint32_t CFeatureAvailability::GetTotalMemory() const
{
    // The sum is not limited to the record's `maximum`: a base of 256 with fitted modules of 512
    // gives 768.
    return QueryOrZero<MEMORY_RECORD>(binding_).base + AddedStorage(binding_, &options_, OptionClass::Memory);
}

uint32_t CFeatureAvailability::GetStandardMemory() const
{
    // The null option list keeps optional modules out, whatever is installed.
    return QueryOrZero<MEMORY_RECORD>(binding_).base + AddedStorage(binding_, nullptr, OptionClass::Memory);
}

uint32_t CFeatureAvailability::GetExpandedMemory() const
{
    return QueryOrZero<MEMORY_RECORD>(binding_).maximum;
}

bool CFeatureAvailability::HasDuplexMode1() const
{
    return HasDuplexFlags(binding_, DuplexFlags::Method1);
}

bool CFeatureAvailability::HasDuplexMode2() const
{
    return HasDuplexFlags(binding_, DuplexFlags::Method2);
}

bool CFeatureAvailability::HasAnyDuplexMode() const
{
    return HasDuplexFlags(binding_, DuplexFlags::Method1 | DuplexFlags::Method2);
}

// Stricter than HasDuplexMode1: the method must be offered and its units and memory must be
// present as well.
bool CFeatureAvailability::IsDuplexAvailable() const
{
    const auto duplex = QueryOrZero<DUPLEX_RECORD>(binding_);
    return HasAny(duplex.flags, DuplexFlags::Method1) &&
           MeetsRequirements(duplex.method1Needs, {.minMemory = duplex.method1Memory});
}

bool CFeatureAvailability::IsDuplexMode2Available() const
{
    const auto duplex = QueryOrZero<DUPLEX_RECORD>(binding_);
    return HasAny(duplex.flags, DuplexFlags::Method2) &&
           MeetsRequirements(duplex.method2Needs, {.minMemory = duplex.method2Memory});
}

bool CFeatureAvailability::IsAnyDuplexAvailable() const
{
    return IsDuplexAvailable() || IsDuplexMode2Available();
}

bool CFeatureAvailability::HasDuplexFlag10() const
{
    return HasDuplexFlags(binding_, DuplexFlags::DuplexOption);
}

bool CFeatureAvailability::IsBindingMarginSupported() const
{
    return HasDuplexFlags(binding_, DuplexFlags::MarginInList);
}

uint16_t CFeatureAvailability::GetMaxBindingMargin(bool inches) const
{
    // The qualifier is needed: inside the class, the plain name would find this method and hide
    // the free function.
    return sheets::GetMaxBindingMargin(binding_, inches);
}

bool CFeatureAvailability::IsBookletAvailable() const
{
    const auto booklet = QueryOrZero<BOOKLET_RECORD>(binding_);
    // Either duplex method satisfies a booklet that needs duplex. Needs that the record does not
    // name are skipped, but the required units are checked in any case.
    return Has(booklet.flags, BookletFlags::Offered) &&
           (!HasAny(booklet.needs, BookletNeeds::Duplex) || IsAnyDuplexAvailable()) &&
           (!Has(booklet.needs, BookletNeeds::Nup) || IsModelFeature28Set()) &&
           MeetsRequirements(booklet.requiredUnits);
}

bool CFeatureAvailability::IsCollateAvailable() const
{
    const auto collate = QueryOrZero<COLLATE_RECORD>(binding_);
    return Has(collate.flags, CollateFlags::Offered) && MeetsRequirements(collate.requiredUnits);
}

bool CFeatureAvailability::IsJobTypeAvailable(JobType type) const
{
    // The range is checked first because the type becomes an array index: raw value 2 reads entry
    // 1.
    if (type < JobType::Proof || type > JobType::Private) return false;
    const auto support = QueryOrZero<JOB_TYPE_SUPPORT>(binding_, kJobTypeInfos[Raw(type) - 1]);
    return Has(support.rules, JobTypeRules::Offered) && MeetsRequirements(support.requiredUnits);
}

bool CFeatureAvailability::IsPaperSourceUsable(int16_t source) const
{
    return IsStandardSource(binding_, source) || options_.IsInstalled(OptionClass::OptionalTrays, source);
}

// Asks what the model lists, not what is installed. A class with purely standard options gives
// false here and true in HasClassOptions.
bool CFeatureAvailability::IsClassUserInstallable(OptionClass optionClass) const
{
    return HasOptionsThatAre(binding_, optionClass, OptionFit::Optional);
}

bool CFeatureAvailability::HasClassOptions(OptionClass optionClass) const
{
    return HasOptionsThatAre(binding_, optionClass, OptionFit::Optional | OptionFit::Standard);
}

bool CFeatureAvailability::HasOptionalPunchUnit() const
{
    return std::ranges::any_of(QueryAll<FINISHER_RECORD>(binding_), [](const FINISHER_RECORD& finisher) {
        // UsuallyFitted counts as optional for the punch unit, while HasOptionalStapler accepts
        // Optional alone.
        return finisher.punchUnit == UnitFitting::Optional || finisher.punchUnit == UnitFitting::UsuallyFitted;
    });
}

bool CFeatureAvailability::HasOptionalStapler() const
{
    return std::ranges::count(QueryAll<FINISHER_RECORD>(binding_), UnitFitting::Optional, &FINISHER_RECORD::stapler);
}

bool CFeatureAvailability::HasType5TrayUnit() const
{
    return QueryOne<TRAY_UNIT_RECORD>(binding_, TrayUnit::Special).has_value();
}

bool CFeatureAvailability::HasSwitchableUnit34() const
{
    return FindSwitchableUnit34(binding_) != 0;
}

bool CFeatureAvailability::HasManualSource() const
{
    return IsStandardSource(binding_, DMBIN_MANUAL);
}

bool CFeatureAvailability::IsCustomPaperSupported() const
{
    return QueryOrZero<CUSTOM_PAPER_RECORD>(binding_, ModelInfo::CustomPaper).supported != 0;
}

bool CFeatureAvailability::IsModelFeature28Set() const
{
    return Has(QueryOrZero<LAYOUT_SUPPORT>(binding_, ModelInfo::Nup).flags, LayoutFlags::Offered);
}

bool CFeatureAvailability::LacksMediaFlag1() const
{
    // A model without this record also gives true, because the zeroed record has no Hidden flag.
    return !Has(QueryOrZero<MEDIA_OPTIONS>(binding_).flags, MediaFlags::Hidden);
}

bool CFeatureAvailability::HasModelInfo57() const
{
    // The presence of the record decides, even if its masks for front and back are both empty.
    return QueryOne<COVER_RECORD>(binding_).has_value();
}

bool CFeatureAvailability::TestModelInfo57MaskA(CoverItems items) const
{
    return HasAny(QueryOrZero<COVER_RECORD>(binding_).front, items);
}

bool CFeatureAvailability::TestModelInfo57MaskB(CoverItems items) const
{
    return HasAny(QueryOrZero<COVER_RECORD>(binding_).back, items);
}

bool CFeatureAvailability::IsJobInformationSupported() const
{
    return HasModelFlags(binding_, ModelFlags::JobInformation);
}

bool CFeatureAvailability::TestModelFlag8() const
{
    return HasModelFlags(binding_, ModelFlags::PrinterWebPage);
}

bool CFeatureAvailability::MarkFinisherInstalled(int16_t id, bool punch, bool staple)
{
    INSTALLED_OPTION* row = options_.Find(OptionClass::Finishers, id);
    if (!row) return false;
    // Plain assignment drops the punch and stapler bits of an earlier call, so it must come before
    // the two Set calls.
    row->value = OptionValue::Installed;

    const auto finisher = QueryOne<FINISHER_RECORD>(binding_, id);
    // By now the row is already marked as installed and stays so. False therefore does not mean
    // that the list is unchanged, unless the row itself was missing.
    if (!finisher) return false;
    // With a Standard punch unit the bit is set even for `punch` false; with an Unavailable one it
    // stays clear even for true.
    Set(row->value, OptionValue::PunchUnit, EndsUpFitted(finisher->punchUnit, punch));
    Set(row->value, OptionValue::Stapler, EndsUpFitted(finisher->stapler, staple));
    return true;
}

} // namespace kt::sheets

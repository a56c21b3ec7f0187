/*
 * Rebuilds the options and rules for bins, punches and staples to match the installed finisher.
 * BuildFinisherRules first clears what an earlier finisher left behind, then passes the installed
 * option entry to a FinisherLoader. The loader reads the punch and staple rows once, adds options
 * and defaults, and declares the dependencies that the finisher's limits ask for. Last come the
 * rules, which must follow the options because some are skipped when their feature does not exist.
 * The dependency table serves both ends, declaring pairs on loading and removing them on clearing.
 */
#include "sheets/core/options/loaders.h"

#include "common/model/model_query.h"
#include "common/resources/icons.h"
#include "common/settings/finishing_codes.h"
#include "sheets/core/options/rule_writer.h"

#include <algorithm>

namespace kt::sheets {
namespace {

constexpr int kNone = 0; ///< The code of no staple and of no holes.
constexpr int kOrientations[] = {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE};

/// What a finisher must have for one of its limits to count.
enum class Needs {
    Nothing = 0,
    Punch = 1 << 0,
    Stapler = 1 << 1,
    PunchByPaper = 1 << 2, ///< Where it punches depends on the paper and its orientation.
    PunchAnyPaper = 1 << 3,
    StapleByPaper = 1 << 4,
    StapleAnyPaper = 1 << 5,
};
KT_FLAGS(Needs);

// One row says that `setting` limits `feature` on finishers whose record carries `limit` and whose
// equipment meets `needs`.
struct FinisherDependency {
    FinisherLimits limit;
    Setting setting;
    Feature feature;
    Needs needs;
};

// A limit may appear twice with different settings: BinByPunch goes with Setting::Punch when paper
// does not matter and with Setting::PunchAndOrientedPaper when it does. BuildFinisherRules removes
// every pair listed here, so a new row is cleaned up without further code, but a pair listed here
// cannot also be kept alive from elsewhere.
constexpr FinisherDependency kDependencies[] = {
    {FinisherLimits::StapleByPunch, Setting::Punch, Feature::Staple, Needs::Punch | Needs::Stapler},
    {FinisherLimits::ModeByPunch, Setting::Punch, Feature::OutputOrder, Needs::Punch},
    {FinisherLimits::BinByPunch, Setting::Punch, Feature::Finishing, Needs::Punch | Needs::PunchAnyPaper},
    {FinisherLimits::BinByStaple, Setting::Staple, Feature::Finishing, Needs::Stapler | Needs::StapleAnyPaper},
    {FinisherLimits::BinByPunch, Setting::PunchAndOrientedPaper, Feature::Finishing,
     Needs::Punch | Needs::PunchByPaper},
    {FinisherLimits::BinByStaple, Setting::StapleAndOrientedPaper, Feature::Finishing,
     Needs::Stapler | Needs::StapleByPaper},
    {FinisherLimits::ModeByStaple, Setting::Staple, Feature::OutputOrder, Needs::Stapler},
    {FinisherLimits::BinByMode, Setting::OutputOrder, Feature::Finishing, Needs::Nothing},
    {FinisherLimits::PunchByStaple, Setting::Staple, Feature::Punch, Needs::Punch | Needs::Stapler},
    {FinisherLimits::PunchByMode, Setting::OutputOrder, Feature::Punch, Needs::Punch},
    {FinisherLimits::PunchByBin, Setting::Finishing, Feature::Punch, Needs::Punch},
    {FinisherLimits::StapleByMode, Setting::OutputOrder, Feature::Staple, Needs::Stapler},
    {FinisherLimits::StapleByBin, Setting::Finishing, Feature::Staple, Needs::Stapler},
    {FinisherLimits::ModeByBin, Setting::Finishing, Feature::OutputOrder, Needs::Nothing},
    {FinisherLimits::CollateByStaple, Setting::Staple, Feature::Collate, Needs::Stapler},
    {FinisherLimits::PunchByPaper, Setting::OrientedPaper, Feature::Punch, Needs::Punch},
    {FinisherLimits::StapleByPaper, Setting::OrientedPaper, Feature::Staple, Needs::Stapler},
    {FinisherLimits::ModeByPaper, Setting::FinishedPaper, Feature::OutputOrder, Needs::Nothing},
    {FinisherLimits::BinByPaper, Setting::FinishedPaper, Feature::Finishing, Needs::Nothing},
    {FinisherLimits::PunchByMedia, Setting::FinishedMedia, Feature::Punch, Needs::Punch},
    {FinisherLimits::StapleByMedia, Setting::FinishedMedia, Feature::Staple, Needs::Stapler},
    {FinisherLimits::ModeByMedia, Setting::FinishedMedia, Feature::OutputOrder, Needs::Nothing},
    {FinisherLimits::BinByMedia, Setting::FinishedMedia, Feature::Finishing, Needs::Nothing},
    {FinisherLimits::PunchByBooklet, Setting::Booklet, Feature::Punch, Needs::Punch},
    {FinisherLimits::StapleByBooklet, Setting::Booklet, Feature::Staple, Needs::Stapler},
    {FinisherLimits::BookletGroupByStaple, Setting::StapleAndBooklet, Feature::BookletGroup, Needs::Stapler},
    {FinisherLimits::PunchByPoster, Setting::Poster, Feature::Punch, Needs::Punch},
    {FinisherLimits::StapleByPoster, Setting::Poster, Feature::Staple, Needs::Stapler},
    {FinisherLimits::StapleByOptions, Setting::InstalledOptions, Feature::Staple, Needs::Stapler},
    {FinisherLimits::DuplexByStaple, Setting::Staple, Feature::Duplex, Needs::Stapler},
};

/// By finishing code and by punch code.
constexpr std::pair<int, unsigned> kBinIcons[] = {
    {0, IDI_BIN_STANDARD},  {1, IDI_BIN_INNER},        {2, IDI_BIN_INNER},
    {0x101, IDI_BIN_SIDE},  {0x201, IDI_BIN_FINISHER}, {0x202, IDI_BIN_FINISHER},
    {0x301, IDI_BIN_UPPER}, {0x302, IDI_BIN_LOWER},    {0x303, IDI_BIN_FINISHER},
};
// Indexed directly by punch code, so the order must follow the codes, with kNone at 0.
constexpr unsigned kPunchIcons[] = {IDI_PUNCH_NONE, IDI_PUNCH_TOP_4, IDI_PUNCH_LEFT_4, IDI_PUNCH_RIGHT_4};

// Pairs each flag of a staple row with the BookletGroup option it permits; Ungrouped becomes
// option 0.
constexpr std::pair<FinishingUses, int> kBookletGroups[] = {
    {FinishingUses::GroupsOf1, 1}, {FinishingUses::GroupsOf2, 2}, {FinishingUses::GroupsOf4, 4},
    {FinishingUses::GroupsOf8, 8}, {FinishingUses::Ungrouped, 0},
};

/// The codes that a punch or staple mask allows in one orientation.
template <class Mask>
std::vector<int> CodesOf(Mask mask, int shift, int typeCount, uint16_t (*codeFromType)(int))
{
    // Moves the bits of the wanted orientation down to where the Mask constants expect them, so
    // one loop serves portrait and landscape.
    const auto bits = static_cast<Mask>(Raw(mask) >> shift);
    std::vector<int> codes;
    codes.reserve(typeCount + 1);
    // Leaving the finish off is possible unless the mask demands it, so a mask without any bits
    // still yields kNone.
    if (!Has(bits, Mask::Required)) codes.push_back(kNone);
    // Types count from 1 and type n has the bit Type1 << (n - 1). A mask with the bits of types 1
    // and 3 but not Required gives kNone, codeFromType(1) and codeFromType(3).
    for (int type = 1; type <= typeCount; ++type)
        if (Has(bits, static_cast<Mask>(Raw(Mask::Type1) << (type - 1)))) codes.push_back(codeFromType(type));
    return codes;
}

// Portrait bits are read unshifted and landscape bits from kLandscapePunchShift upwards; any
// orientation other than landscape counts as portrait.
std::vector<int> CodesOf(PunchMask mask, int orientation)
{
    const int shift = orientation == DMORIENT_LANDSCAPE ? kLandscapePunchShift : 0;
    return CodesOf(mask, shift, kPunchTypeCount, PunchCodeFromType);
}

std::vector<int> CodesOf(StapleMask mask, int orientation)
{
    const int shift = orientation == DMORIENT_LANDSCAPE ? kLandscapeStapleShift : 0;
    return CodesOf(mask, shift, kStapleTypeCount, StapleCodeFromType);
}

/// Something the user chooses, which others limit as a feature and which limits them as a setting.
struct Choice {
    Feature feature;
    Setting setting;
};

/// Punching or stapling, whose rules run alike.
struct Finish : Choice {
    // The combined setting that limits bins when the finish depends on paper and orientation;
    // AllowInBin packs its values.
    Setting withOrientedPaper;
};

constexpr Choice kBin = {Feature::Finishing, Setting::Finishing};
constexpr Choice kOrder = {Feature::OutputOrder, Setting::OutputOrder};
constexpr Finish kPunching = {{Feature::Punch, Setting::Punch}, Setting::PunchAndOrientedPaper};
constexpr Finish kStapling = {{Feature::Staple, Setting::Staple}, Setting::StapleAndOrientedPaper};

// Writes the data of one finisher into the model. It holds references to the availability and the
// model, so both must outlive it; BuildFinisherRules uses it as a temporary for a single Load.
class FinisherLoader {
public:
    // Punch and staple rows are read only if the finisher has the unit. An empty vector therefore
    // also stands for a missing unit, and the later loops over it simply do nothing.
    FinisherLoader(const CFeatureAvailability& availability, COptionModel& model, const INSTALLED_OPTION& finisher)
        : availability_(availability), model_(model), binding_(model.Binding()), id_(finisher.key),
          units_(finisher.value)
    {
        if (Has(units_, OptionValue::PunchUnit)) punches_ = QueryAll<PUNCH_RECORD>(binding_, id_);
        if (Has(units_, OptionValue::Stapler)) staples_ = QueryAll<STAPLE_RECORD>(binding_, id_);
    }

    // Options come first because AllowInBin looks for the punch or staple feature before it writes
    // anything. Dependencies are declared next, and the rules fill them.
    void Load()
    {
        AddFinishingOptions();
        AddPunchAndStapleOptions();
        // Without a limits record the options and defaults stay, but no dependency or rule is
        // added for them.
        const auto limits = QueryOne<FINISHER_LIMITS_RECORD>(binding_, id_);
        if (!limits) return;
        DeclareDependencies(*limits);
        AddBinRules();
        for (const PUNCH_RECORD& punch : punches_)
            AddPunchRules(punch);
        for (const STAPLE_RECORD& staple : staples_)
            AddStapleRules(staple);
    }

private:
    RuleWriter Rules(Setting setting, Feature feature) const { return {model_, setting, feature}; }

    /// A bin that is not an option of its own is always there.
    bool HasBin(int16_t bin) const
    {
        const INSTALLED_OPTION* option = availability_.Options().Find(OptionClass::OutputBins, bin);
        return !option || option->IsInstalled();
    }

    void AddFinishingOptions() const
    {
        const auto bins = QueryAll<BIN_RECORD>(binding_, ModelInfo::Finishers, id_);
        // No bins means no default either, so the default is not set for a feature that received
        // no options.
        if (bins.empty()) return;
        for (const BIN_RECORD& bin : bins) {
            // Options are stored under the finishing code, not the bin type of the data row; every
            // later rule must convert the same way to meet them.
            const int code = FinishingCodeFromType(bin.bin);
            const auto* icon = std::ranges::find(kBinIcons, code, &std::pair<int, unsigned>::first);
            if (HasBin(bin.bin)) AddOption(model_, Feature::Finishing, code, bin.nameId, icon->second);
        }
        // The default is set even if HasBin left that bin out. COptionFeature counts a missing
        // option as forbidden, so choosing a default then falls back to the first option that
        // nothing blocks.
        const int defaultBin = QueryOrZero<FINISHER_RECORD>(binding_, id_).defaultBin;
        SetDefault(model_, Feature::Finishing, FinishingCodeFromType(defaultBin));
    }

    void AddPunchAndStapleOptions() const
    {
        for (const PUNCH_RECORD& row : punches_) {
            const int code = PunchCodeFromType(row.punch.type);
            AddOption(model_, Feature::Punch, code, row.punch.nameId, kPunchIcons[code]);
        }
        for (const STAPLE_RECORD& row : staples_)
            AddOption(model_, Feature::Staple, StapleCodeFromType(row.staple.type), row.staple.nameId);
        // Punching and stapling start switched off even when the units are fitted. The checks keep
        // a default from being set where no options were added.
        if (!punches_.empty()) SetDefault(model_, Feature::Punch, kNone);
        if (!staples_.empty()) SetDefault(model_, Feature::Staple, kNone);
    }

    // Collects what the finisher meets in `met`, then declares each table row whose limit the
    // record has and whose needs are covered.
    void DeclareDependencies(const FINISHER_LIMITS_RECORD& record) const
    {
        Needs met = Needs::Nothing;
        Set(met, Needs::Punch, Has(units_, OptionValue::PunchUnit));
        Set(met, Needs::Stapler, Has(units_, OptionValue::Stapler));
        // Exactly one of the two paper bits gets set, for punches here and for staples below. With
        // a punch unit, no stapler and only PunchDependsOnPaper, `met` is 1 + 4 + 32 = 37. The
        // BinByPunch row for PunchAndOrientedPaper needs 1 + 4 = 5 and fits; the row for plain
        // Punch needs 1 + 8 = 9 and does not, so only one form is declared.
        met |= Has(record.flags, FinisherFlags::PunchDependsOnPaper) ? Needs::PunchByPaper : Needs::PunchAnyPaper;
        met |= Has(record.flags, FinisherFlags::StapleDependsOnPaper) ? Needs::StapleByPaper : Needs::StapleAnyPaper;
        for (const FinisherDependency& row : kDependencies)
            if (Has(record.limits, row.limit) && Has(met, row.needs)) model_.AddDependency(row.setting, row.feature);
    }

    void AddBinRules() const
    {
        for (const BIN_PAPER_RECORD& row : QueryAll<BIN_PAPER_RECORD>(binding_, ModelInfo::Finishers, id_))
            AddFinisherRowRules(row.bin, row.paper, row.masks);
        // Custom sizes have rows of their own, where one row holds separate masks for custom and
        // extended paper. The two flags are independent, so a row can add rules for both, one or
        // neither.
        for (const auto& row : QueryAll<BIN_CUSTOM_PAPER_RECORD>(binding_, ModelInfo::Finishers, id_)) {
            if (row.takesCustomPaper) AddFinisherRowRules(row.bin, kCustomPaper, row.custom);
            if (row.takesExtendedPaper) AddFinisherRowRules(row.bin, kExtendedCustomPaper, row.extended);
        }
    }

    /// What one bin can do with one paper.
    void AddFinisherRowRules(int16_t binType, int paper, const FINISHING_MASKS& masks) const
    {
        // A bin that is not fitted contributes nothing. A paper, order or finish that only this
        // bin could handle is therefore not allowed on its account.
        if (!HasBin(binType)) return;
        const int bin = FinishingCodeFromType(binType);
        Rules(Setting::FinishedPaper, Feature::Finishing).Allow(paper, bin);
        // Rules add up over the rows: an order is allowed for a paper as soon as one present bin
        // offers it there. The bin and order pair is recorded separately, without the paper.
        for (const int order : OutputOrdersOf(masks.twoSidedModes)) {
            Rules(Setting::FinishedPaper, Feature::OutputOrder).Allow(paper, order);
            AllowTogether(kBin, bin, kOrder, order);
        }
        // One set of masks covers both orientations, so each mask is read twice.
        for (const int orientation : kOrientations) {
            AllowInBin(kPunching, CodesOf(masks.punches, orientation), bin, orientation, paper);
            AllowInBin(kStapling, CodesOf(masks.staples, orientation), bin, orientation, paper);
        }
    }

    void AllowInBin(const Finish& finish, const std::vector<int>& codes, int bin, int orientation, int paper) const
    {
        // The feature exists only if the finisher has rows for this finish; otherwise its masks
        // must not lead to bin rules.
        if (!model_.FindFeature(finish.feature)) return;
        for (const int code : codes) {
            Rules(Setting::OrientedPaper, finish.feature).Allow(Packed(orientation, paper), code);
            // The two packed keys differ in shape. For punch code 2 in landscape (2) on paper 9,
            // the punch is allowed under Packed(2, 9) and the bin under Packed(2, 2, 9). The codes
            // include kNone where the mask permits it, so unpunched sheets get their bins too.
            Rules(finish.withOrientedPaper, Feature::Finishing).Allow(Packed(orientation, code, paper), bin);
            // The form without paper is written as well; DeclareDependencies declares at most one
            // of the two forms for bins.
            AllowTogether(finish, code, kBin, bin);
        }
    }

    /// Lets two options allow each other, in whichever directions the finisher limits them.
    void AllowTogether(const Choice& a, int optionA, const Choice& b, int optionB) const
    {
        Rules(a.setting, b.feature).Allow(optionA, optionB);
        Rules(b.setting, a.feature).Allow(optionB, optionA);
    }

    // Shared by punch and staple rows, since both carry the same use flags and two-sided modes.
    void AddLayoutAndOrderRules(const Finish& finish, int code, FinishingUses uses, TwoSidedModes orders) const
    {
        const RuleWriter byBooklet = Rules(Setting::Booklet, finish.feature);
        // The two booklet flags are tested separately: a row may permit its code with booklets,
        // without them, in both cases or in neither.
        byBooklet.AllowIf(Has(uses, FinishingUses::WithoutBooklet), kOff, code);
        byBooklet.AllowIf(Has(uses, FinishingUses::WithBooklet), LayoutMode::Booklet, code);
        // Does not depend on the row, so each call writes the same rule: a poster goes with no
        // finish.
        Rules(Setting::Poster, finish.feature).Force(LayoutMode::Poster, kNone);
        for (const int order : OutputOrdersOf(orders))
            AllowTogether(finish, code, kOrder, order);
    }

    void AddPunchRules(const PUNCH_RECORD& row) const
    {
        const int punch = PunchCodeFromType(row.punch.type);
        AddLayoutAndOrderRules(kPunching, punch, row.uses, row.twoSidedModes);
        for (const int orientation : kOrientations) {
            // Neither Setting::Punch nor Setting::Staple knows the orientation, so both masks are
            // merged. A staple that the row permits only in landscape is thus allowed with this
            // punch in general. Both directions are written here, which is why AddStapleRules has
            // no counterpart.
            for (const int staple : CodesOf(row.staples, orientation))
                AllowTogether(kPunching, punch, kStapling, staple);
        }
    }

    void AddStapleRules(const STAPLE_RECORD& row) const
    {
        const int staple = StapleCodeFromType(row.staple.type);
        AddLayoutAndOrderRules(kStapling, staple, row.uses, row.twoSidedModes);

        const RuleWriter groups = Rules(Setting::StapleAndBooklet, Feature::BookletGroup);
        // The key joins the staple with the booklet layout, so these rules speak only of stapled
        // booklets.
        for (const auto& [use, sheets] : kBookletGroups)
            groups.AllowIf(Has(row.uses, use), Packed(staple, LayoutMode::Booklet), sheets);

        // Only whole sets can be stapled.
        const RuleWriter collate = Rules(Setting::Staple, Feature::Collate);
        // Without a staple both collate settings are fine; a staple code with no rule of its own
        // falls to the catch-all, which takes only collated output. Each staple row writes the
        // same rules again, and COptionRule::Allow skips the repeats.
        collate.AllowAll(kNone);
        collate.OtherwiseAllow(DMCOLLATE_TRUE);

        // A staple that relies on the duplex unit is possible only while that unit is there. This
        // rule belongs to Setting::InstalledOptions, so BuildOptionRules must clear that setting
        // before the finisher is loaded.
        const bool possible = !Has(row.uses, FinishingUses::NeedsDuplexUnit) || availability_.HasDuplexUnit();
        Rules(Setting::InstalledOptions, Feature::Staple).AllowIf(possible, kAsInstalled, staple);

        const RuleWriter duplex = Rules(Setting::Staple, Feature::Duplex);
        // Leaves early for staples that also take one-sided sheets. Rules meant for every staple
        // must be added above this line.
        if (!Has(row.uses, FinishingUses::TwoSidedOnly)) return duplex.AllowAll(staple);
        // DMDUP_SIMPLEX is left out on purpose, since such a staple needs two-sided sheets. The
        // rule default then names the binding edge, where DMDUP_VERTICAL turns on the long edge
        // and DMDUP_HORIZONTAL on the short one.
        duplex.AllowEach(staple, {DMDUP_VERTICAL, DMDUP_HORIZONTAL});
        duplex.SetRuleDefault(staple,
                              Has(row.uses, FinishingUses::PrefersLongEdge) ? DMDUP_VERTICAL : DMDUP_HORIZONTAL);
    }

    const CFeatureAvailability& availability_;
    COptionModel& model_;
    // Refers to the binding of the model rather than a copy.
    const MODEL_BINDING& binding_;
    int16_t id_;
    OptionValue units_;
    std::vector<PUNCH_RECORD> punches_;
    std::vector<STAPLE_RECORD> staples_;
};

} // namespace

// Can be called again whenever the installed finisher changes, as it starts by undoing the
// previous result.
void BuildFinisherRules(CFeatureAvailability& availability, COptionModel& model)
{
    for (const Feature feature : {Feature::Finishing, Feature::Punch, Feature::Staple})
        model.DeleteFeature(feature);
    // Features such as OutputOrder, Collate and Duplex are not deleted, so their finisher rules
    // must be taken out one setting at a time. RemoveSetting also lifts the blocks those rules had
    // placed on options. The lookup finds nothing for the three features deleted above.
    for (const FinisherDependency& row : kDependencies) {
        model.RemoveDependency(row.setting, row.feature);
        if (COptionFeature* feature = model.FindFeature(row.feature)) feature->RemoveSetting(row.setting);
    }

    const CInstalledOptions& options = availability.Options();
    // Marking changes the list of options, so the finisher is looked up again afterwards. The "no
    // finisher" row then loads like any other; if there is still no entry, the three features stay
    // deleted.
    if (!options.FindInstalled(OptionClass::Finishers)) availability.MarkFinisherInstalled(kNoFinisher, false, false);
    if (const INSTALLED_OPTION* finisher = options.FindInstalled(OptionClass::Finishers))
        FinisherLoader(availability, model, *finisher).Load();
}

} // namespace kt::sheets

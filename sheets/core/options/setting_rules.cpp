/*
 * Writes into the option model the rules by which the value of one setting narrows the options of
 * another feature. A fixed table holds the restrictions that need no model data, and the loaders
 * below it add those that depend on the model's records. Both go through RuleWriter, which drops a
 * rule when the feature is not declared to depend on the setting. LoadSettingRules is the entry
 * point and runs the table first, then each loader.
 */
#include "sheets/core/options/loaders.h"

#include "common/model/model_query.h"
#include "sheets/core/options/rule_writer.h"

namespace kt::sheets {
namespace {

/// One value of a setting leaves a feature a single option; values that have no row leave it free.
struct ForcedOption {
    Setting setting;
    // The value of `setting` that triggers the row. For a setting that joins two values it is
    // built with Packed, and the row then applies only to that combination.
    AnyValue when;
    Feature feature;
    AnyValue option;
};

// A row works in one direction and for one value. Booklet and SkipWhitePages exclude each other
// only because there is a row each way, and a two-sided restriction needs one row for
// DMDUP_VERTICAL and another for DMDUP_HORIZONTAL.
constexpr ForcedOption kForcedOptions[] = {
    {Setting::Booklet, LayoutMode::Booklet, Feature::Cover2, kOff},
    {Setting::Booklet, LayoutMode::Booklet, Feature::BindingMargin, kOff},
    {Setting::Booklet, LayoutMode::Booklet, Feature::Mirror, kOff},
    {Setting::Booklet, LayoutMode::Booklet, Feature::SkipWhitePages, kOff},
    {Setting::Booklet, LayoutMode::Booklet, Feature::DuplexOption, kOff},
    {Setting::Booklet, LayoutMode::Booklet, Feature::Collate, DMCOLLATE_TRUE},
    {Setting::BookletAndDuplexKind, Packed(LayoutMode::Booklet, kSecondDuplexKind), Feature::Cover1, kOff},

    {Setting::Poster, LayoutMode::Poster, Feature::Duplex, DMDUP_SIMPLEX},
    {Setting::Poster, LayoutMode::Poster, Feature::Cover1, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::Cover2, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::BindingMargin, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::Mirror, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::Watermark, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::Overlay, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::SkipWhitePages, kOff},
    {Setting::Poster, LayoutMode::Poster, Feature::Collate, DMCOLLATE_TRUE},

    {Setting::Nup, LayoutMode::Nup, Feature::Mirror, kOff},
    {Setting::Nup, LayoutMode::Nup, Feature::SkipWhitePages, kOff},

    {Setting::Duplex, DMDUP_SIMPLEX, Feature::BindingMargin, kOff},
    {Setting::Duplex, DMDUP_SIMPLEX, Feature::DuplexOption, kOff},
    {Setting::Duplex, DMDUP_VERTICAL, Feature::Cover2Print, kOff},
    {Setting::Duplex, DMDUP_HORIZONTAL, Feature::Cover2Print, kOff},
    {Setting::Duplex, DMDUP_VERTICAL, Feature::Collate, DMCOLLATE_TRUE},
    {Setting::Duplex, DMDUP_HORIZONTAL, Feature::Collate, DMCOLLATE_TRUE},
    {Setting::Duplex, DMDUP_VERTICAL, Feature::SkipWhitePages, kOff},
    {Setting::Duplex, DMDUP_HORIZONTAL, Feature::SkipWhitePages, kOff},

    {Setting::CoversAndDuplexKind, Packed(CoverFlags::Cover1, kSecondDuplexKind), Feature::Duplex, DMDUP_SIMPLEX},
    {Setting::CoversAndDuplexKind, Packed(CoverFlags::Cover2, kSecondDuplexKind), Feature::Duplex, DMDUP_SIMPLEX},
    {Setting::CoversAndDuplexKind, Packed(CoverFlags::Both, kSecondDuplexKind), Feature::Duplex, DMDUP_SIMPLEX},

    {Setting::ReverseOrder, kOn, Feature::Cover1, kOff},
    {Setting::ReverseOrder, kOn, Feature::Cover2, kOff},
    {Setting::OutputOrder, 4, Feature::Cover1, kOff},
    {Setting::OutputOrder, 5, Feature::Cover1, kOff},
    {Setting::OutputOrder, 4, Feature::Cover2, kOff},
    {Setting::OutputOrder, 5, Feature::Cover2, kOff},
    {Setting::SkipWhitePages, kOn, Feature::Booklet, kOff},
};

// A row has an effect only if the model declares that its feature depends on its setting;
// otherwise it vanishes without an error.
void Force(COptionModel& model, const ForcedOption& rule)
{
    RuleWriter(model, rule.setting, rule.feature).Force(rule.when, rule.option);
}

void LoadBookletRules(COptionModel& model)
{
    const auto booklet = QueryOne<BOOKLET_RECORD>(model.Binding());
    if (!booklet) return;
    const int duplex = Has(booklet->needs, BookletNeeds::ShortEdgeDuplex) ? DMDUP_HORIZONTAL : DMDUP_VERTICAL;
    // The booklet leaves exactly one duplex mode, so simplex is ruled out along with the other
    // binding edge.
    Force(model, {Setting::Booklet, LayoutMode::Booklet, Feature::Duplex, duplex});
    if (Has(booklet->flags, BookletFlags::NoReverseOrder))
        Force(model, {Setting::Booklet, LayoutMode::Booklet, Feature::ReverseOrder, kOff});

    // A booklet whose record names no two-sided mode can be had in no output order.
    const RuleWriter orders(model, Setting::Booklet, Feature::OutputOrder);
    // Layouts other than the booklet get no rule of their own here and keep every output order.
    orders.OtherwiseAllowAll();
    // AllowEach fetches the rule before it walks the list. An empty list therefore still leaves
    // the booklet a rule that allows nothing, instead of letting it fall under the line above.
    orders.AllowEach(LayoutMode::Booklet, OutputOrdersOf(booklet->twoSidedModes));
}

void LoadReverseOrderRules(COptionModel& model)
{
    // A model without a record for the layout yields zero flags, which forbid nothing.
    const auto forbidsReverse = [&](ModelInfo layout) {
        return Has(QueryOrZero<LAYOUT_SUPPORT>(model.Binding(), layout).flags, LayoutFlags::NoReverseOrder);
    };
    if (forbidsReverse(ModelInfo::Poster))
        Force(model, {Setting::Poster, LayoutMode::Poster, Feature::ReverseOrder, kOff});
    if (forbidsReverse(ModelInfo::Nup)) Force(model, {Setting::Nup, LayoutMode::Nup, Feature::ReverseOrder, kOff});

    const RuleWriter byDuplex(model, Setting::Duplex, Feature::ReverseOrder);
    // Each duplex mode of the model states which page orders it can do. A mode with only
    // ForwardOrder allows kOff and so forbids kOn; one with both flags leaves the choice open.
    for (const DUPLEX_USES& duplex : QueryAll<DUPLEX_USES>(model.Binding())) {
        byDuplex.AllowIf(Has(duplex.uses, DuplexUses::ForwardOrder), duplex.id, kOff);
        byDuplex.AllowIf(Has(duplex.uses, DuplexUses::ReverseOrder), duplex.id, kOn);
    }
}

void LoadHostCollateRules(COptionModel& model)
{
    // Turning collation off takes host collation away only on models with this flag. A missing
    // record reads as zero and adds no rule.
    if (Has(QueryOrZero<COLLATE_RECORD>(model.Binding()).flags, CollateFlags::HostNeedsCollate))
        Force(model, {Setting::Collate, DMCOLLATE_FALSE, Feature::HostCollate, kOff});

    // Front and back are judged separately, so a model may lose host collation with one cover and
    // keep it with the other.
    const auto covers = QueryOrZero<COVER_RECORD>(model.Binding());
    if (Has(covers.front, CoverItems::NoHostCollate))
        Force(model, {Setting::Cover1, CoverFlags::Cover1, Feature::HostCollate, kOff});
    if (Has(covers.back, CoverItems::NoHostCollate))
        Force(model, {Setting::Cover2, CoverFlags::Cover2, Feature::HostCollate, kOff});
}

/// A job that is stored in the printer is collated, and by the printer.
void LoadJobTypeRules(COptionModel& model)
{
    for (const auto& [feature, option] : {std::pair{Feature::HostCollate, kOff}, {Feature::Collate, DMCOLLATE_TRUE}}) {
        const RuleWriter rules(model, Setting::JobType, feature);
        // None needs its own rule, because OtherwiseAllow below covers each value that has none
        // and would tie ordinary jobs to the single option too.
        rules.AllowAll(JobType::None);
        rules.OtherwiseAllow(option);
    }
}

void LoadRasterModeRules(COptionModel& model)
{
    const auto modes = QueryOne<OUTPUT_MODES_RECORD>(model.Binding());
    if (!modes) return;
    const RuleWriter fonts(model, Setting::RasterMode, Feature::FontOptions);
    const RuleWriter thinning(model, Setting::RasterMode, Feature::Thinning);
    // Raster mode off is paired with the vector limits and raster mode on with the raster limits.
    // If only vectorLimits has NoThinning, thinning is held at kOff while raster mode is off and
    // is free while it is on.
    for (const auto& [raster, limits] : {std::pair{kOff, modes->vectorLimits}, {kOn, modes->rasterLimits}}) {
        fonts.AllowIf(!Has(limits, OutputModeLimits::NoFontOptions), raster, kOn);
        thinning.AllowAllOr(!Has(limits, OutputModeLimits::NoThinning), raster, kOff);
    }
}

void LoadRenderModeRules(COptionModel& model)
{
    const RuleWriter blackText(model, Setting::RenderMode, Feature::BlackText);
    const RuleWriter slider(model, Setting::RenderMode, Feature::QualitySlider2);
    // Render modes for which the model has no flags record keep every black text option.
    blackText.OtherwiseAllowAll();
    for (const RENDER_MODE_FLAGS& mode : QueryAll<RENDER_MODE_FLAGS>(model.Binding())) {
        // With SolidText black text can only be on; without it both choices remain.
        blackText.AllowAllOr(!Has(mode.flags, RenderFlags::SolidText), mode.id, kOn);
        slider.AllowIf(!Has(mode.flags, RenderFlags::NoQualitySlider2), mode.id, kOn);
    }
}

void LoadColorModeRules(COptionModel& model)
{
    const auto support = QueryOne<BLACK_TEXT_SUPPORT>(model.Binding());
    if (!support) return;
    const RuleWriter blackText(model, Setting::ColorMode, Feature::BlackText);
    blackText.AllowAll(ColorMode::Monochrome);
    // Monochrome is free in any case, while the two colour modes depend on one shared flag:
    // without InColorModes, black text stays off in both.
    for (const ColorMode mode : {ColorMode::Color, ColorMode::Automatic})
        blackText.AllowAllOr(Has(support->flags, BlackTextSupport::InColorModes), mode, kOff);
}

} // namespace

void LoadSettingRules(COptionModel& model)
{
    // No loader writes to a pair of setting and feature that the table also has, so each rule has
    // a single source. Check the loaders before adding a row for such a pair.
    for (const ForcedOption& rule : kForcedOptions)
        Force(model, rule);
    LoadBookletRules(model);
    LoadReverseOrderRules(model);
    LoadHostCollateRules(model);
    LoadJobTypeRules(model);
    LoadRasterModeRules(model);
    LoadRenderModeRules(model);
    LoadColorModeRules(model);
}

} // namespace kt::sheets

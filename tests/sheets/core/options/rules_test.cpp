// The numbers in the tables of these tests are those of the data file, so that they check the enumerations too.
#include "tests/sheets/core/options/resolved_settings.h"

using namespace kt;
using namespace kt::models;
using namespace kt::sheets;
using kt::test::Declare;
using kt::test::ResolvedSettings;
using kt::test::RowOf;
using Options = kt::test::Values;

namespace {

// One row of a table: the options that remain for the feature when the setting has this value. The
// ids are raw numbers, so a wrongly numbered enumerator makes a row fail.
struct Expected {
    uint16_t setting;
    int value;
    uint16_t feature;
    // Compared in order. An empty list means that the rule allows nothing at all, not that there
    // is no rule.
    Options allowed;
};

// Every row is looked up through AllowedBy, so it shows the effect of one setting alone, whatever
// the current settings are.
void CheckRules(const ResolvedSettings& settings, std::initializer_list<Expected> rows)
{
    for (const Expected& row : rows) {
        INFO("setting ", row.setting, " = ", row.value, " on feature ", row.feature);
        CHECK(settings.AllowedBy(Setting{row.setting}, row.value, Feature{row.feature}) == row.allowed);
    }
}

// Rules are made only for declared pairs. With every setting declared against every feature, the
// tables can reach rules that the sample model itself may leave out.
Model WithEveryPairDeclared()
{
    Model model = SampleModel();
    for (int setting = Raw(kFirstSetting); setting <= Raw(kLastSetting); ++setting)
        for (int feature = Raw(kFirstFeature); feature <= Raw(kLastFeature); ++feature)
            Declare(model, Setting(setting), Feature(feature));
    return model;
}

} // namespace

TEST_CASE("An option is allowed only while no setting blocks it")
{
    COptionFeature feature;
    for (const int option : {1, 2, 3})
        feature.AddOption(option);
    feature.SetDefault(2);
    // Paper 9 leaves only option 3, so the default 2 is blocked and ChooseDefault has to move to
    // 3.
    feature.GetRule(Setting::Paper, 9).Allow(3);
    feature.GetRule(Setting::Duplex, 1).allowAll = true;

    // No rule names Copies, so there is nothing to apply and the default stays.
    CHECK_FALSE(feature.ApplyRule(Setting::Copies, 1));
    CHECK(feature.ChooseDefault() == 2);
    CHECK(feature.ApplyRule(Setting::Paper, 9));
    CHECK(feature.ChooseDefault() == 3);

    // A value that no rule covers allows nothing, and the default has to do.
    feature.ApplyRule(Setting::Duplex, 2);
    CHECK(feature.GetBlockers(1) == std::vector{Setting::Paper, Setting::Duplex});
    CHECK(feature.ChooseDefault() == 2);

    // Applying the setting again replaces its earlier verdict. Duplex no longer blocks anything,
    // but option 1 is still blocked by the paper until that setting is removed.
    feature.ApplyRule(Setting::Duplex, 1);
    CHECK(feature.IsForbidden(1));
    feature.RemoveSetting(Setting::Paper);
    CHECK_FALSE(feature.IsForbidden(1));
    // Option 4 was never added, and an unknown option counts as forbidden even when no setting
    // blocks anything.
    CHECK(feature.IsForbidden(4));
}

TEST_CASE("Options come in the order in which pages show them")
{
    Model description = SampleModel();
    // Without dependencies nothing is forbidden, so Allowed returns every option and shows the
    // plain order.
    description.dependencies.clear();
    // Automatic and manual feed lead whatever the order of the rows, while the bins follow it:
    // with the rows reversed, the lower bin comes before the upper one.
    std::ranges::reverse(description.sources->rows);
    ResolvedSettings settings(description);

    CHECK(settings.Allowed(Feature::OutputOrder) == Options{0, 1, 4, 5, 2, 3});
    CHECK(settings.Allowed(Feature::PaperSource) == Options{DMBIN_AUTO, DMBIN_MANUAL, DMBIN_LOWER, DMBIN_UPPER});
    CHECK(settings.Allowed(Feature::Cover1Media) == Options{DMMEDIA_STANDARD, kThickMedia});

    CUserPaperList papers;
    papers.Add({"One"});
    papers.Add({"Two"});
    settings.model->RefreshCustomPaperOptions(papers);
    papers.RemoveAt(0);
    // The second refresh has to replace the custom papers of the first. One of the two was
    // removed, so a single entry, 457, follows the standard papers.
    settings.model->RefreshCustomPaperOptions(papers);
    CHECK(settings.Allowed(Feature::PaperSize) == Options{1, 5, 8, 9, 11, 13, 20, 457});
}

TEST_CASE("Papers, media types and sources allow what their rows list")
{
    Model description = WithEveryPairDeclared();
    // Leaves 300 dpi as the only resolution for A3, as the row for paper 8 shows with {1}.
    RowOf(description.papers->rows, DMPAPER_A3).excludedResolutions = {k600Dpi};
    // Excluding both resolutions would leave nothing to print with. Such an exclusion has no
    // effect, so paper 11 still allows {1, 2}.
    RowOf(description.papers->rows, DMPAPER_A5).excludedResolutions = {k300Dpi, k600Dpi};
    RowOf(description.papers->rows, DMPAPER_A5).traits.twoSidedModes = TwoSidedModes::Mode0 | TwoSidedModes::Mode4;
    // An empty media list is taken literally: paper 13 then allows no media type, neither for the
    // job nor in the row for feature 29.
    RowOf(description.papers->rows, DMPAPER_B5).media.ids.clear();
    // The whole traits value is replaced, so the two-sided modes become empty too. That is why
    // source 2 allows no output order at all, besides losing n-up.
    RowOf(description.sources->rows, DMBIN_LOWER).traits = {.uses = FeedUses::NoNup | FeedUses::Covers};
    description.extendedCustomPaper->excludedResolutions = {k600Dpi};
    // Shows in the row for source 258, where only resolution 2 is left.
    description.feedingUnits[0].trays[0].excludedResolutions = {k300Dpi};

    // The rows for paper 20, the envelope, show how far one setting reaches: media, sources,
    // layouts and sides are all narrowed by the same paper.
    CheckRules(ResolvedSettings(description), {
                                                  {205, 20, 2, {1, 257}},
                                                  {205, 20, 3, {7, 4}},
                                                  {205, 20, 28, {7, 4}},
                                                  {205, 20, 11, {0}},
                                                  {205, 20, 10, {0}},
                                                  {205, 20, 22, {1}},
                                                  {205, 20, 21, {}},
                                                  {205, 9, 22, {1, 2, 3}},
                                                  {205, 13, 2, {}},
                                                  {205, 13, 29, {}},
                                                  {205, 11, 9, {0, 4}},
                                                  {205, 8, 34, {1}},
                                                  {205, 11, 34, {1, 2}},
                                                  {205, 456, 3, {7, 4, 1}},
                                                  {205, 456, 10, {2, 0}},
                                                  {205, 457, 30, {7, 4}},
                                                  {205, 457, 22, {1}},
                                                  {205, 457, 34, {1}},
                                                  {208, 2, 3, {7, 4}},
                                                  {208, 2, 22, {1}},
                                                  {208, 2, 1, {1, 5, 8, 9, 11, 13}},
                                                  {208, 257, 21, {1}},
                                                  {209, 260, 1, {1, 9}},
                                                  {209, 1, 2, {1}},
                                                  {209, 2, 7, {0}},
                                                  {209, 2, 9, {}},
                                                  {209, 2, 11, {0}},
                                                  {209, 258, 34, {2}},
                                                  {230, 0x10101, 28, {7, 4}},
                                                  {231, 0x101, 30, {7, 4, 1, 2, 258, 259, 260}},
                                                  {232, 1, 27, {1}},
                                                  {233, 4, 29, {1, 257}},
                                                  {225, 2, 28, {7, 4, 1, 258, 259, 260}},
                                                  {235, 0x20000, 27, {1}},
                                                  {235, 0x30001, 29, {1, 257}},
                                                  {235, 0x10000, 27, {1, 257}},
                                              });
}

TEST_CASE("Layouts, sides, job types and quality settings rule each other out")
{
    Model description = WithEveryPairDeclared();
    // The sample's rows are tightened from here on, so that the limits show up in the table. A
    // limit that is not set would leave a feature with its full list and prove nothing.
    description.booklet->details.flags |= BookletFlags::NoReverseOrder;
    description.booklet->details.twoSidedModes = TwoSidedModes::Mode1;
    description.nup->flags |= LayoutFlags::NoReverseOrder;
    description.collate->flags |= CollateFlags::HostNeedsCollate;
    description.covers->back |= CoverItems::NoHostCollate;
    // Assigned and not added, so this is the only use that the row keeps.
    RowOf(description.duplex->rows, DMDUP_HORIZONTAL).uses = DuplexUses::ForwardOrder;
    description.outputModes->rasterLimits = OutputModeLimits::NoFontOptions;
    description.outputModes->vectorLimits = OutputModeLimits::NoThinning;
    description.blackText = {BlackTextSupport::Offered};

    // Several settings appear with a harmless value as well, to show that the value causes the
    // limit: 213 = 2, the booklet, leaves only duplex 3, while 213 = 0 leaves {1, 2, 3}.
    CheckRules(ResolvedSettings(description),
               {
                   {213, 2, 22, {3}},       {213, 0, 22, {1, 2, 3}}, {213, 2, 15, {0}},    {213, 2, 9, {1}},
                   {213, 2, 20, {0}},       {213, 2, 18, {0, 1}},    {213, 2, 8, {1}},     {213, 2, 40, {0}},
                   {214, 0x20001, 18, {0}}, {215, 4, 22, {1}},       {215, 4, 15, {1, 0}}, {215, 4, 37, {0}},
                   {215, 4, 38, {0}},       {216, 1, 15, {0}},       {216, 1, 16, {0}},    {216, 1, 31, {0}},
                   {225, 3, 15, {0}},       {225, 2, 15, {1, 0}},    {225, 1, 43, {0}},    {225, 2, 19, {0}},
                   {225, 3, 8, {1}},        {225, 2, 31, {0}},       {225, 1, 31, {0, 1}}, {225, 1, 40, {0}},
                   {211, 0, 23, {0}},       {223, 1, 23, {0, 1}},    {224, 2, 23, {0}},    {226, 1, 36, {}},
                   {226, 0, 36, {1}},       {226, 0, 35, {0}},       {226, 1, 35, {0, 1}}, {229, 1, 20, {0}},
                   {234, 0x30001, 22, {1}}, {238, 1, 10, {0}},       {239, 6, 41, {1}},    {239, 1, 41, {0, 1}},
                   {239, 1, 42, {}},        {239, 8, 42, {1}},       {240, 1, 41, {0, 1}}, {240, 3, 41, {0}},
                   {241, 3, 23, {0}},       {241, 3, 8, {1}},        {241, 0, 8, {1, 0}},  {212, 5, 18, {0}},
               });
}

TEST_CASE("A booklet that names no two-sided mode allows no output order")
{
    Model description = WithEveryPairDeclared();
    // No mode set means none allowed, and it is not read as no restriction. Without the booklet
    // all six orders remain, so the empty list comes from this field.
    description.booklet->details.twoSidedModes = TwoSidedModes{};
    ResolvedSettings settings(description);

    CheckRules(settings, {{213, 2, 9, {}}, {213, 0, 9, {0, 1, 4, 5, 2, 3}}});
    // Choosing the booklet leaves the output order without a replacement, and the resolver has to
    // come to an end all the same.
    settings.Choose(Feature::Booklet, LayoutMode::Booklet);
    CHECK(settings.Allowed(Feature::OutputOrder).empty());
}

TEST_CASE("A finisher brings the options and the limits that its rows describe")
{
    Model description = SampleModel();
    Finisher& finisher = RowOf(description.finishers, kBookletFinisher);
    // Sets every limit bit at once, so that each kind of limit can show up in the table.
    finisher.limits = ~FinisherLimits::None;
    finisher.flags = FinisherFlags::StapleDependsOnPaper;
    // Each bin has paper rows of its own, so A5 has to be changed in all of them to get the same
    // answer whichever bin is used.
    for (FinisherBin& bin : finisher.bins)
        RowOf(bin.papers, DMPAPER_A5).masks = {PunchMask::Required, StapleMask::Type2, TwoSidedModes::Mode1};
    RowOf(finisher.punches, 3).staples = StapleMask::Type5;
    RowOf(finisher.staples, 1).twoSidedModes = TwoSidedModes::Mode0 | TwoSidedModes::Mode1;
    // These two uses narrow feature 39 to {0, 4} in the row for 0x60002. With the other finisher
    // the same row allows {0, 1, 2, 4, 8}.
    RowOf(finisher.staples, 6).uses |= FinishingUses::GroupsOf4 | FinishingUses::Ungrouped;
    ResolvedSettings settings(description);
    // Before a finisher is installed only the option 0 exists for finishing, and the staple
    // feature does not exist at all.
    CHECK(settings.Allowed(Feature::Finishing) == Options{0});
    CHECK_FALSE(settings.model->FindFeature(Feature::Staple));

    settings.InstallFinisher(kBookletFinisher);
    // Paper 11 is the A5 changed above: its required punch removes option 0 from feature 5, its
    // staple mask leaves {0, 2}, and its mode leaves output order 1. Paper 9 keeps the wider
    // lists.
    CheckRules(settings, {
                             {207, 20, 4, {0}},
                             {207, 457, 4, {0}},
                             {207, 11, 9, {1}},
                             {206, 0x1000B, 5, {}},
                             {206, 0x2000B, 5, {0}},
                             {206, 0x1000B, 6, {0, 2}},
                             {206, 0x10009, 5, {0, 2, 3, 1}},
                             {219, 2, 4, {257, 513, 769}},
                             {236, 0x1060009, 4, {769}},
                             {236, 0x202000B, 4, {}},
                             {221, 0, 5, {0}},
                             {221, 769, 6, {0, 2, 6}},
                             {219, 1, 6, {0, 5}},
                             {220, 1, 5, {0, 2, 3}},
                             {220, 1, 9, {0, 1}},
                             {212, 3, 6, {0, 2, 3, 4, 5, 6}},
                             {213, 2, 6, {0, 6}},
                             {213, 2, 5, {0}},
                             {215, 4, 6, {0}},
                             {222, 0x60002, 39, {0, 4}},
                             {220, 3, 8, {1}},
                             {220, 0, 8, {1, 0}},
                         });

    // Nothing of it is left when it has gone.
    settings.InstallFinisher(kOffsetStacker);
    CHECK(settings.Allowed(Feature::Finishing) == Options{0, 257});
    // The same questions as above now get the full lists, so the old finisher's rules were removed
    // and not merely added to.
    CheckRules(settings, {{220, 3, 8, {1, 0}}, {207, 11, 9, {0, 1, 4, 5, 2, 3}}, {222, 0x60002, 39, {0, 1, 2, 4, 8}}});
}

TEST_CASE("Only the declared pairs of available ids make rules")
{
    Model description = SampleModel();
    // Of the features listed for 205 only 2 is usable, and the other settings are not valid ids.
    // Their pairs with feature 3 have to be dropped, so the paper source stays unconstrained.
    description.dependencies = {{205, {0, 44, 204, -1, 2}}, {43, {3}}, {160, {3}}, {243, {3}}, {0xFFFF, {3}}};
    // Installed options would otherwise constrain features as well and hide what the declared
    // pairs do.
    description.installableOptions.clear();
    const ResolvedSettings settings(description);
    CHECK(settings.model->IsConstrained(Feature::MediaType));
    CHECK_FALSE(settings.model->IsConstrained(Feature::PaperSource));
    // An id outside the known features may be asked about and is simply not constrained.
    CHECK_FALSE(settings.model->IsConstrained(Feature{44}));
    // The envelope does rule out two sides once the pair is declared, but here it is not, so no
    // rule exists.
    CHECK_FALSE(settings.model->IsForbiddenByRule(Feature::Duplex, DMDUP_VERTICAL, Setting::Paper, DMPAPER_ENV_10));

    DRIVER_DEVMODE withoutMedia = settings.dm;
    // Without this flag the model has no media feature, although the declared pair 205 and 2 still
    // points at it.
    withoutMedia.dmFields &= ~DM_MEDIATYPE;
    COptionModel model(settings.binding, withoutMedia);
    // The pairs come first, because the rules are filled in only for pairs that are already known.
    LoadDependencyPairs(model);
    LoadConstraintRules(model);
    CHECK_FALSE(model.FindFeature(Feature::MediaType));
    // A feature that does not exist forbids nothing, whereas an unknown option of an existing
    // feature is forbidden.
    CHECK_FALSE(model.IsValueForbidden(Feature::MediaType, 12345));
}

TEST_CASE("White pages are skipped by default only where the model says so")
{
    // The model stores 1 for no and 2 for yes, while the setting uses 0 and 1, so the value cannot
    // be copied as it stands.
    for (const auto& [modelDefault, skipped] : {std::pair(1, 0), {2, 1}}) {
        CAPTURE(modelDefault);
        Model description = SampleModel();
        description.skipWhitePages->value = static_cast<int16_t>(modelDefault);
        const ResolvedSettings settings(description);
        // The default is reached in two ways, through the revised settings and through the
        // feature's own default, and both have to agree.
        CHECK(settings.dm.pdFeature31 == skipped);
        CHECK(settings.model->FindFeature(Feature::SkipWhitePages)->ChooseDefault() == skipped);
    }
}

// The sample model's papers, media types, trays and two-sided unit.
#include "models/sample/topics.h"

namespace kt::models {
namespace {

constexpr PAPER_MARGINS kMargins = {100, 100};

constexpr FEED_TRAITS kAnyUse = {.duplexMethods = DuplexMethods::Both,
                                 .twoSidedModes = TwoSidedModes::All,
                                 .uses = FeedUses::Rotation | FeedUses::Booklet | FeedUses::Covers};
constexpr FEED_TRAITS kTurnedByHand = {
    .duplexMethods = DuplexMethods::Second, .twoSidedModes = TwoSidedModes::All, .uses = kAnyUse.uses};
constexpr FEED_TRAITS kOneSided = {.twoSidedModes = TwoSidedModes::All, .uses = FeedUses::Rotation};

const std::vector<int16_t> kAllMedia = {DMMEDIA_STANDARD, kThickMedia, DMMEDIA_TRANSPARENCY};
const std::vector<int16_t> kDrawerMedia = {DMMEDIA_STANDARD};
const std::vector<int16_t> kBypassOnly = {DMBIN_AUTO, DMBIN_MANUAL};
const std::vector<int16_t> kLargeTrayPapers = {DMPAPER_LETTER, DMPAPER_A4};
const std::vector<int16_t> kAllSources = {DMBIN_AUTO, DMBIN_MANUAL, DMBIN_UPPER,       DMBIN_LOWER,
                                          kTray3,     kTray4,       kLargeCapacityTray};

Paper Sheet(int16_t id, uint16_t nameId, PaperUnit unit, PAPER_EXTENT size, PAPER_EXTENT dots, DeviceName device)
{
    Paper paper{.id = id,
                .nameId = nameId,
                .unit = unit,
                .size = size,
                .sizeDots = dots,
                .portraitMargins = kMargins,
                .landscapeMargins = kMargins,
                .traits = kAnyUse,
                .media = {DMMEDIA_STANDARD, kAllMedia},
                .sources = {DMBIN_AUTO, kAllSources},
                .device = device};
    if (std::ranges::count(kLargeTrayPapers, id) == 0) std::erase(paper.sources.ids, kLargeCapacityTray);
    return paper;
}

Paper Envelope()
{
    Paper paper = Sheet(DMPAPER_ENV_10, IDS_MODEL_PAPER_ENVELOPE_10, PaperUnit::Inch, {1048, 2413}, {2474, 5700},
                        Known(81, "COM10"));
    paper.traits = kOneSided;
    paper.traits.uses |= FeedUses::NoNup;
    paper.media.ids = {DMMEDIA_STANDARD, kThickMedia};
    paper.sources = {DMBIN_MANUAL, kBypassOnly};
    paper.followUp = {.sourceTag = 1, .flags = FollowUpFlags::AdoptSource};
    return paper;
}

template <class Row>
Row Feed(int16_t id, uint16_t nameId, DeviceName device, std::vector<int16_t> papers, std::vector<int16_t> media)
{
    return {.id = id,
            .nameId = nameId,
            .fit = OptionFit::Optional,
            .traits = kAnyUse,
            .papers = {DMPAPER_A4, papers},
            .others = {DMMEDIA_STANDARD, media},
            .device = device,
            .frontCoverName = device.pjlName,
            .backCoverName = device.pjlName};
}

FeedingUnit Unit(TrayUnit id, uint16_t nameId, std::string reportedName, Tray tray)
{
    return {.id = Raw(id), .nameId = nameId, .fit = OptionFit::Optional, .reportedName = reportedName, .trays = {tray}};
}

/// Choosing it moves the job to the bypass tray.
Media SpecialMedia(int16_t id, uint16_t nameId, DeviceName device, FEED_TRAITS traits, std::vector<int16_t> papers)
{
    return {.id = id,
            .nameId = nameId,
            .traits = traits,
            .papers = {DMPAPER_A4, papers},
            .others = {DMBIN_MANUAL, kBypassOnly},
            .device = device,
            .followUp = {.sourceTag = 1, .flags = FollowUpFlags::AdoptSource}};
}

void AddMedia(Model& model)
{
    const Media plain{.id = DMMEDIA_STANDARD,
                      .nameId = IDS_MODEL_MEDIA_PLAIN,
                      .traits = kAnyUse,
                      .papers = {DMPAPER_A4, AllPapers()},
                      .others = {DMBIN_AUTO, kAllSources},
                      .device = Known(0, "PLAIN")};
    model.media = {
        .defaultId = DMMEDIA_STANDARD,
        .rows = {plain, SpecialMedia(kThickMedia, IDS_MODEL_MEDIA_THICK, Known(1, "THICK"), kTurnedByHand, AllPapers()),
                 SpecialMedia(DMMEDIA_TRANSPARENCY, IDS_MODEL_MEDIA_TRANSPARENCY, Known(2, "TRANSPARENCY"), kOneSided,
                              CutSheets())}};
}

void AddCustomPapers(Model& model)
{
    CustomPaper custom{.supported = 1,
                       .maximum = {2970, 4320},
                       .maximumDots = {7020, 10200},
                       .minimum = {900, 1400},
                       .minimumDots = {2130, 3312},
                       .portrait = {kMargins, kMargins},
                       .landscape = {kMargins, kMargins},
                       .traits = kAnyUse,
                       .media = {DMMEDIA_STANDARD, kAllMedia},
                       .sources = {DMBIN_AUTO, {DMBIN_AUTO, DMBIN_MANUAL, DMBIN_UPPER}},
                       .device = Known(101, "CUSTOM"),
                       .maxPapers = 10};
    model.customPaper = custom;

    // Banners go straight through the printer.
    custom.maximum.length = 12000;
    custom.maximumDots.length = 28344;
    custom.traits = kOneSided;
    custom.sources = {DMBIN_MANUAL, kBypassOnly};
    model.extendedCustomPaper = custom;
}

void AddDuplex(Model& model)
{
    constexpr DuplexUses kEitherOrder = DuplexUses::ForwardOrder | DuplexUses::ReverseOrder;
    constexpr DuplexUses kTwoSided = kEitherOrder | DuplexUses::MethodChoice;
    model.duplex = {
        .unit = {.flags = DuplexFlags::Method1Optional | DuplexFlags::Method2Optional | DuplexFlags::DuplexOption |
                          DuplexFlags::FittedByDefault,
                 .method1Needs = RequiredUnits::DuplexUnit,
                 .method2Needs = RequiredUnits::DuplexUnit,
                 .nameId = IDS_MODEL_DUPLEX_UNIT},
        .rows = {{DMDUP_SIMPLEX, IDS_MODEL_DUPLEX_OFF, IDS_MODEL_DUPLEX_OFF, Known(0, "OFF", "OFF"), kEitherOrder},
                 {DMDUP_VERTICAL, IDS_MODEL_DUPLEX_LONG, IDS_MODEL_DUPLEX_LONG_MARGIN,
                  Known(1, "ON%rLONGEDGE", "MANUAL%rLONGEDGE"), kTwoSided},
                 {DMDUP_HORIZONTAL, IDS_MODEL_DUPLEX_SHORT, IDS_MODEL_DUPLEX_SHORT_MARGIN,
                  Known(2, "ON%rSHORTEDGE", "MANUAL%rSHORTEDGE"), kTwoSided}},
        .bindingMargin = {.maximumInch = 200, .maximumMetric = 500}};
}

} // namespace

void AddPapersAndSources(Model& model)
{
    using enum PaperUnit;
    model.papers = {
        .rotation = Support::Offered,
        .defaults = {.inch = DMPAPER_LETTER, .metric = DMPAPER_A4},
        .baseResolution = 600,
        .rows = {Sheet(DMPAPER_LETTER, IDS_MODEL_PAPER_LETTER, Inch, {2159, 2794}, {5100, 6600}, Known(2, "LETTER")),
                 Sheet(DMPAPER_LEGAL, IDS_MODEL_PAPER_LEGAL, Inch, {2159, 3556}, {5100, 8400}, Known(3, "LEGAL")),
                 Sheet(DMPAPER_A3, IDS_MODEL_PAPER_A3, Metric, {2970, 4200}, {7016, 9920}, Known(27, "A3")),
                 Sheet(DMPAPER_A4, IDS_MODEL_PAPER_A4, Metric, {2100, 2970}, {4960, 7016}, Known(26, "A4")),
                 Sheet(DMPAPER_A5, IDS_MODEL_PAPER_A5, Metric, {1480, 2100}, {3496, 4960}, Known(25, "A5")),
                 Sheet(DMPAPER_B5, IDS_MODEL_PAPER_B5, Metric, {1820, 2570}, {4300, 6070}, Known(45, "B5")),
                 Envelope()}};
    model.sources = {
        .defaultId = DMBIN_AUTO,
        .rows = {Feed<Source>(DMBIN_AUTO, IDS_MODEL_SOURCE_AUTO, Known(7, "AUTO"), AllPapers(), kAllMedia),
                 Feed<Source>(DMBIN_MANUAL, IDS_MODEL_SOURCE_MANUAL, Known(8, "BYPASS"), AllPapers(), kAllMedia),
                 Feed<Source>(DMBIN_UPPER, IDS_MODEL_SOURCE_TRAY1, Known(1, "TRAY1"), CutSheets(), kDrawerMedia),
                 Feed<Source>(DMBIN_LOWER, IDS_MODEL_SOURCE_TRAY2, Known(2, "TRAY2"), CutSheets(), kDrawerMedia)}};
}

void AddPaperOptions(Model& model)
{
    AddMedia(model);
    AddCustomPapers(model);
    AddDuplex(model);
    model.feedingUnits = {
        Unit(TrayUnit::Feeder1, IDS_MODEL_UNIT_PEDESTAL, "PEDESTAL",
             Feed<Tray>(kTray3, IDS_MODEL_SOURCE_TRAY3, Known(3, "TRAY3"), CutSheets(), kDrawerMedia)),
        Unit(TrayUnit::Feeder2, IDS_MODEL_UNIT_DRAWER, "DRAWER",
             Feed<Tray>(kTray4, IDS_MODEL_SOURCE_TRAY4, Known(4, "TRAY4"), CutSheets(), kDrawerMedia)),
        Unit(TrayUnit::Special, IDS_MODEL_UNIT_LARGE, "LCF",
             Feed<Tray>(kLargeCapacityTray, IDS_MODEL_SOURCE_LARGE, Known(5, "LCF"), kLargeTrayPapers, kDrawerMedia))};
}

} // namespace kt::models

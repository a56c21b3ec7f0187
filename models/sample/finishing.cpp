// The sample model's output bins and finishers.
#include "common/settings/devmode.h"
#include "models/sample/topics.h"

namespace kt::models {
namespace {

// Any type that the driver has no code for stands for leaving the sheets alone.
constexpr int16_t kUnpunched = 4;
constexpr int16_t kUnstapled = 7;

constexpr FinishingUses kAnyLayout = FinishingUses::WithoutBooklet | FinishingUses::WithBooklet;

template <class Mask>
constexpr Mask BothWays(Mask portrait, int landscapeShift)
{
    return portrait | Mask(Raw(portrait) << landscapeShift);
}

constexpr StapleMask kEdgeStaples =
    BothWays(StapleMask::Type1 | StapleMask::Type2 | StapleMask::Type3 | StapleMask::Type4 | StapleMask::Type5,
             kLandscapeStapleShift);
constexpr StapleMask kSaddleStaple = BothWays(StapleMask::Type6, kLandscapeStapleShift);

constexpr FINISHING_MASKS kUnfinished = {.twoSidedModes = TwoSidedModes::All};

FINISHING_MASKS Finished(int16_t paper)
{
    const bool isAmerican = paper == DMPAPER_LETTER || paper == DMPAPER_LEGAL;
    const PunchMask holes = isAmerican ? PunchMask::ThreeHoles : PunchMask::TwoHoles;
    return {BothWays(PunchMask::Type1 | PunchMask::Type2 | PunchMask::Type3 | holes, kLandscapePunchShift),
            kEdgeStaples, TwoSidedModes::All};
}

/// A bin that only stacks. It takes any paper, so that every job has somewhere to go.
template <class Bin>
Bin PlainBin(int16_t id, uint16_t nameId, OptionFit fit, DeviceName device)
{
    Bin bin{.id = id,
            .nameId = nameId,
            .fit = fit,
            .device = device,
            .takesCustomPaper = true,
            .custom = kUnfinished,
            .takesExtendedPaper = true,
            .extended = kUnfinished,
            .reportedName = device.pjlName};
    for (const int16_t paper : AllPapers())
        bin.papers.push_back({paper, kUnfinished});
    for (const int16_t media : {DMMEDIA_STANDARD, +kThickMedia, DMMEDIA_TRANSPARENCY})
        bin.media.push_back({media, kUnfinished});
    return bin;
}

template <class Bin>
Bin StandardBin()
{
    return PlainBin<Bin>(kStandardBin, IDS_MODEL_BIN_STANDARD, OptionFit::Standard, Known(1, "STANDARD"));
}

template <class Bin>
Bin SeparatorBin()
{
    Bin bin = PlainBin<Bin>(kSeparatorBin, IDS_MODEL_BIN_SEPARATOR, OptionFit::Optional, Known(2, "SEPARATOR"));
    bin.flags = BinFlags::Switchable1;
    return bin;
}

FinisherBin FinishingBin(int16_t id, uint16_t nameId, DeviceName device)
{
    FinisherBin bin{.id = id, .nameId = nameId, .fit = OptionFit::Standard, .device = device};
    for (const int16_t paper : CutSheets())
        bin.papers.push_back({paper, Finished(paper)});
    bin.media = {{DMMEDIA_STANDARD, Finished(DMPAPER_A4)}, {kThickMedia, Finished(DMPAPER_A4)}};
    return bin;
}

FinisherBin UpperBin()
{
    return FinishingBin(kUpperBin, IDS_MODEL_BIN_UPPER, Known(3, "UPPER"));
}

Punch PunchType(int16_t id, uint16_t nameId, DeviceName device, FinishingUses uses = FinishingUses::WithoutBooklet)
{
    return {.id = id,
            .nameId = nameId,
            .device = device,
            .staples = kEdgeStaples,
            .twoSidedModes = TwoSidedModes::All,
            .uses = uses};
}

Staple StapleType(int16_t id, uint16_t nameId, DeviceName device, FinishingUses uses = FinishingUses::WithoutBooklet)
{
    return {.id = id, .nameId = nameId, .device = device, .twoSidedModes = TwoSidedModes::All, .uses = uses};
}

/// Neither punches nor staples.
Finisher Stacker(int16_t id, uint16_t nameId, std::string reportedName, FinisherBin bin)
{
    return {.id = id,
            .nameId = nameId,
            .reportedName = reportedName,
            .fit = OptionFit::Optional,
            .limits = FinisherLimits::BinByPaper,
            .punchUnit = UnitFitting::Unavailable,
            .stapler = UnitFitting::Unavailable,
            .defaultBin = kStandardBin,
            .bins = {StandardBin<FinisherBin>(), bin}};
}

/// Its punch unit and its stapler are options of their own. Choosing a punch or a staple moves the job to a bin that
/// can.
Finisher FullFinisher(int16_t id, uint16_t nameId, std::string reportedName)
{
    using enum FinisherLimits;
    Finisher finisher = Stacker(id, nameId, reportedName, UpperBin());
    finisher.limits |= BinByPunch | BinByStaple | PunchByPaper | StapleByPaper | PunchByBooklet | StapleByBooklet |
                       PunchByPoster | StapleByPoster | CollateByStaple | StapleByOptions | DuplexByStaple;
    finisher.punchUnit = finisher.stapler = UnitFitting::Optional;
    finisher.defaultBin = kUpperBin;
    finisher.bins.push_back(FinishingBin(kLowerBin, IDS_MODEL_BIN_LOWER, Known(4, "LOWER")));
    finisher.punches = {PunchType(kUnpunched, IDS_MODEL_PUNCH_NONE, Known(0, "OFF"), kAnyLayout),
                        PunchType(1, IDS_MODEL_PUNCH_LEFT, Known(1, "LEFT")),
                        PunchType(2, IDS_MODEL_PUNCH_RIGHT, Known(2, "RIGHT")),
                        PunchType(3, IDS_MODEL_PUNCH_TOP, Known(3, "TOP"))};
    finisher.staples = {StapleType(kUnstapled, IDS_MODEL_STAPLE_NONE, Known(0, "NONE", "OFF"), kAnyLayout),
                        StapleType(1, IDS_MODEL_STAPLE_UPPER_LEFT, Known(1, "UPPERLEFT", "ONE")),
                        StapleType(2, IDS_MODEL_STAPLE_UPPER_RIGHT, Known(2, "UPPERRIGHT", "ONE")),
                        StapleType(3, IDS_MODEL_STAPLE_TWO_LEFT, Known(3, "LEFT", "TWO")),
                        StapleType(4, IDS_MODEL_STAPLE_TWO_RIGHT, Known(4, "RIGHT", "TWO")),
                        StapleType(5, IDS_MODEL_STAPLE_TWO_TOP, Known(5, "TOP", "TWO"))};
    return finisher;
}

Finisher BookletFinisher()
{
    Finisher finisher = FullFinisher(kBookletFinisher, IDS_MODEL_FINISHER_BOOKLET, "FS-BOOKLET");
    finisher.bins.push_back(FinishingBin(kBookletBin, IDS_MODEL_BIN_BOOKLET, Known(5, "BOOKLET")));
    for (auto& paper : finisher.bins.back().papers)
        paper.masks.staples = kSaddleStaple;
    finisher.staples.push_back(StapleType(6, IDS_MODEL_STAPLE_SADDLE, Known(6, "CENTER", "SADDLE"),
                                          FinishingUses::WithBooklet | FinishingUses::NeedsDuplexUnit));
    return finisher;
}

} // namespace

void AddFinishing(Model& model)
{
    model.outputBins = {kStandardBin, {StandardBin<OutputBin>(), SeparatorBin<OutputBin>()}};

    Finisher none = Stacker(kNoFinisher, IDS_MODEL_FINISHER_NONE, "NONE", SeparatorBin<FinisherBin>());
    none.fit |= OptionFit::Standard;
    Finisher stacker = Stacker(kOffsetStacker, IDS_MODEL_FINISHER_STACKER, "FS-STACKER", UpperBin());
    stacker.flags = FinisherFlags::PlainUnit;
    model.finishers = {none, FullFinisher(kCompactFinisher, IDS_MODEL_FINISHER_COMPACT, "FS-COMPACT"), stacker,
                       FullFinisher(kConsoleFinisher, IDS_MODEL_FINISHER_CONSOLE, "FS-CONSOLE"), BookletFinisher()};
}

} // namespace kt::models

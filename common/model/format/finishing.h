// The stored form of output bins and finishers.
#pragma once

#include "common/model/format/basics.h"

namespace kt::model_format {

/// The version that gave bins their lists, and finishers their punches and staples.
inline constexpr uint16_t kNestedFinishingVersion = 0x11B;

// Chooses between two stored forms of one bin at compile time. A printer's own bin and a
// finisher's bin share BinRow and BinEntry, but their fields came in at different versions, so
// Place is part of the type.
enum class BinPlace { Printer, Finisher };

/// For this one version a finisher kept the masks itself, and its bins listed bare ids.
bool KeepsMasksInFinisher(const auto& io)
{
    return io.Since(0x11C) && !io.Since(0x11D);
}

// The order of the arguments is the stored order, here and in the other Layout functions. Moving
// one changes the format.
void Layout(auto& io, FINISHING_MASKS& masks)
{
    io(masks.punches, masks.staples, masks.twoSidedModes);
}

/// A paper or media type that a bin takes.
template <BinPlace Place>
struct BinEntry {
    int16_t id;
    FINISHING_MASKS masks;
};

template <BinPlace Place>
void Layout(auto& io, BinEntry<Place>& entry)
{
    io(entry.id);
    // Only a finisher's entry in version 0x11C is a bare id. Before and after that version, and
    // for printer bins in any version, the masks follow the id.
    if (Place == BinPlace::Printer || !KeepsMasksInFinisher(io)) io(entry.masks);
}

template <class S, BinPlace Place>
struct BinRow {
    int16_t id{};
    uint16_t nameId{};
    OptionFit fit{};
    DeviceName<S> device;
    int16_t takesCustomPaper{};
    FINISHING_MASKS custom{};
    int16_t takesExtendedPaper{};
    FINISHING_MASKS extended{};
    Text<S> reportedName; ///< The printer's own bins only.
    List<S, BinEntry<Place>> papers;
    List<S, BinEntry<Place>> media;
    // The two words are stored apart: the first only together with the lists, the second in any
    // version.
    uint32_t reserved[2]{};
    BinFlags flags{};
};

// Example for version 0x11C: a printer bin is id, nameId, fit, papers, media, both reserved words
// and flags. A finisher bin has no fit there, but the two takes-paper fields in its place.
template <class S, BinPlace Place>
void Layout(auto& io, BinRow<S, Place>& bin)
{
    constexpr bool ofPrinter = Place == BinPlace::Printer;
    io(bin.id, bin.nameId);
    if (ofPrinter || io.Since(0x11D)) io(bin.fit);
    if (io.Since(0x125)) io(bin.device);
    if (io.Since(0x11D)) io(bin.takesCustomPaper, bin.custom, bin.takesExtendedPaper, bin.extended);
    // Excludes the line above, since KeepsMasksInFinisher ends where 0x11D begins. In 0x11C the
    // two fields stand without their masks, which the finisher stores itself.
    if (!ofPrinter && KeepsMasksInFinisher(io)) io(bin.takesCustomPaper, bin.takesExtendedPaper);
    if (ofPrinter && io.Since(0x12B)) io.Text(bin.reportedName, kShortNameSize);
    if (io.Since(kNestedFinishingVersion)) io(bin.papers, bin.media, bin.reserved[0]);
    io(bin.reserved[1], bin.flags);
}

template <class S>
using OutputBinSection = DefaultedSection<S, BinRow<S, BinPlace::Printer>>;

template <class S>
struct PunchRow {
    int16_t id{};
    uint16_t nameId{};
    uint32_t reserved1{};
    DeviceName<S> device;
    StapleMask staples{};
    uint32_t reserved2[2]{};
    TwoSidedModes twoSidedModes{};
    FinishingUses uses{};
};

template <class S>
void Layout(auto& io, PunchRow<S>& punch)
{
    uint32_t meaningless = 0;
    // The word is present in any version but means something only from 0x11C on. Before that it
    // goes to a local, so reserved1 keeps its 0. Both operands are uint32_t variables, so the
    // conditional yields the variable itself and not a copy.
    io(punch.id, punch.nameId, io.Since(0x11C) ? punch.reserved1 : meaningless);
    if (io.Since(0x125)) io(punch.device);
    io(punch.staples, punch.reserved2);
    if (io.Since(0x11F)) io(punch.twoSidedModes);
    if (io.Since(0x121)) io(punch.uses);
}

template <class S>
struct StapleRow {
    int16_t id{};
    uint16_t nameId{};
    uint32_t reserved{};
    DeviceName<S> device;
    TwoSidedModes twoSidedModes{};
    FinishingUses uses{};
};

template <class S>
void Layout(auto& io, StapleRow<S>& staple)
{
    io(staple.id, staple.nameId);
    if (io.Since(0x11C)) io(staple.reserved);
    if (io.Since(0x125)) io(staple.device);
    if (io.Since(0x129)) io.Text(staple.device.secondName, kNameSize);
    // Present in any version, unlike the same two fields of PunchRow, which came with 0x11F and
    // 0x121.
    io(staple.twoSidedModes, staple.uses);
}

template <class S>
struct FinisherRow {
    int32_t id{};
    uint16_t nameId{};
    Text<S> reportedName;
    FinisherFlags flags{};
    OptionFit fit{};
    FinisherLimits limits{};
    DeviceName<S> device;
    UnitFitting punchUnit{};
    List<S, PunchRow<S>> punches;
    UnitFitting stapler{};
    List<S, StapleRow<S>> staples;
    int16_t defaultBin{};
    List<S, BinRow<S, BinPlace::Finisher>> bins;
};

template <class S>
void Layout(auto& io, FinisherRow<S>& finisher)
{
    io(finisher.id, finisher.nameId);
    if (io.Since(0x11C)) io.Text(finisher.reportedName, kShortNameSize);
    io(finisher.flags, finisher.fit);
    if (io.Since(0x125)) io(finisher.limits, finisher.device);
    if (io.Since(kNestedFinishingVersion)) {
        io(finisher.punchUnit, finisher.punches, finisher.stapler, finisher.staples);
        // These lists and masks lie between the staples and the default bin in version 0x11C. They
        // have to be passed over here, or defaultBin and the bins after it would be taken from the
        // wrong place.
        if (KeepsMasksInFinisher(io)) {
            // No mode answers with these.
            List<S, BinEntry<BinPlace::Printer>> papers, media;
            // The entries are of the Printer kind on purpose: that kind has its masks even in
            // 0x11C, while the Finisher kind would be laid out as bare ids.
            FINISHING_MASKS custom{}, extended{};
            io(papers, media, custom, extended);
        }
        io(finisher.defaultBin);
    }
    // Stored in any version, so it stays outside the version test above.
    io(finisher.bins);
}

} // namespace kt::model_format

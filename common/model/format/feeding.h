// The stored form of papers, media types, sources, optional trays and two-sided printing.
#pragma once

#include "common/model/format/basics.h"

namespace kt::model_format {

void Layout(auto& io, PAPER_EXTENT& extent)
{
    io(extent.width, extent.length);
}

void Layout(auto& io, PAPER_MARGINS& margins)
{
    io(margins.left, margins.top);
}

void Layout(auto& io, FOLLOW_UP_RULE& rule)
{
    io(rule.mediaTag, rule.sourceTag, rule.flags);
}

/// The ids that a paper, media type or source goes with, and the one among them that it prefers.
template <class S>
struct Partners {
    int16_t preferred{};
    IdList<S> ids;
};

template <class S>
void Layout(auto& io, Partners<S>& partners)
{
    io(partners.preferred, partners.ids);
}

/// Papers store two of the words the other way round than their records do.
void PaperTraitsLayout(auto& io, FEED_TRAITS& traits)
{
    io(traits.duplexMethods, traits.twoSidedModes, traits.reserved[0], traits.reserved[2], traits.reserved[1]);
    io(traits.uses);
}

template <class S>
void PaperNameLayout(auto& io, DeviceName<S>& name)
{
    if (io.Since(0x109)) io(name);
    if (io.Since(0x110)) io.Text(name.secondName, kNameSize);
}

struct PaperPair {
    int16_t first;
    int16_t second;
};

void Layout(auto& io, PaperPair& pair)
{
    io(pair.first, pair.second);
}

template <class S>
struct PaperRow {
    int32_t id{};
    uint16_t nameId{};
    PaperUnit unit{};
    PAPER_EXTENT size{}; ///< 0.1 mm
    PAPER_EXTENT sizeDots{};
    PAPER_MARGINS portraitMargins{};
    PAPER_MARGINS portraitReserved{};
    PAPER_MARGINS landscapeMargins{};
    PAPER_MARGINS landscapeReserved{};
    FEED_TRAITS traits{};
    Partners<S> media;
    Partners<S> sources;
    DeviceName<S> device;
    List<S, PaperPair> pairs;
    IdList<S> excludedResolutions;
    FOLLOW_UP_RULE followUp{};
};

template <class S>
void Layout(auto& io, PaperRow<S>& paper)
{
    io(paper.id, paper.nameId, paper.unit, paper.size, paper.sizeDots);
    io(paper.portraitMargins, paper.portraitReserved, paper.landscapeMargins, paper.landscapeReserved);
    PaperTraitsLayout(io, paper.traits);
    io(paper.media, paper.sources);
    PaperNameLayout(io, paper.device);
    if (io.Since(0x10B)) io(paper.pairs);
    if (io.Since(0x11A)) io(paper.excludedResolutions);
    if (io.Since(0x122)) io(paper.followUp);
}

template <class S>
struct PaperSection {
    Support rotation{};
    DEFAULT_PAPERS defaults{};
    int32_t baseResolution{};
    List<S, PaperRow<S>> rows;
};

template <class S>
void Layout(auto& io, PaperSection<S>& section)
{
    io.Count(section.rows);
    io(section.rotation, section.defaults.metric, section.defaults.inch, section.baseResolution);
    io.Rows(section.rows);
}

/// Before this version custom papers had no page margins and preferred nothing.
inline constexpr uint16_t kFullCustomPaperVersion = 0x108;

template <class S>
struct CustomPaperSection {
    uint32_t supported{};
    PAPER_EXTENT maximum{};
    PAPER_EXTENT maximumDots{};
    PAPER_EXTENT minimum{};
    PAPER_EXTENT minimumDots{};
    CUSTOM_MARGINS portrait{};
    CUSTOM_MARGINS landscape{};
    FEED_TRAITS traits{};
    Partners<S> media;
    Partners<S> sources;
    DeviceName<S> device;
    IdList<S> excludedResolutions;
    int32_t maxPapers{};
    FOLLOW_UP_RULE followUp{};
};

template <class S>
void Layout(auto& io, CustomPaperSection<S>& custom)
{
    io(custom.supported, custom.maximum, custom.maximumDots, custom.minimum, custom.minimumDots);
    if (io.Since(kFullCustomPaperVersion)) {
        io(custom.portrait.page, custom.portrait.sheet, custom.landscape.page, custom.landscape.sheet);
        PaperTraitsLayout(io, custom.traits);
        io(custom.media, custom.sources);
    } else {
        io(custom.portrait.sheet, custom.landscape.sheet);
        PaperTraitsLayout(io, custom.traits);
        io(custom.media.ids, custom.sources.ids);
    }
    PaperNameLayout(io, custom.device);
    if (io.Since(0x11A)) io(custom.excludedResolutions);
    if (io.Since(0x120)) io(custom.maxPapers);
    if (io.Since(0x122)) io(custom.followUp);
}

enum class FeedKind { Media, Source, Tray };

/// A media type, a source of the base printer or a tray of an optional unit.
template <class S, FeedKind Kind>
struct FeedRow {
    int32_t id{};
    uint16_t nameId{};
    OptionFit fit{}; ///< Trays only.
    FEED_TRAITS traits{};
    Partners<S> papers;
    Partners<S> others; ///< The sources of a media type; the media types of a source or tray.
    DeviceName<S> device;
    IdList<S> excludedResolutions;
    FOLLOW_UP_RULE followUp{};
    Text<S> frontCoverName; ///< Not for media types.
    Text<S> backCoverName;
};

template <class S, FeedKind Kind>
void Layout(auto& io, FeedRow<S, Kind>& row)
{
    io(row.id, row.nameId);
    if (Kind == FeedKind::Tray && io.Since(0x125)) io(row.fit);
    FEED_TRAITS& traits = row.traits;
    io(traits.duplexMethods, traits.twoSidedModes, traits.reserved[0], traits.reserved[1], traits.uses);
    io(traits.reserved[2], row.papers, row.others);
    if (io.Since(0x109)) io(row.device);
    if (Kind == FeedKind::Media && io.Since(0x10C)) io.Text(row.device.secondName, kNameSize);
    if (io.Since(0x11A)) io(row.excludedResolutions);
    if (io.Since(0x122)) io(row.followUp);
    if (Kind != FeedKind::Media && io.Since(0x123)) {
        io.Text(row.frontCoverName, kNameSize);
        io.Text(row.backCoverName, kNameSize);
    }
}

template <class S, FeedKind Kind>
struct FeedSection {
    int16_t defaultId{};
    List<S, FeedRow<S, Kind>> rows;
    MediaFlags mediaFlags{};
};

template <class S, FeedKind Kind>
void Layout(auto& io, FeedSection<S, Kind>& section)
{
    io.Count(section.rows);
    io(section.defaultId);
    io.Rows(section.rows);
    if (Kind == FeedKind::Media && io.Since(0x12A)) io(section.mediaFlags);
}

template <class S>
struct TrayUnitRow {
    int32_t id{};
    uint16_t nameId{};
    OptionFit fit{};
    int16_t reserved{};
    Text<S> reportedName;
    IdList<S> related;
    List<S, FeedRow<S, FeedKind::Tray>> trays;
};

template <class S>
void Layout(auto& io, TrayUnitRow<S>& unit)
{
    io(unit.id, unit.nameId, unit.fit, unit.reserved);
    if (io.Since(0x12B)) io.Text(unit.reportedName, kShortNameSize);
    io(unit.related, unit.trays);
}

template <class S>
struct DuplexRow {
    int16_t id{};
    uint16_t nameId{};
    uint16_t withMarginNameId{};
    DeviceName<S> device; ///< Its two names are the PJL texts of the two methods.
    DuplexUses uses{};
};

template <class S>
void Layout(auto& io, DuplexRow<S>& row)
{
    io(row.id, row.nameId);
    if (io.Since(0x12A)) io(row.withMarginNameId);
    io(row.device);
    io.Text(row.device.secondName, kNameSize);
    if (io.Since(0x111)) io(row.uses);
}

template <class S>
struct DuplexSection {
    DUPLEX_RECORD unit{};
    List<S, DuplexRow<S>> rows;
    LENGTH_LIMITS bindingMargin{};
};

template <class S>
void Layout(auto& io, DuplexSection<S>& section)
{
    DUPLEX_RECORD& unit = section.unit;
    io(unit.flags, unit.method1Needs, unit.method2Needs, unit.method1Memory, unit.method2Memory, unit.nameId);
    io.Count(section.rows);
    io.Rows(section.rows);
    if (io.Since(0x11A)) io(section.bindingMargin);
}

} // namespace kt::model_format

/*
 * Maps the features and settings of the option model onto the words and bits of a DEVMODE. One
 * switch, VisitField, knows where a feature lies and hands that place to a visitor, so Reader and
 * Writer cannot disagree about it. Settings go one way: GetSettingValue computes them from the
 * DEVMODE and packs several parts into one number where a rule depends on more than one. Rules are
 * looked up by those numbers, so the order of the parts has to match the order used where the
 * rules are written. The IsOffered functions look at dmFields and the capability words, not at the
 * chosen values.
 */
#include "sheets/core/options/devmode_fields.h"

#include "common/settings/job_flags.h"

namespace kt::sheets {
namespace {

// One of these bits is enough for the job type to be offered, since the test for it is HasAny.
constexpr CapsA kJobTypes =
    CapsA::ProofJobs | CapsA::MailboxJobs | CapsA::SecureBoxJobs | CapsA::StoredJobs | CapsA::PrivateJobs;

/// A feature whose options are 0 and its own bit of a word that it shares with others.
template <class Word>
struct OwnBit {
    // A reference, so a writer changes the DEVMODE itself although the OwnBit is passed by value.
    Word& word;
    // Word is const when the DEVMODE is read through a const reference; the bit is held as a plain
    // value in both cases.
    std::remove_const_t<Word> bit;
};

/// A feature whose options are 0 and 1, for off and for any of some bits. Turning it on sets `onBit`.
template <class Word>
struct Switch {
    Word& word;
    std::remove_const_t<Word> bits;
    // Differs from `bits` where several bits count as on but a single one is written, as for
    // Overlay.
    std::remove_const_t<Word> onBit = bits;
};

// Takes Word from the first argument alone, const included, so the same expression serves reading
// and writing.
template <class Word, class Bit>
OwnBit(Word&, Bit) -> OwnBit<Word>;
// The open list of bits lets one guide cover both forms, with and without a separate `onBit`.
template <class Word, class... Bits>
Switch(Word&, Bits...) -> Switch<Word>;

// Collects the value that VisitField finds. It stays empty when the visitor isn't called, which is
// how a feature without a place in the DEVMODE shows.
struct Reader {
    // Takes the plain fields, which convert to AnyValue whatever their own type is.
    void operator()(AnyValue field) { value = field.number; }
    template <class Word>
    void operator()(OwnBit<Word> field)
    {
        // Yields the bit's own number and not 1: with Nup set the value is Raw(LayoutMode::Nup),
        // the number under which the Nup option is loaded into the model.
        value = Raw(field.word & field.bit);
    }
    template <class Word>
    void operator()(Switch<Word> field)
    {
        // Becomes 0 or 1, however many of the bits are set.
        value = HasAny(field.word, field.bits);
    }

    std::optional<int> value;
};

// Stores one option number in the place that VisitField names. The plain overload takes a
// non-const reference, so the temporary OwnBit and Switch objects cannot bind to it and go to
// their own overloads.
struct Writer {
    template <class Field>
    void operator()(Field& field) const
    {
        // The cast to the field's type checks no range; the caller has to pass an option that fits
        // the field.
        field = static_cast<Field>(value);
    }
    template <class Word>
    void operator()(OwnBit<Word> field) const
    {
        // Any number but 0 turns the bit on, so both 1 and the bit's own number work. The other
        // features in the word keep their bits.
        Set(field.word, field.bit, value != 0);
    }
    template <class Word>
    void operator()(Switch<Word> field) const
    {
        // Clearing all the bits first makes the result independent of the old state. For Overlay,
        // writing 1 over Print leaves Make alone, and writing 0 removes both.
        Clear(field.word, field.bits);
        Set(field.word, field.onBit, value != 0);
    }

    int value;
};

// Calls `visit` at most once, with a field or with a description of bits. Devmode is a template
// parameter so that a const DEVMODE gives const fields to Reader and a mutable one gives writable
// fields to Writer. A new feature that has a place in the DEVMODE needs a case here for both
// directions to work.
template <class Devmode, class Visitor>
void VisitField(Devmode& dm, Feature feature, Visitor&& visit)
{
    switch (feature) {
    case Feature::PaperSize: return visit(dm.dmPaperSize);
    case Feature::MediaType: return visit(dm.dmMediaType);
    case Feature::PaperSource: return visit(dm.dmDefaultSource);
    case Feature::Finishing: return visit(dm.pdFinishingCode);
    case Feature::Punch: return visit(dm.pdPunchCode);
    case Feature::Staple: return visit(dm.pdStapleCode);
    case Feature::Rotate180: return visit(dm.pdFeature7);
    case Feature::Collate: return visit(dm.dmCollate);
    // The stored order, without the adjustment for collation that EffectiveOutputOrder makes for
    // the rules.
    case Feature::OutputOrder: return visit(dm.pdTwoSidedMode);
    case Feature::Booklet: return visit(OwnBit{dm.pdLayoutMode, LayoutMode::Booklet});
    case Feature::Nup: return visit(OwnBit{dm.pdLayoutMode, LayoutMode::Nup});
    case Feature::FitToPaper: return visit(OwnBit{dm.pdLayoutMode, LayoutMode::FitToPaper});
    case Feature::Zoom: return visit(OwnBit{dm.pdLayoutMode, LayoutMode::Zoom});
    case Feature::Poster: return visit(OwnBit{dm.pdLayoutMode, LayoutMode::Poster});
    case Feature::ReverseOrder: return visit(dm.pdFeature15);
    case Feature::Mirror: return visit(dm.pdFeature16);
    case Feature::Cover1Print: return visit(dm.pdCover1Print);
    case Feature::Cover1: return visit(OwnBit{dm.pdCoverFlags, CoverFlags::Cover1});
    case Feature::Cover2Print: return visit(dm.pdCover2Print);
    case Feature::Cover2: return visit(OwnBit{dm.pdCoverFlags, CoverFlags::Cover2});
    case Feature::DuplexKind: return visit(dm.pdFeature21);
    case Feature::Duplex: return visit(dm.dmDuplex);
    case Feature::HostCollate: return visit(dm.pdHostCollate);
    case Feature::Cover1Media: return visit(dm.pdCover1Media);
    case Feature::Cover1Source: return visit(dm.pdCover1Source);
    case Feature::Cover2Media: return visit(dm.pdCover2Media);
    case Feature::Cover2Source: return visit(dm.pdCover2Source);
    case Feature::SkipWhitePages: return visit(dm.pdFeature31);
    case Feature::RenderMode: return visit(dm.pdRenderMode);
    case Feature::RasterMode: return visit(dm.pdRasterMode);
    case Feature::Resolution: return visit(dm.pdResolutionKind);
    case Feature::Thinning: return visit(dm.pdFeature35);
    case Feature::Watermark: return visit(Switch{dm.pdWatermarkFlags, WatermarkFlags::Print});
    case Feature::Overlay:
        // Making and printing an overlay both read as on, but turning the feature on writes Make.
        return visit(Switch{dm.pdOverlayFlags, OverlayFlags::Make | OverlayFlags::Print, OverlayFlags::Make});
    case Feature::BookletGroup: return visit(dm.pdFeature39);
    case Feature::BlackText: return visit(dm.pdFeature41);
    case Feature::BindingMargin: return visit(Switch{dm.pdMarginFlags, MarginFlags::BindingMargin});
    // These have no replaceable value: the visitor isn't called, so reading gives nothing and
    // writing changes nothing.
    case Feature::FirstPage:
    case Feature::FirstPageMedia:
    case Feature::FirstPageSource:
    case Feature::FontOptions:
    case Feature::DuplexOption:
    case Feature::QualitySlider2: return;
    }
}

} // namespace

int EffectiveOutputOrder(const DRIVER_DEVMODE& dm)
{
    const int order = dm.pdTwoSidedMode;
    // Setting the lowest bit picks the odd order: with collation, 0 and 1 both give 1, and 2 and 3
    // both give 3, as long as they are below kOutputOrderCount. Orders from that count on have no
    // such pairing and pass through unchanged.
    return dm.dmCollate == DMCOLLATE_TRUE && order < kOutputOrderCount ? order | 1 : order;
}

// Standard settings are judged by their bit in dmFields, the others by the pdCaps words. Features
// that make sense only together, such as a cover with its print, media and source, share one bit.
bool IsOffered(const DRIVER_DEVMODE& dm, Feature feature)
{
    switch (feature) {
    case Feature::PaperSize: return dm.dmFields & DM_PAPERSIZE;
    case Feature::MediaType: return dm.dmFields & DM_MEDIATYPE;
    case Feature::PaperSource: return dm.dmFields & DM_DEFAULTSOURCE;
    case Feature::Finishing: return Has(dm.pdCapsA, CapsA::Finishing);
    case Feature::Punch: return Has(dm.pdCapsA, CapsA::Punch);
    case Feature::Staple: return Has(dm.pdCapsA, CapsA::Staple);
    case Feature::Rotate180: return Has(dm.pdCapsD, CapsD::Rotate180);
    case Feature::Collate: return dm.dmFields & DM_COLLATE;
    case Feature::OutputOrder: return Has(dm.pdCapsA, CapsA::OutputOrder);
    case Feature::Booklet:
    case Feature::BookletGroup: return Has(dm.pdCapsB, CapsB::Booklet);
    case Feature::Nup: return Has(dm.pdCapsB, CapsB::Nup);
    case Feature::FitToPaper: return Has(dm.pdCapsB, CapsB::FitToPaper);
    case Feature::Zoom: return Has(dm.pdCapsB, CapsB::Zoom);
    case Feature::Poster: return Has(dm.pdCapsB, CapsB::Poster);
    case Feature::ReverseOrder: return Has(dm.pdCapsA, CapsA::ReverseOrder);
    case Feature::Mirror: return Has(dm.pdCapsA, CapsA::Mirror);
    case Feature::Cover1:
    case Feature::Cover1Print:
    case Feature::Cover1Media:
    case Feature::Cover1Source: return Has(dm.pdCapsA, CapsA::Cover1);
    case Feature::Cover2:
    case Feature::Cover2Print:
    case Feature::Cover2Media:
    case Feature::Cover2Source: return Has(dm.pdCapsA, CapsA::Cover2);
    case Feature::DuplexKind: return Has(dm.pdCapsA, CapsA::DuplexKind);
    case Feature::Duplex: return dm.dmFields & DM_DUPLEX;
    case Feature::HostCollate: return Has(dm.pdCapsA, CapsA::HostCollate);
    // The group is offered as soon as one of its two parts is, while each part below asks for its
    // own bit.
    case Feature::FirstPage: return HasAny(dm.pdCapsA, CapsA::FirstPageMedia | CapsA::FirstPageSource);
    case Feature::FirstPageMedia: return Has(dm.pdCapsA, CapsA::FirstPageMedia);
    case Feature::FirstPageSource: return Has(dm.pdCapsA, CapsA::FirstPageSource);
    case Feature::SkipWhitePages: return Has(dm.pdCapsA, CapsA::SkipWhitePages);
    // Needs no capability bit, so rules that depend on the render mode apply to any DEVMODE.
    case Feature::RenderMode: return true;
    case Feature::RasterMode:
    case Feature::FontOptions: return Has(dm.pdCapsB, CapsB::RasterMode);
    case Feature::Resolution: return Has(dm.pdCapsB, CapsB::Resolution);
    case Feature::Thinning: return Has(dm.pdCapsB, CapsB::Thinning);
    case Feature::Watermark: return Has(dm.pdCapsB, CapsB::Watermark);
    case Feature::Overlay: return Has(dm.pdCapsB, CapsB::Overlay);
    case Feature::DuplexOption: return Has(dm.pdCapsC, CapsC::DuplexOption);
    case Feature::BlackText: return Has(dm.pdCapsB, CapsB::BlackText);
    case Feature::QualitySlider2: return Has(dm.pdCapsB, CapsB::QualitySlider2);
    case Feature::BindingMargin: return Has(dm.pdCapsA, CapsA::BindingMargin);
    }
    // Reached by a number that matches no case. With no default label in the switch, a compiler
    // can still warn about an enumerator that was left out.
    return false;
}

// Derives the answer from the features that the setting is made of, so that a capability bit is
// mostly named in one place. Copies, the color mode and the job type test the DEVMODE directly
// because no feature stands for them.
bool IsOffered(const DRIVER_DEVMODE& dm, Setting setting)
{
    // True when all the named features are offered; one that is missing makes the whole setting
    // unavailable.
    const auto offers = [&](auto... features) { return (IsOffered(dm, features) && ...); };
    switch (setting) {
    case Setting::InstalledOptions: return true;
    case Setting::Paper: return offers(Feature::PaperSize);
    case Setting::OrientedPaper:
    // Both depend on finishing as well as on the paper, so paper sizes alone are not enough.
    case Setting::FinishedPaper: return offers(Feature::PaperSize, Feature::Finishing);
    case Setting::MediaType: return offers(Feature::MediaType);
    case Setting::PaperSource: return offers(Feature::PaperSource);
    case Setting::Copies: return dm.dmFields & DM_COPIES;
    case Setting::Collate: return offers(Feature::Collate);
    case Setting::OutputOrder: return offers(Feature::OutputOrder);
    case Setting::Booklet: return offers(Feature::Booklet);
    case Setting::BookletAndDuplexKind: return offers(Feature::Booklet, Feature::DuplexKind);
    case Setting::Poster: return offers(Feature::Poster);
    case Setting::Nup: return offers(Feature::Nup);
    case Setting::FitToPaper: return offers(Feature::FitToPaper);
    case Setting::Zoom: return offers(Feature::Zoom);
    case Setting::Punch:
    // Asks for punching alone, although the value also holds orientation and paper.
    case Setting::PunchAndOrientedPaper: return offers(Feature::Punch);
    case Setting::Staple:
    case Setting::StapleAndBooklet:
    // The combined staple settings likewise hang on stapling alone; neither the booklet nor the
    // paper size has to be offered.
    case Setting::StapleAndOrientedPaper: return offers(Feature::Staple);
    case Setting::Finishing: return offers(Feature::Finishing);
    case Setting::Cover1:
    case Setting::Cover1PrintAndMedia:
    case Setting::Cover1Source: return offers(Feature::Cover1);
    case Setting::Cover2:
    case Setting::Cover2PrintAndMedia:
    case Setting::Cover2Source: return offers(Feature::Cover2);
    case Setting::Duplex: return offers(Feature::Duplex);
    case Setting::RasterMode: return offers(Feature::RasterMode);
    case Setting::FirstPageMedia: return offers(Feature::FirstPageMedia);
    case Setting::FirstPageSource: return offers(Feature::FirstPageSource);
    case Setting::ReverseOrder: return offers(Feature::ReverseOrder);
    case Setting::CoversAndDuplexKind:
        // One cover is enough, since the value holds the bits of both and a missing cover simply
        // adds none.
        return offers(Feature::DuplexKind) && (offers(Feature::Cover1) || offers(Feature::Cover2));
    case Setting::DuplexAndKind: return offers(Feature::Duplex, Feature::DuplexKind);
    case Setting::SkipWhitePages: return offers(Feature::SkipWhitePages);
    case Setting::RenderMode: return offers(Feature::RenderMode);
    case Setting::ColorMode: return offers(Feature::PaperSize) && Has(dm.pdCapsB, CapsB::ColorMode);
    case Setting::JobType: return HasAny(dm.pdCapsA, kJobTypes);
    case Setting::FinishedMedia: return offers(Feature::MediaType, Feature::Finishing);
    }
    return false;
}

std::optional<int> GetFeatureValue(const DRIVER_DEVMODE& dm, Feature feature)
{
    Reader reader;
    // The reader is passed as a named object because the visit returns nothing; the result is
    // picked up from it afterwards.
    VisitField(dm, feature, reader);
    return reader.value;
}

void SetFeatureValue(DRIVER_DEVMODE& dm, Feature feature, AnyValue value)
{
    VisitField(dm, feature, Writer{value.number});
}

// Gives the key under which the model looks up the rules of a setting. A packed key matches when
// its parts stand in the same order as in the rule: the duplex rules for covers pack dmDuplex
// before the duplex kind, and DuplexAndKind does the same here.
int GetSettingValue(const DRIVER_DEVMODE& dm, int paper, Setting setting)
{
    const LayoutMode booklet = dm.pdLayoutMode & LayoutMode::Booklet;
    // Unsigned and sixteen bits wide, so it widens without sign bits when it is packed with
    // another part.
    const auto duplexKind = static_cast<uint16_t>(dm.pdFeature21);
    switch (setting) {
    // A constant: the installed options are not kept in the DEVMODE, so there is a single key for
    // them.
    case Setting::InstalledOptions: return kAsInstalled;
    case Setting::Paper:
    case Setting::FinishedPaper: return paper;
    case Setting::OrientedPaper: return Packed(GetEffectiveOrientation(dm), paper);
    case Setting::MediaType:
    case Setting::FinishedMedia: return dm.dmMediaType;
    case Setting::PaperSource: return dm.dmDefaultSource;
    case Setting::Copies: return dm.dmCopies;
    case Setting::Collate: return dm.dmCollate;
    // Rules see the order adjusted for collation, which can differ from the stored one that
    // GetFeatureValue returns.
    case Setting::OutputOrder: return EffectiveOutputOrder(dm);
    case Setting::Booklet: return Raw(booklet);
    case Setting::BookletAndDuplexKind: return Packed(booklet, duplexKind);
    case Setting::Poster: return Raw(dm.pdLayoutMode & LayoutMode::Poster);
    case Setting::Nup: return Raw(dm.pdLayoutMode & LayoutMode::Nup);
    case Setting::FitToPaper: return Raw(dm.pdLayoutMode & LayoutMode::FitToPaper);
    case Setting::Zoom: return Raw(dm.pdLayoutMode & LayoutMode::Zoom);
    case Setting::Punch: return dm.pdPunchCode;
    case Setting::Staple: return dm.pdStapleCode;
    case Setting::Finishing: return dm.pdFinishingCode;
    case Setting::StapleAndBooklet: return Packed(dm.pdStapleCode, booklet);
    case Setting::Cover1: return Raw(dm.pdCoverFlags & CoverFlags::Cover1);
    case Setting::Cover2: return Raw(dm.pdCoverFlags & CoverFlags::Cover2);
    case Setting::Duplex: return dm.dmDuplex;
    case Setting::RasterMode: return dm.pdRasterMode;
    case Setting::FirstPageMedia: return dm.pdFeature25Media;
    case Setting::FirstPageSource: return dm.pdFeature26Source;
    case Setting::ReverseOrder: return dm.pdFeature15;
    // Holds the print switch first and then the low sixteen bits of the media, so a rule can apply
    // to a printed cover and leave a blank one alone.
    case Setting::Cover1PrintAndMedia: return Packed(dm.pdCover1Print, LOWORD(dm.pdCover1Media));
    case Setting::Cover2PrintAndMedia: return Packed(dm.pdCover2Print, LOWORD(dm.pdCover2Media));
    case Setting::Cover1Source: return dm.pdCover1Source;
    case Setting::Cover2Source: return dm.pdCover2Source;
    // Keeps both cover bits in one part, so no cover, either one and both together are four
    // different keys.
    case Setting::CoversAndDuplexKind: return Packed(dm.pdCoverFlags & CoverFlags::Both, duplexKind);
    case Setting::DuplexAndKind: return Packed(dm.dmDuplex, duplexKind);
    // Three parts in the order orientation, staple, paper; the punch setting below has the same
    // shape.
    case Setting::StapleAndOrientedPaper: return Packed(GetEffectiveOrientation(dm), dm.pdStapleCode, paper);
    case Setting::PunchAndOrientedPaper: return Packed(GetEffectiveOrientation(dm), dm.pdPunchCode, paper);
    case Setting::SkipWhitePages: return dm.pdFeature31;
    case Setting::RenderMode: return dm.pdRenderMode;
    case Setting::ColorMode: return Raw(dm.pdColorMode);
    case Setting::JobType: return Raw(dm.pdJobType);
    }
    return 0;
}

} // namespace kt::sheets

// The infos that are one fixed record each.
#include "model/readers.h"

namespace kt::model {
namespace {

using format::BookletSection;

// How the records that are not simply the start of their section are taken from it.

void Take(BOOKLET_RECORD& record, const BookletSection& booklet)
{
    const BOOKLET_DETAILS& details = booklet.details;
    // Only part of the details goes into this record; BOOLET_DETAILS hands out the whole struct.
    record = {details.flags, details.twoSidedModes, details.needs, details.requiredUnits};
}

void Take(BOOKLET_GUTTER& record, const BookletSection& booklet)
{
    // Copies member values only, so the caller's bytes between them survive, which a plain struct
    // assignment does not promise.
    CopyAllButPadding(record, {booklet.details.flags, booklet.gutter.defaultInch});
}

void Take(BOOKLET_LIMITS& record, const BookletSection& booklet)
{
    // The 0 stands for the member between the flags and the gutter. The second reserved block is
    // an array, which braces cannot initialise from another array, so it is copied on its own
    // afterwards.
    CopyAllButPadding(record, {booklet.details.flags, 0, booklet.gutter, booklet.reserved1, booklet.turning});
    std::ranges::copy(booklet.reserved2, record.reserved2);
}

void Take(BOOKLET_DETAILS& record, const BookletSection& booklet)
{
    record = booklet.details;
}

void Take(ZOOM_ANCHOR& record, const format::ZoomSection& zoom)
{
    CopyAllButPadding(record, {zoom.range.flags, zoom.anchor});
}

void Take(QUALITY_SLIDER1& record, const format::QualitySlider1Section& section)
{
    record = section.slider;
}

// Picks four fields out of the full record, which is also what the section holds. The five job
// infos share this overload.
void Take(JOB_TYPE_FIELDS& record, const JOB_TYPE_RECORD& type)
{
    record = {type.rules, type.requiredUnits, type.first, type.second};
}

template <class Record, class Section>
DWORD AnswerFixed(Query& query)
{
    // The section is first read into a local copy. If that fails, the reply ends with the error
    // and the caller's record has not been touched.
    Section section{};
    if (const DWORD error = query.Open(section)) return query.reply.End(error);

    // Fills the record in one of two ways, fixed at compile time: a section that has the record's
    // own type is read straight into it, and any other goes through the matching Take.
    return query.reply.Single<Record>(Unwritten::Kept, [&](Record& record) {
        // Reading once more, straight into the record, leaves its padding as the caller had it.
        if constexpr (std::is_same_v<Record, Section>)
            query.Open(record);
        else
            Take(record, section);
    });
}

// Ties an info and a mode number to the function that answers them. Every instance of AnswerFixed
// has the same signature, so records of quite different types fit into one plain table.
struct FixedMode {
    ModelInfo info;
    DWORD mode;
    // The lowest version for which the mode is answered; below it the entry is passed over as if
    // it were absent.
    uint16_t since;
    DWORD (*answer)(Query&);
};

template <class Record, class Section = Record>
constexpr FixedMode Mode(ModelInfo info, uint16_t since = kAlways)
{
    // The mode number follows from the record type and the info. Naming a section type as well is
    // needed only when the record is not read as it lies in the file.
    return {info, ModeOf<Record>(info), since, AnswerFixed<Record, Section>};
}

/// A mode that the driver itself never asks for: the first `Count` words of the section.
template <size_t Count>
constexpr FixedMode Words(ModelInfo info, DWORD mode, uint16_t since)
{
    // The mode number is given by hand because an array of words is not a named record type.
    // Record and section are the same type, so the words are read directly: Words<3> takes 3 * 4 =
    // 12 bytes.
    return {info, mode, since, AnswerFixed<uint32_t[Count], uint32_t[Count]>};
}

// One info may have several entries that start at different versions. For Stream at version 0x128,
// the single word and STREAM_CLASS are answered, but STREAM_RECORD is not, as it starts at 0x12C.
// Since the first match is used, two entries should not share an info and a mode.
constexpr FixedMode kFixedModes[] = {
    Mode<MODEL_VALUE>(ModelInfo::ModelNumber),
    Mode<MODEL_VALUE>(ModelInfo::PrintRate),
    Words<1>(ModelInfo::Stream, 1, 0x126),
    Mode<STREAM_CLASS>(ModelInfo::Stream, 0x128),
    Mode<STREAM_RECORD>(ModelInfo::Stream, 0x12C),
    Mode<MODEL_VALUE>(ModelInfo::MaxCopies),
    Words<2>(ModelInfo::MaxCopies, 2, 0x12B),
    Mode<LAYOUT_SUPPORT>(ModelInfo::Nup),
    Mode<NUP_DEFAULTS>(ModelInfo::Nup, 0x10C),
    Mode<NUP_RECORD>(ModelInfo::Nup, 0x11A),
    Mode<BOOKLET_RECORD, BookletSection>(ModelInfo::Booklet),
    Mode<BOOKLET_GUTTER, BookletSection>(ModelInfo::Booklet, 0x10C),
    Mode<BOOKLET_LIMITS, BookletSection>(ModelInfo::Booklet, 0x11A),
    Mode<BOOKLET_DETAILS, BookletSection>(ModelInfo::Booklet, 0x11B),
    Mode<FEATURE_SUPPORT>(ModelInfo::FitToPaper),
    Mode<ZOOM_RECORD>(ModelInfo::Zoom),
    Mode<ZOOM_ANCHOR, format::ZoomSection>(ModelInfo::Zoom, 0x10C),
    Mode<COLLATE_RECORD>(ModelInfo::Collate),
    Mode<FEATURE_SUPPORT>(ModelInfo::ColorDevice),
    Words<3>(ModelInfo::ColorDevice, 2, 0x11A),
    Mode<GRAY_WEIGHTS_RECORD>(ModelInfo::GrayWeights),
    Mode<FEATURE_SUPPORT>(ModelInfo::QualitySlider1),
    Mode<QUALITY_SLIDER1, format::QualitySlider1Section>(ModelInfo::QualitySlider1),
    Mode<FEATURE_DEFAULT>(ModelInfo::Option370),
    Mode<WIDE_FEATURE_DEFAULT>(ModelInfo::Mirror),
    Mode<FEATURE_SUPPORT>(ModelInfo::ReverseOrder),
    Mode<WIDE_FEATURE_DEFAULT>(ModelInfo::ReverseOrder, 0x128),
    Mode<DEVICE_QUERY_PORTS>(ModelInfo::DeviceQuery),
    Mode<PORT_RECORD>(ModelInfo::DeviceQuery),
    Mode<OPTION368_SUPPORT>(ModelInfo::Option368),
    Mode<FEATURE_DEFAULT>(ModelInfo::JobData),
    Mode<FEATURE_DEFAULT>(ModelInfo::PjlSwitch),
    Mode<COLOR_DEFAULTS>(ModelInfo::ColorDefaults),
    Mode<FEATURE_DEFAULT>(ModelInfo::SkipWhitePages),
    Mode<COVER_SUPPORT>(ModelInfo::Covers),
    Mode<COVER_RECORD>(ModelInfo::Covers, 0x11A),
    Mode<WATERMARK_SUPPORT>(ModelInfo::Watermark),
    Mode<OVERLAY_SUPPORT>(ModelInfo::Overlay),
    Mode<JOB_TYPE_SUPPORT>(ModelInfo::ProofJobs),
    Mode<JOB_TYPE_SUPPORT>(ModelInfo::MailboxJobs, 0x11A),
    Mode<JOB_TYPE_SUPPORT>(ModelInfo::SecureBoxJobs, 0x11A),
    Mode<JOB_TYPE_SUPPORT>(ModelInfo::StoredJobs),
    Mode<JOB_TYPE_SUPPORT>(ModelInfo::PrivateJobs),
    Mode<JOB_TYPE_FIELDS, JOB_TYPE_RECORD>(ModelInfo::ProofJobs, 0x11A),
    Mode<JOB_TYPE_FIELDS, JOB_TYPE_RECORD>(ModelInfo::MailboxJobs, 0x11A),
    Mode<JOB_TYPE_FIELDS, JOB_TYPE_RECORD>(ModelInfo::SecureBoxJobs, 0x11A),
    Mode<JOB_TYPE_FIELDS, JOB_TYPE_RECORD>(ModelInfo::StoredJobs, 0x11A),
    Mode<JOB_TYPE_FIELDS, JOB_TYPE_RECORD>(ModelInfo::PrivateJobs, 0x11A),
    Mode<JOB_TYPE_RECORD>(ModelInfo::ProofJobs, 0x12E),
    Mode<JOB_TYPE_RECORD>(ModelInfo::MailboxJobs, 0x12E),
    Mode<JOB_TYPE_RECORD>(ModelInfo::SecureBoxJobs, 0x12E),
    Mode<JOB_TYPE_RECORD>(ModelInfo::StoredJobs, 0x12E),
    Mode<JOB_TYPE_RECORD>(ModelInfo::PrivateJobs, 0x12E),
    Mode<DEPT_CODE_SUPPORT>(ModelInfo::DeptCode),
    Mode<DEPT_CODE_RECORD>(ModelInfo::DeptCode, 0x12B),
    Mode<TWO_SIDED_SUPPORT>(ModelInfo::TwoSidedModes),
    Mode<TWO_SIDED_RECORD>(ModelInfo::TwoSidedModes),
    Mode<PJL_OPTIONS>(ModelInfo::Pjl),
    Mode<PJL_EXTRAS>(ModelInfo::Pjl, 0x11E),
    Mode<BLACK_TEXT_SUPPORT>(ModelInfo::BlackText),
    Mode<LAYOUT_SUPPORT>(ModelInfo::Poster),
    Mode<POSTER_OVERLAP>(ModelInfo::Poster, 0x10C),
    Mode<POSTER_LIMITS>(ModelInfo::Poster, 0x11A),
    Mode<FIRST_PAGE_SUPPORT>(ModelInfo::FirstPage),
    Mode<ROTATION_SUPPORT>(ModelInfo::Rotation, 0x11A),
    Mode<OUTPUT_MODES_RECORD>(ModelInfo::OutputModes, 0x126),
    Words<4>(ModelInfo::OutputModes, 2, 0x127),
    Mode<QUALITY_SLIDER2>(ModelInfo::QualitySlider2, 0x12C),
    Mode<MODEL_FLAGS_RECORD>(ModelInfo::ModelFlags, 0x12B),
    Mode<PORT_RECORD>(ModelInfo::StatusMonitor, 0x12F),
};
// Stops the build when an entry has mode 0, the value that marks a record its info does not answer
// with, so such a pairing cannot go unnoticed until a request fails.
static_assert(std::ranges::none_of(kFixedModes, [](const FixedMode& fixed) { return fixed.mode == 0; }),
              "a record is listed under an info that does not answer with it");

} // namespace

DWORD ReadGenericInfo(Query& query)
{
    // An entry must match the info, the mode and the version; its function then gives the complete
    // answer and the search ends.
    for (const FixedMode& fixed : kFixedModes)
        if (fixed.info == query.info && fixed.mode == query.mode && query.Since(fixed.since))
            return fixed.answer(query);
    // Reached when no entry fits. No mode has been offered by then, so the query itself decides
    // the result.
    return query.Result();
}

} // namespace kt::model

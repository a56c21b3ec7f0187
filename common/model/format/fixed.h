// The stored form of the sections that are one fixed record. Most are stored as the record of their longest mode, with
// each field widened to 32 bits; the records of their shorter modes are the start of that.
#pragma once

#include "common/model/format/basics.h"

namespace kt::model_format {

// Lays out records of fixed size by handing their fields to an io object in stored order. AnyOf
// limits the one generic overload to the records listed in StoredVerbatim, which go over whole;
// other records need an overload of their own that names their fields. A few section structs join
// an answer record with fields that are stored beside it. Fields that came later are guarded by
// io.Since, and since nothing marks a left-out field, both the tests and the order of the calls
// have to match the format.
template <class Record, class... Records>
concept AnyOf = (std::is_same_v<Record, Records> || ...);

/// The records without narrow fields.
template <class Record>
concept StoredVerbatim =
    AnyOf<Record, MODEL_VALUE, FEATURE_SUPPORT, WIDE_FEATURE_DEFAULT, MODEL_FLAGS_RECORD, DEVICE_QUERY_PORTS,
          PORT_RECORD, LAYOUT_SUPPORT, COVER_SUPPORT, COVER_RECORD, WATERMARK_SUPPORT, OVERLAY_SUPPORT,
          FIRST_PAGE_SUPPORT, ROTATION_SUPPORT, STREAM_CLASS, STREAM_RECORD, OPTION368_SUPPORT, BLACK_TEXT_SUPPORT,
          OUTPUT_MODES_RECORD, COLLATE_RECORD, TWO_SIDED_SUPPORT, TWO_SIDED_RECORD, JOB_TYPE_SUPPORT, INPUT_RULE,
          DEPT_CODE_SUPPORT, DEPT_CODE_RECORD, PJL_OPTIONS, PJL_EXTRAS>;

// A record may join the list only if its memory image is its stored form. WIDE_FEATURE_DEFAULT
// qualifies with two 32-bit fields, while FEATURE_DEFAULT, with its int16_t value, has its own
// overload.
void Layout(auto& io, StoredVerbatim auto& record)
{
    io.Verbatim(record);
}

void Layout(auto& io, FEATURE_DEFAULT& feature)
{
    // The record's third member, unused, only fills it up to 8 bytes and is not stored.
    io(feature.flags, feature.value);
}

void Layout(auto& io, NUP_DEFAULTS& nup)
{
    io(nup.flags, nup.frameStyle, nup.frameWidth);
}

void Layout(auto& io, NUP_RECORD& nup)
{
    // Begins with the same three fields as NUP_DEFAULTS, so the shorter record is the start of
    // this one.
    io(nup.flags, nup.frameStyle, nup.frameWidth, nup.reserved1, nup.turning, nup.reserved2);
}

struct BookletSection {
    BOOKLET_DETAILS details;
    LENGTH_LIMITS gutter;
    uint32_t reserved1;
    PageTurning turning;
    uint32_t reserved2[2];
};

void Layout(auto& io, BookletSection& booklet)
{
    io(booklet.details.flags, booklet.details.twoSidedModes);
    // Came in the middle of the details, not at their end, so needs and requiredUnits stand one
    // field later from 0x11B on.
    if (io.Since(0x11B)) io(booklet.details.reserved);
    io(booklet.details.needs, booklet.details.requiredUnits);
    // Has three cases. Before 0x10C nothing follows the details; from 0x10C to 0x119 it is the
    // default gutter in inches alone; from 0x11A on it is the whole gutter and the fields after
    // it. The else matters because defaultInch is part of gutter and would otherwise be laid out
    // twice.
    if (io.Since(0x11A))
        io(booklet.gutter, booklet.reserved1, booklet.turning, booklet.reserved2);
    else if (io.Since(0x10C))
        io(booklet.gutter.defaultInch);
}

void Layout(auto& io, ZOOM_RECORD& zoom)
{
    io(zoom.flags, zoom.minimum, zoom.maximum);
}

struct ZoomSection {
    ZOOM_RECORD range;
    int16_t anchor;
};

void Layout(auto& io, ZoomSection& zoom)
{
    // Goes through the ZOOM_RECORD overload above, so a change there changes this section too.
    io(zoom.range);
    if (io.Since(0x10C)) io(zoom.anchor);
}

void Layout(auto& io, POSTER_OVERLAP& poster)
{
    io(poster.flags, poster.defaultInch);
}

void Layout(auto& io, POSTER_LIMITS& poster)
{
    io(poster.flags, poster.overlap);
}

void Layout(auto& io, GRAY_WEIGHTS_RECORD& weights)
{
    io(weights.red, weights.green, weights.blue);
}

struct QualitySlider1Section {
    Support flags;
    QUALITY_SLIDER1 slider;
};

void Layout(auto& io, QualitySlider1Section& section)
{
    // The flags come from the section, as the slider record is laid out without any.
    // QUALITY_SLIDER2 carries its own.
    io(section.flags, section.slider.minimum, section.slider.maximum, section.slider.reserved, section.slider.initial);
}

void Layout(auto& io, QUALITY_SLIDER2& slider)
{
    io(slider.flags, slider.minimum, slider.maximum, slider.reserved, slider.pageSize, slider.initial);
}

void Layout(auto& io, COLOR_ADJUST_DEFAULTS& adjust)
{
    io(adjust.reserved, adjust.kind, adjust.firstValue, adjust.values);
}

void Layout(auto& io, COLOR_DEFAULTS& color)
{
    io(color.flags, color.colorMode, color.matchingFlags, color.matching, color.adjust, color.secondAdjust);
    // Continues the sequence of the call before it; the extra part of the second adjustment stands
    // at the very end, away from secondAdjust.
    io(color.reserved1, color.icmIntent, color.reserved2, color.monochromeMatching, color.secondAdjustExtra);
}

void Layout(auto& io, JOB_TYPE_RECORD& type)
{
    io(type.rules, type.requiredUnits);
    if (!io.Since(0x11A)) return;
    io(type.first);
    // The allowed values stand directly behind the part they belong to, so 0x12E is tested twice.
    // Version 0x120 has first, second; version 0x12E has first, firstAllowed, second,
    // secondAllowed. Joining the two tests would shift second.
    if (io.Since(0x12E)) io.Verbatim(type.firstAllowed);
    io(type.second);
    if (io.Since(0x12E)) io.Verbatim(type.secondAllowed);
}

} // namespace kt::model_format

// The features and settings between which a model declares dependencies.
#pragma once

#include "common/model/info/basics.h"

namespace kt {

/// A print setting with a list of options. An option can be forbidden, and a forbidden value is replaced.
enum class Feature : uint16_t {
    PaperSize = 1,
    MediaType = 2,
    PaperSource = 3,
    Finishing = 4, ///< Where the sheets come out.
    Punch = 5,
    Staple = 6,
    Rotate180 = 7,
    Collate = 8,
    OutputOrder = 9, ///< pdTwoSidedMode
    Booklet = 10,    ///< The five layouts each have the options 0 and their own `LayoutMode`.
    Nup = 11,
    FitToPaper = 12,
    Zoom = 13,
    Poster = 14,
    ReverseOrder = 15,
    Mirror = 16,
    Cover1Print = 17,
    Cover1 = 18, ///< The two covers each have the options 0 and their own bit of `pdCoverFlags`.
    Cover2Print = 19,
    Cover2 = 20,
    DuplexKind = 21,
    Duplex = 22,
    HostCollate = 23,
    FirstPage = 24, ///< The three first-page features never get options; their values only constrain others.
    FirstPageMedia = 25,
    FirstPageSource = 26,
    Cover1Media = 27,
    Cover1Source = 28,
    Cover2Media = 29,
    Cover2Source = 30,
    SkipWhitePages = 31,
    RenderMode = 32,
    RasterMode = 33,
    Resolution = 34,
    Thinning = 35,
    FontOptions = 36, ///< Has no field: pages ask whether option 1 is allowed.
    Watermark = 37,
    Overlay = 38,
    BookletGroup = 39, ///< Sheets per folded group.
    DuplexOption = 40, ///< Never replaced: pages ask whether option 1 is allowed.
    BlackText = 41,
    QualitySlider2 = 42, ///< Never replaced: pages ask whether option 1 is allowed.
    BindingMargin = 43,
};

/// A value derived from the DEVMODE that can forbid options of features. It is never replaced itself.
enum class Setting : uint16_t {
    InstalledOptions = 204, ///< Always 0. An option that it blocks needs hardware which is not fitted.
    Paper = 205,
    OrientedPaper = 206,
    FinishedPaper = 207, ///< The paper again, for the rules that come with the finisher.
    MediaType = 208,
    PaperSource = 209,
    Copies = 210,
    Collate = 211,
    OutputOrder = 212,
    Booklet = 213,
    BookletAndDuplexKind = 214,
    Poster = 215,
    Nup = 216,
    FitToPaper = 217,
    Zoom = 218,
    Punch = 219,
    Staple = 220,
    Finishing = 221,
    StapleAndBooklet = 222,
    Cover1 = 223,
    Cover2 = 224,
    Duplex = 225,
    RasterMode = 226,
    FirstPageMedia = 227,
    FirstPageSource = 228,
    ReverseOrder = 229,
    Cover1PrintAndMedia = 230,
    Cover2PrintAndMedia = 231,
    Cover1Source = 232,
    Cover2Source = 233,
    CoversAndDuplexKind = 234,
    DuplexAndKind = 235,
    StapleAndOrientedPaper = 236,
    PunchAndOrientedPaper = 237,
    SkipWhitePages = 238,
    RenderMode = 239,
    ColorMode = 240,
    JobType = 241,
    FinishedMedia = 242, ///< The media again, for the finisher. It has no rules.
};

/// A setting whose value limits the options of a feature.
struct DEPENDENCY_PAIR {
    static constexpr ModelQuestion kQuestions[] = {{ModelInfo::Dependencies, 1}};
    uint16_t setting;
    uint16_t feature;
};
static_assert(sizeof(DEPENDENCY_PAIR) == 4);

} // namespace kt

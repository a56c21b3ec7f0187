// The two kinds of identifier of the option model. The numbers are those of the dependency pairs in the driver data
// file, so they never change.
#pragma once

#include <cstdint>
#include <type_traits>

namespace kt::sheets {

/// A print setting with a list of options. An option can be forbidden, and a forbidden value is replaced.
enum class Feature : std::uint16_t {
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
    KeepWhitePages = 31,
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
enum class Setting : std::uint16_t {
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
    KeepWhitePages = 238,
    RenderMode = 239,
    ColorMode = 240,
    JobType = 241,
    FinishedMedia = 242, ///< The media again, for the finisher. It has no rules.
};

constexpr Feature kFirstFeature = Feature::PaperSize;
constexpr Feature kLastFeature = Feature::BindingMargin;
constexpr Setting kFirstSetting = Setting::InstalledOptions;
constexpr Setting kLastSetting = Setting::FinishedMedia;

/// The two classes, by size, of the papers that the model does not list. Rules know such papers only by these ids.
constexpr int kCustomPaper = 456;
constexpr int kExtendedCustomPaper = 457;

/// The output orders are 0 to 5, in pairs of which the odd one is for collated copies.
constexpr int kOutputOrderCount = 6;

/// The options of a feature that is just a switch.
constexpr int kOff = 0;
constexpr int kOn = 1;

/// The options of `Feature::DuplexKind`.
constexpr int kFirstDuplexKind = 0;
constexpr int kSecondDuplexKind = 1;

/// The only value that `Setting::InstalledOptions` ever has.
constexpr int kAsInstalled = 0;

/// The value of an option or a setting as an argument: any integer or enumerator converts to it.
struct AnyValue {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr AnyValue(T value) : number(static_cast<int>(value)) {}

    friend constexpr bool operator==(AnyValue, AnyValue) = default;

    int number;
};

/// The value of a setting that is made of two parts, given in the order of the setting's name.
constexpr int Packed(AnyValue high, AnyValue low)
{
    return static_cast<int>((static_cast<unsigned>(high.number) << 16) + static_cast<unsigned>(low.number));
}

/// The value of a setting that joins a staple or punch code to an oriented paper.
constexpr int Packed(AnyValue orientation, AnyValue code, AnyValue paper)
{
    return Packed(orientation.number * 0x100 + code.number, paper);
}

} // namespace kt::sheets

// Helpers for the two kinds of identifier of the option model, features and settings.
#pragma once

#include "common/model/info/dependencies.h"

#include <cstdint>
#include <type_traits>

namespace kt::sheets {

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

// Flag words as enumerations: `enum class Caps : uint32_t { Zoom = 1 << 1 }; KT_FLAGS(Caps);`
#pragma once

#include <type_traits>

namespace kt {

/// The number behind an enumerator, for streams and for Windows.
template <class Enum>
constexpr std::underlying_type_t<Enum> Raw(Enum value)
{
    return static_cast<std::underlying_type_t<Enum>>(value);
}

template <class Enum>
concept FlagWord = std::is_enum_v<Enum> && requires(Enum word)
{
    word | word;
    requires std::is_same_v<decltype(word | word), Enum>;
};

/// Whether every one of `bits` is set.
template <FlagWord Flags>
constexpr bool Has(Flags word, Flags bits)
{
    return (word & bits) == bits;
}

template <FlagWord Flags>
constexpr bool HasAny(Flags word, Flags bits)
{
    return (word & bits) != Flags{};
}

template <FlagWord Flags>
constexpr void Set(Flags& word, Flags bits, bool on = true)
{
    word = on ? word | bits : word & ~bits;
}

template <FlagWord Flags>
constexpr void Clear(Flags& word, Flags bits)
{
    Set(word, bits, false);
}

} // namespace kt

// clang-format off
/// Gives an enumeration the bitwise operators. Stands at namespace scope, beside the enumeration.
#define KT_FLAGS(Flags)                                                                                          \
    [[maybe_unused]] constexpr Flags operator|(Flags a, Flags b) { return Flags(kt::Raw(a) | kt::Raw(b)); }      \
    [[maybe_unused]] constexpr Flags operator&(Flags a, Flags b) { return Flags(kt::Raw(a) & kt::Raw(b)); }      \
    [[maybe_unused]] constexpr Flags operator~(Flags a) { return Flags(~kt::Raw(a)); }                           \
    [[maybe_unused]] constexpr Flags& operator|=(Flags& a, Flags b) { return a = a | b; }                        \
    [[maybe_unused]] constexpr Flags& operator&=(Flags& a, Flags b) { return a = a & b; }                        \
    static_assert(kt::FlagWord<Flags>)
// clang-format on

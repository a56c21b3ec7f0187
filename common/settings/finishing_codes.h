// The model numbers bins, punches and staples by "type"; the DEVMODE stores codes of its own for them.
#pragma once

#include <array>
#include <cstdint>

namespace kt {

/// The value of pdFinishingCode for each bin type, from type 1.
inline constexpr std::array<uint16_t, 9> kFinishingCodes = {0, 1, 0x101, 0x201, 2, 0x202, 0x301, 0x302, 0x303};

/// pdFinishingCode; 0 for an unknown type.
constexpr uint16_t FinishingCodeFromType(int type)
{
    return type >= 1 && type <= std::ssize(kFinishingCodes) ? kFinishingCodes[type - 1] : 0;
}

/// 0 for an unknown code.
constexpr int16_t FinishingTypeFromCode(int code)
{
    for (int16_t type = 1; type <= std::ssize(kFinishingCodes); ++type)
        if (FinishingCodeFromType(type) == code) return type;
    return 0;
}

inline constexpr int kStapleTypeCount = 6;
inline constexpr int kPunchTypeCount = 3;

/// Every value that pdFinishingCode may hold, 0x102 among them though no bin type gives it.
inline constexpr uint16_t kAcceptedFinishingCodes[] = {0, 1, 2, 0x101, 0x102, 0x201, 0x202, 0x301, 0x302, 0x303};
/// pdStapleCode and pdPunchCode go from 0, none, to these.
inline constexpr uint16_t kLastStapleCode = kStapleTypeCount;
inline constexpr uint16_t kLastPunchCode = kPunchTypeCount;

/// pdStapleCode; 0, no staple, for an unknown type.
constexpr uint16_t StapleCodeFromType(int type)
{
    return type >= 1 && type <= kStapleTypeCount ? type : 0;
}

/// pdPunchCode; 0, no holes, for an unknown type.
constexpr uint16_t PunchCodeFromType(int type)
{
    constexpr uint16_t codes[kPunchTypeCount] = {2, 3, 1};
    return type >= 1 && type <= kPunchTypeCount ? codes[type - 1] : 0;
}

} // namespace kt

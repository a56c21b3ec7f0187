// Runs of bytes, and records seen as such.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kt {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <PlainRecord T>
ByteSpan BytesOf(const T& record)
{
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

/// The characters of a text, without a terminator.
inline ByteSpan TextBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline ByteSpan TextBytes(std::wstring_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(wchar_t)};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The little-endian word that lies in a file as these four characters.
constexpr uint32_t FourCc(const char (&text)[5])
{
    return uint8_t(text[0]) | uint8_t(text[1]) << 8 | uint8_t(text[2]) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

/// `value` rounded up to a multiple of `step`.
template <class T>
constexpr T RoundUp(T value, std::type_identity_t<T> step)
{
    return (value + step - 1) / step * step;
}

} // namespace kt

// Builds the bytes of a file or a record in memory.
#pragma once

#include "common/base/bytes.h"

#include <algorithm>
#include <utility>

namespace kt {

/// Appends little-endian values, unless a name says `Big`. Calls can be chained.
class ByteWriter {
public:
    size_t Size() const { return bytes_.size(); }
    ByteSpan Span() const { return bytes_; }

    /// Hands over what was written and starts afresh.
    Bytes Release() { return std::exchange(bytes_, {}); }

    ByteWriter& Append(ByteSpan bytes);
    ByteWriter& Zeros(size_t count);

    /// Appends zeros up to the next multiple of `alignment`.
    ByteWriter& Align(size_t alignment) { return Zeros(RoundUp(Size(), alignment) - Size()); }

    /// A field of `size` bytes: the text, cut to leave room for a terminator, then zeros.
    ByteWriter& Text(std::string_view text, size_t size);

    template <PlainRecord T>
    ByteWriter& Write(const T& record)
    {
        return Append(BytesOf(record));
    }

    template <class Records>
    ByteWriter& WriteArray(const Records& records)
    {
        return Append({reinterpret_cast<const uint8_t*>(std::data(records)), std::span(records).size_bytes()});
    }

    ByteWriter& U8(uint8_t value) { return Write(value); }
    ByteWriter& U16(uint16_t value) { return Write(value); }
    ByteWriter& U32(uint32_t value) { return Write(value); }
    ByteWriter& BigU16(uint16_t value) { return U16(__builtin_bswap16(value)); }
    ByteWriter& BigU32(uint32_t value) { return U32(__builtin_bswap32(value)); }

    /// Overwrites what was written at `offset`, such as a size that is known only now.
    template <PlainRecord T>
    void Patch(size_t offset, const T& record)
    {
        std::ranges::copy(BytesOf(record), std::span(bytes_).subspan(offset, sizeof record).begin());
    }

private:
    Bytes bytes_;
};

} // namespace kt

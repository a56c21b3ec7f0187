// The one way to read a file's bytes, so that a damaged file is an error and never a stray read.
#pragma once

#include "common/base/bytes.h"

#include <algorithm>
#include <cstring>

namespace kt {

/// Reads forward through a run of bytes. A read past the end gives zeros and fails the reader for good, so a caller
/// reads a whole record and asks `Ok` once. Sizes are 64 bits wide, so that `uint64_t(count) * size` cannot wrap.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}
    ByteReader(const void* data, size_t size) : bytes_(static_cast<const uint8_t*>(data), size) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return position_; }
    size_t Left() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Left() == 0; }

    /// What has not been read yet.
    ByteSpan Rest() const { return bytes_.subspan(position_); }

    /// For a caller that finds the contents wrong.
    void Fail()
    {
        ok_ = false;
        position_ = bytes_.size();
    }

    /// The next `size` bytes, or none.
    ByteSpan Span(uint64_t size)
    {
        if (size > Left()) Fail();
        if (!ok_) return {};
        const ByteSpan taken = bytes_.subspan(position_, size_t(size));
        position_ += taken.size();
        return taken;
    }

    void Skip(uint64_t size) { Span(size); }

    /// A reader of the next `size` bytes. When they are not there, both readers have failed.
    ByteReader Take(uint64_t size)
    {
        ByteReader part(Span(size));
        part.ok_ = ok_;
        return part;
    }

    /// A second reader of the same bytes, placed at `offset` from their start. This one is not affected.
    ByteReader At(uint64_t offset) const
    {
        ByteReader other(bytes_);
        other.ok_ = ok_;
        other.Skip(offset);
        return other;
    }

    template <PlainRecord T>
    T Read()
    {
        T value{};
        if (const ByteSpan source = Span(sizeof value); ok_)
            std::memcpy(static_cast<void*>(&value), source.data(), sizeof value);
        return value;
    }

    /// Allocates nothing unless all `count` records are there.
    template <PlainRecord T>
    std::vector<T> ReadArray(uint32_t count)
    {
        const ByteSpan source = Span(uint64_t(count) * sizeof(T));
        std::vector<T> records(source.size() / sizeof(T));
        std::ranges::copy(source, reinterpret_cast<uint8_t*>(records.data()));
        return records;
    }

    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    int16_t I16() { return Read<int16_t>(); }
    int32_t I32() { return Read<int32_t>(); }
    uint16_t BigU16() { return __builtin_bswap16(U16()); }
    uint32_t BigU32() { return __builtin_bswap32(U32()); }

    /// The text in a field of `size` bytes: up to its terminator, or all of the field.
    std::string_view Text(uint64_t size)
    {
        const std::string_view field = AsText(Span(size));
        return field.substr(0, field.find('\0'));
    }

    /// The text up to the next terminator, which must exist and is consumed.
    std::string_view TerminatedText()
    {
        const size_t length = AsText(Rest()).find('\0');
        return Text(uint64_t(length) + 1);
    }

private:
    ByteSpan bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

} // namespace kt

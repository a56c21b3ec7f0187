// The caller's side of one query: its buffer, size and count, and the protocols by which they are filled.
#pragma once

#include "common/system/win32.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kt::model {

/// Whether the bytes of a record that its mode does not write become zero or stay the caller's.
enum class Unwritten { Cleared, Kept };

class Reply {
public:
    Reply(void* buffer, DWORD& size, DWORD* count)
        : buffer_(static_cast<uint8_t*>(buffer)), capacity_(size), size_(size), count_(count)
    {}

    bool IsSizeQuery() const { return !buffer_; }
    bool Holds(uint64_t bytes) const { return buffer_ && bytes <= capacity_; }

    void Clear(uint64_t bytes) { std::memset(buffer_, 0, size_t(bytes)); }
    void ClearAll() { Clear(capacity_); }

    /// Has `fill` write the next record, for which the caller has made sure that there is room.
    template <class Record>
    void Put(Unwritten unwritten, auto&& fill)
    {
        // The buffer need not be aligned.
        uint8_t* place = buffer_ + written_++ * sizeof(Record);
        Record record{};
        if (unwritten == Unwritten::Kept) std::memcpy(static_cast<void*>(&record), place, sizeof record);
        fill(record);
        std::memcpy(place, &record, sizeof record);
    }

    DWORD Written() const { return written_; }

    /// Ends the query with `result` and the count of the records written.
    DWORD End(DWORD result)
    {
        if (count_) *count_ = written_;
        return result;
    }

    /// Ends a query whose answer of `bytes` the buffer does not hold. No record counts unless `partial`.
    DWORD ReportSize(uint64_t bytes, bool partial = false)
    {
        size_ = DWORD(std::min<uint64_t>(bytes, MAXDWORD));
        if (!partial) written_ = 0;
        return End(IsSizeQuery() ? ERROR_SUCCESS : ERROR_INSUFFICIENT_BUFFER);
    }

    template <class Record>
    DWORD Single(Unwritten unwritten, auto&& fill)
    {
        if (!Holds(sizeof(Record))) return ReportSize(sizeof(Record));
        Put<Record>(unwritten, fill);
        return End(ERROR_SUCCESS);
    }

    /// A text is the one answer that lowers the size to what was used.
    DWORD Text(std::string_view text)
    {
        if (!Holds(text.size() + 1)) return ReportSize(text.size() + 1);
        *std::ranges::copy(text, buffer_).out = 0;
        size_ = text.size() + 1;
        written_ = 1;
        return End(ERROR_SUCCESS);
    }

private:
    uint8_t* buffer_;
    DWORD capacity_;
    DWORD& size_;
    DWORD* count_;
    DWORD written_ = 0;
};

} // namespace kt::model

#include "pclscript/render/xl/row_compressor.h"

#include <algorithm>

namespace kt::render {
namespace {

constexpr size_t kMaxPackBitsRun = 128;
constexpr size_t kMaxDeltaRun = 8;
constexpr size_t kMaxCommandOffset = 31;
constexpr size_t kMaxExtraOffset = 255;

/// At worst a delta row adds a command byte to every eight.
constexpr size_t kMaxDeltaRowBytes = UINT16_MAX / (kMaxDeltaRun + 1) * kMaxDeltaRun;

} // namespace

ROW_COMPRESSOR::ROW_COMPRESSOR(size_t rowBytes, xl::CompressMode mode) : mode_(mode), previous_(rowBytes)
{
    if (mode == xl::CompressMode::DeltaRow && rowBytes > kMaxDeltaRowBytes) mode_ = xl::CompressMode::PackBits;
    output_.reserve(2 * rowBytes);
}

ByteSpan ROW_COMPRESSOR::CompressRow(ByteSpan row)
{
    if (row.size() != previous_.size()) return {};
    if (mode_ == xl::CompressMode::None) return row;

    if (mode_ == xl::CompressMode::DeltaRow)
        CompressRowDelta(row);
    else if (output_.empty() || !std::ranges::equal(row, previous_))
        CompressRowPackBits(row);
    std::ranges::copy(row, previous_.begin());
    return output_;
}

// A control byte of 0 to 127 is followed by that many literal bytes and one more; a negative one by a byte to repeat.
void ROW_COMPRESSOR::CompressRowPackBits(ByteSpan row)
{
    output_.clear();
    while (!row.empty()) {
        const size_t limit = std::min(row.size(), kMaxPackBitsRun);
        const auto repeatsAt = [&](size_t i) { return i + 1 < row.size() && row[i] == row[i + 1]; };
        size_t count = 1;
        if (repeatsAt(0)) {
            while (count < limit && row[count] == row[0])
                ++count;
            output_.insert(output_.end(), {uint8_t(1 - count), row[0]});
        } else {
            while (count < limit && !repeatsAt(count))
                ++count;
            output_.push_back(uint8_t(count - 1));
            output_.insert(output_.end(), row.begin(), row.begin() + count);
        }
        row = row.subspan(count);
    }
}

// A 16-bit count, then a command and the new bytes for each run of up to eight that differ from the row above.
void ROW_COMPRESSOR::CompressRowDelta(ByteSpan row)
{
    output_.assign(sizeof(uint16_t), 0);
    size_t end = 0;
    for (size_t start = 0; start < row.size(); start = std::max(start + 1, end)) {
        size_t count = 0;
        while (count < kMaxDeltaRun && start + count < row.size() && row[start + count] != previous_[start + count])
            ++count;
        if (count == 0) continue;
        AppendDeltaCommand(count, start - end);
        end = start + count;
        output_.insert(output_.end(), row.begin() + start, row.begin() + end);
    }
    std::ranges::copy(BytesOf(uint16_t(output_.size() - sizeof(uint16_t))), output_.begin());
}

void ROW_COMPRESSOR::AppendDeltaCommand(size_t count, size_t offset)
{
    output_.push_back(uint8_t((count - 1) << 5 | std::min(offset, kMaxCommandOffset)));
    if (offset < kMaxCommandOffset) return;
    offset -= kMaxCommandOffset;
    output_.insert(output_.end(), offset / kMaxExtraOffset, uint8_t{kMaxExtraOffset});
    output_.push_back(uint8_t(offset % kMaxExtraOffset));
}

} // namespace kt::render

#include "host/engine/blitter.h"

#include "host/engine/brush.h"
#include "host/engine/clip.h"

#include <cstring>

namespace kt::host {
namespace {

constexpr uint8_t kAllBits = 0xFF;

/// The bits of a byte from bit `first` on, counted from the left.
constexpr uint8_t BitsFrom(LONG first)
{
    return kAllBits >> (first & 7);
}

/// The bits of a byte before bit `end`; all of them when `end` is a byte's boundary.
constexpr uint8_t BitsBefore(LONG end)
{
    return uint8_t(kAllBits << (-end & 7));
}

template <class Bits>
constexpr Bits Select(Bits choice, std::type_identity_t<Bits> ifSet, std::type_identity_t<Bits> ifClear)
{
    return ifClear ^ (choice & (ifSet ^ ifClear));
}

using Word = uint32_t;

/// A row that can be read and written in whole words.
Bytes PaddedRow(LONG size, uint8_t fill = 0)
{
    return Bytes(size + sizeof(Word), fill);
}

/// A raster operation on a word at a time.
class Rop3 {
public:
    explicit Rop3(BYTE table)
    {
        for (int row = 0; row < 8; ++row)
            rows_[row] = table >> row & 1 ? ~Word() : 0;
    }

    Word operator()(Word pattern, Word source, Word target) const
    {
        const auto given = [&](int row) {
            return Select(source, Select(target, rows_[row + 3], rows_[row + 2]),
                          Select(target, rows_[row + 1], rows_[row]));
        };
        return Select(pattern, given(4), given(0));
    }

private:
    Word rows_[8];
};

/// Blits one rectangle. It brings each operand into the form of the target's bytes, a row at a time, so that a single
/// loop serves every depth and every operation.
class RowBlitter {
public:
    RowBlitter(SURFOBJ& target, const Blit& blit, const RECTL& area)
        : target_(target), blit_(blit), area_(area), format_(target.iBitmapFormat), depth_(BitsPerPixel(format_)),
          firstByte_(area.left * depth_ / 8), size_((area.right * depth_ + 7) / 8 - firstByte_),
          firstPixel_(firstByte_ * 8 / depth_), source_(PaddedRow(size_)), mask_(PaddedRow(size_, kAllBits)),
          pattern_(PaddedRow(size_)), result_(PaddedRow(size_))
    {
        if (const Brush* brush = Brush::WithPattern(blit.brush)) {
            pattern_ = Tiled(brush->Tile(), 1);
            if (brush->Mask() && Foreground(blit.rop) != Background(blit.rop)) brushMask_ = Tiled(*brush->Mask(), ~0ul);
        } else if (blit.brush) {
            Pack(pattern_.data(), [&](LONG) { return blit.brush->iSolidColor; });
        }
    }

    void Run()
    {
        for (LONG y = area_.top; y < area_.bottom; ++y) {
            if (blit_.source.bitmap) FetchSource(y);
            if (blit_.mask.bitmap || !brushMask_.empty()) FetchMask(y);
            uint8_t* row = Row(target_, y) + firstByte_;
            const uint8_t first = row[0], last = row[size_ - 1];
            Combine(row, RowOfTiled(pattern_, y));
            row[0] = Select(BitsFrom(area_.left * depth_), row[0], first);
            row[size_ - 1] = Select(BitsBefore(area_.right * depth_), row[size_ - 1], last);
        }
    }

private:
    template <class PixelFunction>
    void Pack(uint8_t* row, PixelFunction pixelAt) const
    {
        for (LONG x = area_.left; x < area_.right; ++x)
            WritePixel(row, format_, x - firstPixel_, pixelAt(x));
    }

    /// The area's first rows, up to where `tile` repeats, with each pixel multiplied by `factor`.
    Bytes Tiled(const SURFOBJ& tile, ULONG factor) const
    {
        const auto [width, height] = tile.sizlBitmap;
        const LONG count = std::min(height, Height(area_));
        Bytes rows = PaddedRow(size_ * count);
        for (LONG row = 0; row < count; ++row) {
            const LONG y = Modulo(area_.top + row - blit_.brushOrigin.y, height);
            Pack(&rows[row * size_],
                 [&](LONG x) { return PixelAt(tile, Modulo(x - blit_.brushOrigin.x, width), y) * factor; });
        }
        return rows;
    }

    const uint8_t* RowOfTiled(const Bytes& rows, LONG y) const
    {
        return &rows[(y - area_.top) % ((rows.size() - sizeof(Word)) / size_) * size_];
    }

    /// Copies from a bitmap of the target's depth.
    void CopyRow(Bytes& out, const Placed& from, LONG y) const
    {
        const uint8_t* row = Row(*from.bitmap, y - from.origin.y);
        const LONG firstBit = (firstPixel_ - from.origin.x) * depth_, first = firstBit >> 3, shift = firstBit & 7;
        if (!shift) return void(std::memcpy(out.data(), row + first, size_));

        // The bytes at either end can lie outside the row. They hold none of the area's pixels then.
        const LONG rowSize = (from.bitmap->sizlBitmap.cx * depth_ + 7) / 8;
        uint8_t* bytes = out.data();
        const auto byteAt = [=](LONG index) { return index >= 0 && index < rowSize ? row[index] : 0; };
        for (LONG at = 0; at < size_;) {
            const LONG from = first + at;
            if (from >= 0 && from + LONG(sizeof(Word)) < rowSize) {
                const Word pixels = __builtin_bswap32(reinterpret_cast<const Word&>(row[from]));
                reinterpret_cast<Word&>(bytes[at]) =
                    __builtin_bswap32(pixels << shift | row[from + sizeof(Word)] >> (8 - shift));
                at += sizeof(Word);
            } else {
                bytes[at++] = uint8_t(byteAt(from) << shift | byteAt(from + 1) >> (8 - shift));
            }
        }
    }

    void FetchSource(LONG y)
    {
        const auto& [bitmap, origin] = blit_.source;
        if (bitmap->iBitmapFormat == format_ && IsTrivial(blit_.translation)) return CopyRow(source_, blit_.source, y);
        Pack(source_.data(),
             [&](LONG x) { return XLATEOBJ_iXlate(blit_.translation, PixelAt(*bitmap, x - origin.x, y - origin.y)); });
    }

    /// Gives each bit of the mask as many bits as a pixel has.
    void SpreadMask(LONG y)
    {
        const uint8_t* row = RowOf(*blit_.mask.bitmap, y - blit_.mask.origin.y);
        const auto pixelAt = [&](LONG x) { return ReadPixel(row, BMF_1BPP, x - blit_.mask.origin.x) ? ~0ul : 0; };
        if (depth_ < 8) return Pack(mask_.data(), pixelAt);
        std::memset(mask_.data(), 0, size_);
        ForEachRun(row, area_.left - blit_.mask.origin.x, area_.right - blit_.mask.origin.x, [&](LONG from, LONG to) {
            std::memset(&mask_[(from + blit_.mask.origin.x - area_.left) * depth_ / 8], kAllBits,
                        (to - from) * depth_ / 8);
        });
    }

    void FetchMask(LONG y)
    {
        if (!blit_.mask.bitmap)
            std::memset(mask_.data(), kAllBits, size_);
        else if (format_ == BMF_1BPP)
            CopyRow(mask_, blit_.mask, y);
        else
            SpreadMask(y);
        if (brushMask_.empty()) return;
        const uint8_t* ink = RowOfTiled(brushMask_, y);
        std::ranges::transform(mask_, std::span(ink, size_), mask_.begin(), std::bit_and());
    }

    void Combine(uint8_t* row, const uint8_t* patternRow)
    {
        if (blit_.rop == MakeRop4(kRopSource, kRopSource)) return void(std::memcpy(row, source_.data(), size_));
        if (blit_.rop == MakeRop4(kRopPattern, kRopPattern)) return void(std::memcpy(row, patternRow, size_));
        const Rop3 foreground(Foreground(blit_.rop)), background(Background(blit_.rop));
        const bool keepsBackground = Background(blit_.rop) == kRopTarget;
        const bool keepsUnderZeros =
            ((blit_.rop ^ MakeRop4(kRopTarget, kRopTarget)) & ~MakeRop4(kRopSource, kRopSource)) == 0;
        const auto words = [](const uint8_t* bytes) { return reinterpret_cast<const Word*>(bytes); };
        const Word *pattern = words(patternRow), *source = words(source_.data()), *mask = words(mask_.data());
        auto* target = static_cast<Word*>(std::memcpy(result_.data(), row, size_));
        for (size_t at = 0, count = RoundUp<size_t>(size_, sizeof(Word)) / sizeof(Word); at < count; ++at) {
            if ((!mask[at] && keepsBackground) || (!source[at] && keepsUnderZeros)) continue;
            const Word inside = foreground(pattern[at], source[at], target[at]);
            target[at] = ~mask[at] ? Select(mask[at], inside, background(pattern[at], source[at], target[at])) : inside;
        }
        std::memcpy(row, target, size_);
    }

    SURFOBJ& target_;
    const Blit& blit_;
    const RECTL area_;
    const ULONG format_;
    const LONG depth_;
    const LONG firstByte_;  ///< Of the area in a row of the target.
    const LONG size_;       ///< The bytes of a row that the area touches.
    const LONG firstPixel_; ///< The one with which the first byte begins.
    Bytes source_, mask_, pattern_, brushMask_, result_;
};

/// The bits of `mask` from `left` to `right` choose the bits of `row`, `offset` further on, that become `ink`.
void FillBitsThroughMask(uint8_t* row, const uint8_t* mask, LONG offset, LONG left, LONG right, uint8_t ink)
{
    const LONG first = left / 8, last = (right - 1) / 8, shift = offset & 7;
    for (LONG index = first; index <= last; ++index) {
        uint8_t bits = mask[index];
        if (!bits) continue;
        if (index == first) bits &= BitsFrom(left);
        if (index == last) bits &= BitsBefore(right);
        uint8_t* bytes = row + index + (offset >> 3);
        if (const uint8_t high = bits >> shift) bytes[0] = Select(high, ink, bytes[0]);
        if (const auto low = uint8_t(bits << (8 - shift))) bytes[1] = Select(low, ink, bytes[1]);
    }
}

/// The short cut for glyphs and lines: one colour through a mask that is mostly empty.
void FillThroughMask(SURFOBJ& target, const Placed& mask, const RECTL& area, ULONG color)
{
    const ULONG format = target.iBitmapFormat;
    const LONG offset = mask.origin.x, left = area.left - offset, right = area.right - offset;
    for (LONG y = area.top; y < area.bottom; ++y) {
        const uint8_t* maskRow = RowOf(*mask.bitmap, y - mask.origin.y);
        uint8_t* row = RowOf(target, y);
        if (format == BMF_1BPP) {
            FillBitsThroughMask(row, maskRow, offset, left, right, color & 1 ? kAllBits : 0);
            continue;
        }
        ForEachRun(maskRow, left, right, [=](LONG from, LONG to) {
            for (LONG x = from; x < to; ++x)
                WritePixel(row, format, x + offset, color);
        });
    }
}

} // namespace

bool BlitOntoBitmap(SURFOBJ& target, const CLIPOBJ* clip, Blit blit)
{
    const BYTE foreground = Foreground(blit.rop), background = Background(blit.rop);
    blit.rop = MakeRop4(foreground, background);
    const bool needsSource = UsesSource(foreground) || UsesSource(background);
    if (needsSource && !(blit.source.bitmap && IsBitmap(*blit.source.bitmap))) return false;
    if (!blit.brush && (UsesPattern(foreground) || UsesPattern(background))) return false;
    if (!needsSource) blit.source = {};
    if (foreground == background) blit.mask = {};

    RECTL area = Intersection(Ordered(blit.area), BoundsOf(target));
    for (const Placed& operand : {blit.source, blit.mask})
        if (operand.bitmap) area = Intersection(area, operand.Bounds());

    const bool isSolidThroughMask =
        blit.rop == MakeRop4(kRopPattern, kRopTarget) && blit.mask.bitmap && !Brush::WithPattern(blit.brush);
    for (const RECTL& part : VisibleParts(clip, area)) {
        if (isSolidThroughMask)
            FillThroughMask(target, blit.mask, part, blit.brush->iSolidColor);
        else
            RowBlitter(target, blit, part).Run();
    }
    return true;
}

} // namespace kt::host

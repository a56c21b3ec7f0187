#include "player/drawing/halftone_blit.h"

#include "common/base/byte_writer.h"
#include "common/system/handles.h"

#include <cstdlib>

namespace kt::player {
namespace {

/// A larger turned blit is more than GDI can be trusted with.
constexpr LONG kPixelsPerStrip = 3668000;

struct Destination {
    LONG x, y, width, height;
    DWORD rop;

    /// Where a bitmap of just this size is drawn from: a mirrored picture runs back from the far edge.
    POINT Origin() const { return {width < 0 ? ~width : 0, height < 0 ? ~height : 0}; }
};

// Bits 16 to 23 of a raster operation are its truth table. An operand counts if flipping it changes any result.
constexpr DWORD kResultsWithoutSource = 0x330000;
constexpr DWORD kResultsWithoutDestination = 0x550000;

bool UsesSource(DWORD rop)
{
    return ((rop >> 2) ^ rop) & kResultsWithoutSource;
}

bool UsesDestination(DWORD rop)
{
    return ((rop >> 1) ^ rop) & kResultsWithoutDestination;
}

template <class Blit>
bool NeedsHalftone(const EmfRecord& record, const Blit& blit)
{
    ByteReader info = record.Reader().At(blit.offBmiSrc).Take(blit.cbBmiSrc);
    const auto header = info.Read<BITMAPINFOHEADER>();
    const bool hasBits = record.Reader().At(blit.offBitsSrc).Take(blit.cbBitsSrc).Ok();
    if (!info.Ok() || !hasBits || !UsesSource(blit.dwRop)) return false;
    if (header.biBitCount != 1) return true;

    constexpr uint32_t kWhite = 0xFFFFFF;
    ByteReader colours = info.At(header.biSize);
    const uint32_t first = colours.U32() & kWhite;
    const uint32_t second = colours.U32() & kWhite;
    return std::min(first, second) != 0 || std::max(first, second) != kWhite;
}

void CopyInStrips(HDC target, HDC source, const Destination& to)
{
    const LONG width = std::abs(to.width);
    const LONG height = std::abs(to.height);
    const LONG left = to.x + std::min<LONG>(to.width, 0);
    const LONG top = to.y + std::min<LONG>(to.height, 0);

    // Strips overlap so that rounding leaves no seam; only just, where drawing twice would show.
    const LONG step = std::max<LONG>(kPixelsPerStrip / width, 1);
    const LONG overlap = UsesDestination(to.rop) ? 1 : 5;
    for (LONG row = 0; row < height; row += step)
        BitBlt(target, left, top + row, width, std::min(step + overlap, height - row), source, 0, row, to.rop);
}

/// `draw(dc)` puts the picture at the destination's `Origin`.
template <class Draw>
bool HalftoneThenCopy(HDC target, const Destination& to, Draw draw)
{
    if (to.width == 0 || to.height == 0) return false;
    const OwnedDc memory(CreateCompatibleDC(target));
    const OwnedBitmap bitmap(CreateCompatibleBitmap(target, std::abs(to.width), std::abs(to.height)));
    if (!memory || !bitmap) return false;

    const SelectedObject selected(memory.get(), bitmap.get());
    SetStretchBltMode(memory.get(), HALFTONE);
    SetBrushOrgEx(memory.get(), to.x, to.y, nullptr);
    draw(memory.get());
    CopyInStrips(target, memory.get(), to);
    return true;
}

/// The record as a stretch, which is the only kind of blit that GDI halftones.
EMRSTRETCHBLT AsStretch(const EmfRecord& record, const EMRBITBLT& blit)
{
    if (record.Type() == EMR_STRETCHBLT) return record.Reader().Read<EMRSTRETCHBLT>();

    EMRSTRETCHBLT stretch{.cxSrc = blit.cxDest, .cySrc = blit.cyDest};
    std::memcpy(&stretch, &blit, sizeof blit);
    stretch.dwRop = SRCCOPY;
    return stretch;
}

bool HalftoneBlit(const EmfRecord& record, const EMRBITBLT& blit)
{
    if (!NeedsHalftone(record, blit)) return false;
    EMRSTRETCHBLT stretch = AsStretch(record, blit);
    const Destination to{stretch.xDest, stretch.yDest, stretch.cxDest, stretch.cyDest, stretch.dwRop};

    stretch.xDest = to.Origin().x;
    stretch.yDest = to.Origin().y;
    stretch.dwRop = SRCCOPY;
    stretch.offBmiSrc = sizeof stretch;
    stretch.offBitsSrc = RoundUp(stretch.offBmiSrc + blit.cbBmiSrc, sizeof(DWORD));
    stretch.emr = {EMR_STRETCHBLT, RoundUp(stretch.offBitsSrc + blit.cbBitsSrc, sizeof(DWORD))};

    ByteWriter copy;
    copy.Write(stretch).Append(record.Reader().At(blit.offBmiSrc).Span(blit.cbBmiSrc)).Align(sizeof(DWORD));
    copy.Append(record.Reader().At(blit.offBitsSrc).Span(blit.cbBitsSrc)).Align(sizeof(DWORD));
    return HalftoneThenCopy(record.dc, to, [&](HDC memory) { record.PlayBytes(memory, copy.Span()); });
}

bool HalftoneDib(const EmfRecord& record, const EMRSTRETCHDIBITS& dib)
{
    if (!NeedsHalftone(record, dib)) return false;
    const Destination to{dib.xDest, dib.yDest, dib.cxDest, dib.cyDest, dib.dwRop};

    // Played as a record, so that GDI checks the picture against the record's size.
    return HalftoneThenCopy(record.dc, to, [&](HDC memory) {
        EmfRecord{memory, record.objects, record.objectCount, record.head}.PlayChanged<EMRSTRETCHDIBITS>(
            [&](auto& copy) {
                copy.xDest = to.Origin().x;
                copy.yDest = to.Origin().y;
                copy.dwRop = SRCCOPY;
            });
    });
}

} // namespace

bool PlayHalftoned(const EmfRecord& record)
{
    if (record.Type() == EMR_STRETCHDIBITS) {
        const auto* dib = record.As<EMRSTRETCHDIBITS>();
        return dib && HalftoneDib(record, *dib);
    }
    const auto* blit = record.As<EMRBITBLT>();
    return blit && HalftoneBlit(record, *blit);
}

} // namespace kt::player

/*
 * Sends raster images and brush patterns to the printer. Both take their rows from the image's
 * buildRow callback and begin with the attributes of Describe, after SetColorSpace has put the
 * palette in place. WriteImage sets the cursor, opens the image, sends compressed rows in blocks
 * of limited size and closes it. WritePattern gathers all rows first and sends them uncompressed
 * as one block. IsRectOnPage and CanPlaceImage only test a rectangle and write nothing.
 */
#include "pclscript/render/xl/device_image.h"

#include "pclscript/render/draw/pixels.h"
#include "pclscript/render/draw/rects.h"
#include "pclscript/render/xl/graphics_state.h"
#include "pclscript/render/xl/row_compressor.h"

namespace kt::render {
namespace {

/// The most compressed data that the printer takes at once. Only a block of one row may be larger.
constexpr size_t kMaxBlockBytes = 32767;

/// The attributes with which both an image and a pattern begin.
XlCommands Describe(const DeviceImage& image, SIZEL destSize)
{
    using xl::ColorDepth, xl::ColorMapping;
    // This is the depth of one component, so direct colour of 24 bits is sent as Bits8 too; the
    // colour space tells that there are three components.
    const ColorDepth depth = image.depth == 1   ? ColorDepth::Bits1
                             : image.depth == 4 ? ColorDepth::Bits4
                                                : ColorDepth::Bits8;
    XlCommands commands;
    commands.UByte(Attribute::ColorMapping, image.palette.empty() ? ColorMapping::Direct : ColorMapping::Indexed)
        .UByte(Attribute::ColorDepth, depth)
        .UInt16(Attribute::SourceWidth, image.size.cx)
        .UInt16(Attribute::SourceHeight, image.size.cy)
        .UInt16Pair(Attribute::DestinationSize, {destSize.cx, destSize.cy});
    return commands;
}

XlCommands Block(Operator op, LONG top, LONG bottom, xl::CompressMode mode, ByteSpan data)
{
    XlCommands commands;
    // `bottom` is one past the last row: rows 10 to 14 have top 10, bottom 15 and a height of 5.
    commands.UInt16(Attribute::StartLine, top)
        .UInt16(Attribute::BlockHeight, bottom - top)
        .UByte(Attribute::CompressMode, mode)
        .Do(op)
        .Data(data);
    return commands;
}

bool WriteImageRows(PDEV& pdev, const DeviceImage& image)
{
    const bool deltaRows = pdev.streamVersion == StreamVersion::V2_1;
    ROW_COMPRESSOR compressor(image.RowBytes(), deltaRows ? xl::CompressMode::DeltaRow : xl::CompressMode::PackBits);
    Bytes row(image.RowBytes());

    // A block's header has to tell its length, so its rows wait here.
    ByteWriter block;
    LONG blockTop = 0;
    const auto sendBlock = [&](LONG bottom) {
        const LONG top = std::exchange(blockTop, bottom);
        return Block(Operator::ReadImage, top, bottom, compressor.Mode(), block.Release()).WriteTo(pdev);
    };

    for (LONG y = 0; y < image.size.cy; ++y) {
        // The buffer still holds the row before, while buildRow may count on zeros and set only
        // the pixels it needs.
        std::ranges::fill(row, 0);
        image.buildRow(y, row);
        const ByteSpan compressed = compressor.CompressRow(row);
        // The first test keeps a block from being sent without rows, so a row that is too large by
        // itself still goes out alone. With 32000 bytes waiting, a row of 1000 would make 33000,
        // so the rows above `y` are sent first.
        if (y > blockTop && block.Size() + compressed.size() > kMaxBlockBytes && !sendBlock(y)) return false;
        block.Append(compressed);
    }
    return sendBlock(image.size.cy);
}

} // namespace

DeviceImage InkImage(SIZEL size, std::function<void(LONG y, std::span<uint8_t> row)> buildRow)
{
    // Index 0 is white and index 1 black, so the bits that buildRow leaves at zero are white.
    return {size, 1, {kWhite, kBlack}, std::move(buildRow)};
}

bool IsRectOnPage(const PDEV& pdev, const RECTL& rect)
{
    const RECTL& page = pdev.pageBounds;
    // Bounds that are all zero rule nothing out.
    if (page == RECTL{}) return true;

    // The bounds count from the corner of the paper, the surface from its margins.
    const PAPER_METRICS& paper = pdev.devicePaper;
    // With a left margin of 100, an x of 50 on the surface is 150 on the paper.
    const RECTL onPaper = RectAt({rect.left + paper.leftMargin, rect.top + paper.topMargin}, SizeOf(rect));
    // The comparisons include equality, so a rectangle that merely touches the edge counts as on
    // the page.
    return onPaper.left <= page.right && onPaper.right >= page.left && onPaper.top <= page.bottom &&
           onPaper.bottom >= page.top;
}

bool CanPlaceImage(SIZEL size, const RECTL& dest)
{
    // Sizes are sent as unsigned numbers, while the corner may be negative and then goes out
    // signed; hence the two ranges.
    return std::max({size.cx, size.cy, Width(dest), Height(dest)}) <= UINT16_MAX &&
           std::min(dest.left, dest.top) >= INT16_MIN;
}

bool WriteImage(PDEV& pdev, const DeviceImage& image, const RECTL& dest)
{
    // The result is dropped here: a failure aborts the job, and the writes below then return false
    // as well.
    XlCommands().Point(Attribute::Point, Corner(dest)).Do(Operator::SetCursor).WriteTo(pdev);
    SetColorSpace(pdev, image.palette);
    return Describe(image, SizeOf(dest)).Do(Operator::BeginImage).WriteTo(pdev) && WriteImageRows(pdev, image) &&
           XlCommands().Do(Operator::EndImage).WriteTo(pdev);
}

void WritePattern(PDEV& pdev, const DeviceImage& image, SIZEL tile, int id)
{
    // Room for all rows together, as the pattern goes out in a single block.
    Bytes rows(image.RowBytes() * image.size.cy);
    for (LONG y = 0; y < image.size.cy; ++y)
        image.buildRow(y, std::span(rows).subspan(y * image.RowBytes(), image.RowBytes()));

    using enum xl::PatternPersistence;
    SetColorSpace(pdev, image.palette);
    Describe(image, tile)
        .SInt16(Attribute::PatternDefineID, id)
        .UByte(Attribute::PatternPersistence, IsColorOutput(pdev) ? Temporary : Page)
        .Do(Operator::BeginRastPattern)
        .WriteTo(pdev);
    Block(Operator::ReadRastPattern, 0, image.size.cy, xl::CompressMode::None, rows)
        .Do(Operator::EndRastPattern)
        .WriteTo(pdev);
}

} // namespace kt::render

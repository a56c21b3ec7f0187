/*
 * Turns the DIB of a record into a bitmap with memory of its own. `ReadDib` checks the header
 * first, then has GDI unpack run-length data or copies plain rows itself, top row first, and gives
 * the result a palette made from the DIB's masks or colour table. `Resample` makes a further
 * bitmap from one already read, with the same format and palette.
 */
#include "host/dc/picture.h"

#include "common/base/byte_reader.h"
#include "host/dc/dc_state.h"

#include <cstring>

namespace kt::host {
namespace {

Palette ReadPalette(HDC dc, const Dib& dib, const BITMAPINFOHEADER& header)
{
    // The masks start at byte 40, whether they follow a plain header or are the first fields that
    // a longer one adds.
    if (header.biCompression == BI_BITFIELDS) {
        ByteReader masks = ByteReader(dib.info).At(sizeof header);
        const ULONG red = masks.U32(), green = masks.U32(), blue = masks.U32();
        return Palette::Fields(red, green, blue);
    }
    if (header.biBitCount > 8) return Palette::Usual(FormatOfDepth(header.biBitCount));

    ByteReader table = ByteReader(dib.info).At(header.biSize);
    // Pixel 0 takes the text colour and pixel 1 the background colour.
    if (header.biBitCount == 1 && (table.AtEnd() || dib.usage > DIB_PAL_COLORS))
        return Palette({ResolveColor(dc, GetTextColor(dc)), ResolveColor(dc, GetBkColor(dc))});
    std::vector<COLORREF> colors(1 << header.biBitCount);
    for (COLORREF& color : colors)
        color = dib.usage == DIB_PAL_COLORS ? ResolveColor(dc, PALETTEINDEX(table.U16()))
                                            : Palette::Bgr().ColorOf(table.U32());
    return Palette(std::move(colors));
}

/// GDI unpacks the run-length formats.
std::shared_ptr<Surface> Unpack(const Dib& dib, const BITMAPINFOHEADER& header)
{
    if (header.biHeight < 0 || header.biSizeImage > dib.bits.size() || header.biSize > dib.info.size()) return {};
    Bytes info(dib.info.begin(), dib.info.end());
    // GDI may read up to 256 colours behind the header. The padding keeps it inside the buffer
    // when the table is shorter.
    info.resize(info.size() + 256 * sizeof(RGBQUAD));
    auto picture = std::make_shared<Surface>(SIZEL{header.biWidth, header.biHeight}, BMF_24BPP);
    GdiBitmap unpacked(BoundsOf(*picture), BMF_24BPP);
    // Run-length data can skip pixels, and those stay white.
    PatBlt(unpacked.Dc(), 0, 0, header.biWidth, header.biHeight, WHITENESS);
    SetDIBitsToDevice(unpacked.Dc(), 0, 0, header.biWidth, header.biHeight, 0, 0, 0, header.biHeight, dib.bits.data(),
                      reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
    std::memcpy(picture->pvBits, unpacked.Pixels().pvBits, picture->cjBits);
    return picture;
}

} // namespace

BITMAPINFOHEADER Dib::Header() const
{
    return ByteReader(info).Read<BITMAPINFOHEADER>();
}

std::shared_ptr<Surface> ReadDib(HDC dc, const Dib& dib, LONG rows)
{
    const BITMAPINFOHEADER header = dib.Header();
    const ULONG format = FormatOfDepth(header.biBitCount);
    const auto isSound = [](int64_t length) { return length > 0 && length <= kCoordinateLimit; };
    // Widened before `abs`, since the lowest LONG has no positive counterpart.
    const int64_t height = std::min<int64_t>(std::abs(int64_t(header.biHeight)), rows);
    if (!format || header.biSize < sizeof header || !isSound(header.biWidth) || !isSound(height)) return {};
    if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) return Unpack(dib, header);

    const int64_t stride = RowStride(header.biWidth, BitsPerPixel(format));
    if ((header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) || stride * height > dib.bits.size())
        return {};
    auto picture = std::make_shared<Surface>(SIZEL{header.biWidth, LONG(height)}, format);
    picture->palette = ReadPalette(dc, dib, header);
    // A positive height means that the bottom row comes first: of three rows, row 0 of the DIB
    // becomes row 2 here.
    for (LONG y = 0; y < height; ++y)
        std::memcpy(Row(*picture, header.biHeight < 0 ? y : LONG(height) - 1 - y), &dib.bits[y * stride], stride);
    return picture;
}

std::shared_ptr<Surface> Resample(const Surface& picture, SIZEL size, const Transform& toPicture)
{
    auto result = std::make_shared<Surface>(size, picture.iBitmapFormat);
    result->palette = picture.palette;
    // Positions past an edge take the edge pixel: in a picture 10 wide, 10.2 gives column 9 and
    // -0.3 gives column 0.
    const auto within = [](double position, LONG limit) { return LONG(std::clamp<double>(position, 0, limit - 1)); };
    SetPixels(*result, [&](LONG x, LONG y) {
        const Vector source = toPicture(x + 0.5, y + 0.5);
        return PixelAt(picture, within(source.x, picture.sizlBitmap.cx), within(source.y, picture.sizlBitmap.cy));
    });
    return result;
}

} // namespace kt::host

/*
 * Encodes a canvas as the bytes of a Windows bitmap, icon or cursor. BitmapFile picks a palette
 * and stores an index for each pixel; IconFile stores full colours and then a mask of one bit per
 * pixel. Both build on InfoHeader and on Rows, which is given a function from a colour to the
 * number to store.
 */
#include "artwork/image_files.h"

#include <algorithm>
#include <map>

namespace kt::artwork {
namespace {

constexpr int kHalfClear = 128;

/// Little-endian numbers, each of `size` bytes.
std::string Numbers(int size, std::initializer_list<size_t> values)
{
    std::string bytes;
    for (const size_t value : values)
        for (int place = 0; place < size; ++place)
            bytes += char(value >> 8 * place);
    return bytes;
}

std::string InfoHeader(size_t width, size_t height, size_t bitsPerPixel, size_t colorCount)
{
    constexpr size_t kHeaderSize = 40;
    return Numbers(4, {kHeaderSize, width, height}) + Numbers(2, {1, bitsPerPixel}) +
           Numbers(4, {0, 0, 0, 0, colorCount, 0});
}

/// The rows from the bottom up, each padded to four bytes.
std::string Rows(const Canvas& canvas, int bitsPerPixel, const std::function<uint32_t(Color)>& valueOf)
{
    std::string rows;
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        // Rounds the bits up to whole groups of 32: ten pixels of 4 bits take 40 bits and so 8
        // bytes.
        std::string row((canvas.Width() * bitsPerPixel + 31) / 32 * 4, '\0');
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t value = valueOf(canvas.Pixel(x, y));
            const int bit = x * bitsPerPixel;
            if (bitsPerPixel == 32)
                row.replace(bit / 8, 4, Numbers(4, {value}));
            else
                row[bit / 8] |= char(value << (8 - bitsPerPixel - bit % 8));
        }
        rows += row;
    }
    return rows;
}

uint32_t Packed(Color color)
{
    // Blue is lowest, so the little-endian bytes run blue, green, red, alpha.
    return color.blue | color.green << 8 | color.red << 16 | uint32_t(color.alpha) << 24;
}

Color Flattened(Color color, const BitmapStyle& style)
{
    // With 8 of 16 samples covered, alpha is 127 and the pixel becomes the key; with 9 it is 143
    // and the colour is mixed into the matte. Mix keeps the matte's alpha, so equal shades also
    // compare as equal.
    return color.alpha < kHalfClear ? style.key : Mix(style.matte, color, color.alpha / 255.0);
}

int Distance(Color a, Color b)
{
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

/// The key, then the most used colours. In flat pictures those that are left out are shades of soft edges.
std::vector<Color> ChoosePalette(const Canvas& canvas, const BitmapStyle& style)
{
    std::map<Color, int> uses;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            ++uses[Flattened(canvas.Pixel(x, y), style)];
    // One more than all pixels together, so the key sorts first and gets index 0 even if no pixel
    // uses it.
    uses[style.key] = canvas.Width() * canvas.Height() + 1;

    std::vector<Color> palette;
    for (const auto& use : uses)
        palette.push_back(use.first);
    // Colours used equally often stay in the order of the map, which makes the result repeatable.
    std::ranges::stable_sort(palette, std::greater(), [&](Color color) { return uses[color]; });
    palette.resize(std::min<size_t>(palette.size(), 1 << style.bitsPerPixel));
    return palette;
}

uint32_t IndexIn(const std::vector<Color>& palette, Color color)
{
    if (const auto exact = std::ranges::find(palette, color); exact != palette.end()) return exact - palette.begin();
    // The key must not stand in for another colour.
    const auto nearest = std::ranges::min_element(palette.begin() + 1, palette.end(), {},
                                                  [color](Color entry) { return Distance(entry, color); });
    return nearest - palette.begin();
}

} // namespace

std::string BitmapFile(const Canvas& canvas, const BitmapStyle& style)
{
    constexpr size_t kFileHeaderSize = 14;
    const std::vector<Color> palette = ChoosePalette(canvas, style);

    std::string info = InfoHeader(canvas.Width(), canvas.Height(), style.bitsPerPixel, palette.size());
    for (const Color color : palette)
        info += Numbers(1, {color.blue, color.green, color.red, 0});
    const std::string rows =
        Rows(canvas, style.bitsPerPixel, [&](Color color) { return IndexIn(palette, Flattened(color, style)); });

    // The palette is already part of info: 16 colours give 14 + 40 + 64 = 118.
    const size_t rowsOffset = kFileHeaderSize + info.size();
    return "BM" + Numbers(4, {rowsOffset + rows.size(), 0, rowsOffset}) + info + rows;
}

std::string IconFile(const Canvas& canvas, std::optional<Point> hotSpot)
{
    constexpr size_t kIconType = 1;
    constexpr size_t kCursorType = 2;
    constexpr size_t kDirectorySize = 22;
    const size_t width = canvas.Width();
    const size_t height = canvas.Height();

    // The height counts the colours and the mask.
    const std::string image = InfoHeader(width, 2 * height, 32, 0) + Rows(canvas, 32, Packed) +
                              Rows(canvas, 1, [](Color color) { return color.alpha == 0; });
    // These fields take 6 + 4 + 4 + 8 = 22 bytes, which is kDirectorySize, the offset of the
    // image. Width and height have one byte each, and fractions of the hot spot are dropped.
    return Numbers(2, {0, hotSpot ? kCursorType : kIconType, 1}) + Numbers(1, {width, height, 0, 0}) +
           (hotSpot ? Numbers(2, {size_t(hotSpot->x), size_t(hotSpot->y)}) : Numbers(2, {1, 32})) +
           Numbers(4, {image.size(), kDirectorySize}) + image;
}

} // namespace kt::artwork

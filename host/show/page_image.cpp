/*
 * Measures, cuts, decodes and saves black-and-white pages. Counting, bounds, cutting and reducing
 * all go through ForEachBlackDot, which clips to the page and visits dots row by row from the top.
 * Decoding runs an external program between two temporary files.
 */
#include "host/show/page_image.h"

#include "common/system/files.h"
#include "host/show/png.h"
#include "host/system/error.h"
#include "host/system/unix.h"

#include <cstdio>

namespace kt::host {
namespace {

/// Calls `visit(x, y)` for each black dot of `area`.
template <class Visit>
void ForEachBlackDot(const PageImage& page, const RECT& area, Visit visit)
{
    const int right = std::min<int>(area.right, page.width), bottom = std::min<int>(area.bottom, page.height);
    for (int y = std::max<int>(area.top, 0); y < bottom; ++y) {
        const uint8_t* row = &page.bits[y * page.RowSize()];
        for (int x = std::max<int>(area.left, 0); x < right; ++x) {
            // A byte without ink is skipped whole: from 8, `x` goes to 15 and the loop moves it on
            // to 16.
            if (!row[x / 8])
                x |= 7;
            else if (row[x / 8] & 0x80 >> x % 8)
                visit(x, y);
        }
    }
}

} // namespace

bool PageImage::Black(int x, int y) const
{
    // The range checks must come before the access to `bits`.
    return x >= 0 && x < width && y >= 0 && y < height && bits[y * RowSize() + x / 8] & 0x80 >> x % 8;
}

int PageImage::CountBlack(const RECT& area) const
{
    int count = 0;
    ForEachBlackDot(*this, area, [&](int, int) { ++count; });
    return count;
}

RECT PageImage::InkBounds(const RECT& area) const
{
    // Starts inside out, so that the first dot sets every side. A dot at (5, 7) gives {5, 7, 6,
    // 8}. Rows come in order, so the latest one sets the bottom.
    RECT bounds = {width, height, 0, 0};
    ForEachBlackDot(*this, area, [&](LONG x, LONG y) {
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
    });
    return bounds.right ? bounds : RECT{};
}

PageImage PageImage::Part(const RECT& area) const
{
    PageImage part = {int(area.right - area.left), int(area.bottom - area.top)};
    // The new bits are zero, which is white, so only black dots need copying.
    part.bits.resize(part.RowSize() * part.height);
    ForEachBlackDot(*this, area, [&](int x, int y) {
        x -= area.left;
        part.bits[(y - area.top) * part.RowSize() + x / 8] |= 0x80 >> x % 8;
    });
    return part;
}

PageImage DecodeJbig(ByteSpan image)
{
    const TemporaryFile compressed, decoded;
    if (!ReplaceWholeFile(compressed.Path(), image)) throw SystemError("cannot write a temporary file");
    if (RunUnixProgram({L"jbgtopbm", UnixPath(compressed.Path()), UnixPath(decoded.Path())}) != 0)
        throw Error("jbgtopbm cannot decode the image");

    // An unreadable result becomes an empty file, which fails the header check below.
    const Bytes file = ReadWholeFile(decoded.Path()).value_or(Bytes());
    constexpr size_t kLongestHeader = 64;
    const std::string header(AsText(file).substr(0, kLongestHeader));
    PageImage page;
    const bool understood = std::sscanf(header.c_str(), "P4 %d %d", &page.width, &page.height) == 2;
    const uint64_t size = uint64_t(page.RowSize()) * page.height;
    if (!understood || size > file.size()) throw Error("jbgtopbm gave no black-and-white image");
    // The rows are taken from the end, so the exact length of the header does not matter.
    page.bits.assign(file.end() - size, file.end());
    return page;
}

void WritePng(const std::wstring& path, const PageImage& page, int reduction)
{
    if (reduction <= 1) {
        Bytes rows = page.bits;
        // In a grey PNG 0 is black, whereas here 1 is.
        for (uint8_t& byte : rows)
            byte = ~byte;
        return WritePng(path, page.width, page.height, PngFormat::Bilevel, rows);
    }
    const int width = page.width / reduction, height = page.height / reduction;
    std::vector<int> dots(width * height);
    // Dots beyond the last whole square are left out; counting them would spill into the next row.
    ForEachBlackDot(page, {0, 0, width * reduction, height * reduction},
                    [&](int x, int y) { ++dots[y / reduction * width + x / reduction]; });
    Bytes rows;
    for (const int count : dots)
        rows.push_back(255 - 255 * count / (reduction * reduction));
    WritePng(path, width, height, PngFormat::Grey, rows);
}

} // namespace kt::host

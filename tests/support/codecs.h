// The codecs, called through their DLLs the way the graphics library calls them.
#pragma once

#include "common/interfaces/codecs.h"
#include "common/system/library.h"
#include "host/show/page_image.h"
#include "tests/support/paths.h"

namespace kt::test {

template <class Function>
Function* BindCodec(const wchar_t* library, const char* name)
{
    return FindExport<Function>(LoadLibraryW(DriverFile(library).c_str()), name);
}

/// A 1-bit image with the rows of an engine bitmap.
struct MonoBitmap {
    MonoBitmap(int width, int height) : width(width), height(height), bits(RowBytes() * height) {}

    int RowBytes() const { return RoundUp(width, 32) / 8; }
    bool Get(int x, int y) const { return bits[y * RowBytes() + x / 8] & 0x80 >> x % 8; }
    void Set(int x, int y) { bits[y * RowBytes() + x / 8] |= 0x80 >> x % 8; }

    /// The same pixels in rows that are padded to a byte, with zeros.
    host::PageImage ToPage() const;

    int width, height;
    Bytes bits;
};

/// The chunks of the image, joined. Empty unless the codec says that it is done.
Bytes CompressJbig(const MonoBitmap& bitmap, size_t chunkSize = 2048);

/// What Debian's pbmtojbg makes of the bitmap with the options that our encoder always takes. Throws `host::Error`.
Bytes ReferenceJbig(const MonoBitmap& bitmap);

/// Turns a bitmap whose sides are multiples of 32, strip by strip.
MonoBitmap TurnClockwise(const MonoBitmap& bitmap);

IC_IMAGE DescribeImage(ImageKind kind, int width, int height, uint8_t* pixels, int rowBytes);

/// A clustered-dot screen whose thresholds run from 0 to 256.
HALFTONE_MATRIX DotScreen();

/// Black lines of text, as GDI draws them.
MonoBitmap TextPage(int width, int height);

/// A picture of smooth shades, screened.
MonoBitmap HalftonePage(int width, int height);

} // namespace kt::test

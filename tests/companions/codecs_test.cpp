#include "common/system/files.h"
#include "tests/support/codecs.h"

#include <doctest.h>

#include <algorithm>
#include <random>

namespace kt::test {
namespace {

/// The padding of the rows is as noisy as the pixels.
MonoBitmap Noise(int width, int height)
{
    std::minstd_rand random(width);
    MonoBitmap bitmap(width, height);
    std::ranges::generate(bitmap.bits, [&] { return uint8_t(random() >> 8); });
    return bitmap;
}

MonoBitmap Black(int width, int height)
{
    MonoBitmap bitmap(width, height);
    std::ranges::fill(bitmap.bits, 0xFF);
    return bitmap;
}

/// Lone dots on white above and on black below, which break runs at every place in a word.
MonoBitmap Specks(int width, int height)
{
    MonoBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (((x + 37 * y) % 211 == 0) == (y < height / 2)) bitmap.Set(x, y);
    return bitmap;
}

/// Halftones a ramp with one grey to each run of 16 columns, `bandLines` lines at a time.
MonoBitmap HalftoneRamp(const HALFTONE_MATRIX& matrix, int bandLines)
{
    constexpr int kWidth = 256 * 16 + 5, kHeight = 16;
    const auto toGray =
        BindCodec<decltype(icImageTypeConvertTo256Gray_speed)>(L"KTCOLMGT.DLL", "icImageTypeConvertTo256Gray_speed");
    const auto toMono = BindCodec<decltype(icImageTypeConvertToBWDitherHalftone_speed)>(
        L"KTCOLMGT.DLL", "icImageTypeConvertToBWDitherHalftone_speed");
    Bytes colorRow(3 * kWidth), grayBand(kWidth * bandLines);
    Bytes colorBand;
    for (size_t i = 0; i < colorRow.size(); ++i)
        colorRow[i] = uint8_t(i / 3 / 16);
    for (int y = 0; y < bandLines; ++y)
        colorBand.insert(colorBand.end(), colorRow.begin(), colorRow.end());

    MonoBitmap page(kWidth, kHeight);
    uint16_t column = 0, row = 0;
    for (int y = 0; y < kHeight; y += bandLines) {
        const int lines = std::min(bandLines, kHeight - y);
        IC_IMAGE color = DescribeImage(ImageKind::Color, kWidth, lines, colorBand.data(), 3 * kWidth);
        IC_IMAGE gray = DescribeImage(ImageKind::Gray, kWidth, lines, grayBand.data(), kWidth);
        IC_IMAGE mono = DescribeImage(ImageKind::Mono, kWidth, lines, &page.bits[y * page.RowBytes()], page.RowBytes());
        REQUIRE(toGray(0, &color, &gray));
        REQUIRE(toMono(&column, &row, &matrix, &gray, &mono));
    }
    return page;
}

/// Of the 256 pixels that show `gray` in a halftoned ramp.
int WhitePixels(const host::PageImage& ramp, int gray)
{
    return ramp.CountBlack({16 * gray, 0, 16 * gray + 16, 16});
}

} // namespace

TEST_CASE("another decoder gets back exactly what was compressed, and another encoder makes the same bytes")
{
    const std::pair<const char*, MonoBitmap> images[] = {
        {"one white dot", MonoBitmap(1, 1)},
        {"white", MonoBitmap(4896, 128)},
        {"black", Black(1001, 129)},
        {"one line of noise", Noise(77, 1)},
        {"noise, which needs stuffing and carries", Noise(1019, 700)},
        {"specks", Specks(509, 400)},
        {"text", TextPage(1900, 1200)},
        {"halftone", HalftonePage(1501, 300)},
    };
    for (const auto& image : images) {
        INFO(doctest::String(image.first));
        const Bytes compressed = CompressJbig(image.second);
        CHECK(host::DecodeJbig(compressed) == image.second.ToPage());
        // The same model and coder as the reference encoder's, however the work is split, give the same bytes.
        CHECK(compressed == ReferenceJbig(image.second));
    }
}

TEST_CASE("an entity has its header, and is the same wherever the chunks end")
{
    const MonoBitmap bitmap = Noise(300, 200);
    const Bytes whole = CompressJbig(bitmap, 60000);
    CHECK(Bytes(whole.begin(), whole.begin() + 20) ==
          Bytes{0, 0, 1, 0, 0, 0, 1, 44, 0, 0, 0, 200, 0, 0, 0, 128, 0, 0, 0, 8});
    for (const size_t chunkSize : {size_t(1), size_t(2048), whole.size() - 1, whole.size()})
        CHECK(CompressJbig(bitmap, chunkSize) == whole);
}

TEST_CASE("a bad block stops the JBIG codec")
{
    const auto compress = BindCodec<decltype(CMPJDLL)>(L"KTJBIG.DLL", "CMPJDLL");
    JBIG_CODEC_BLOCK empty;
    CHECK(compress(nullptr) == JbigStatus::Stop);
    CHECK(compress(&empty) == JbigStatus::Stop);
}

TEST_CASE("a grey ramp lightens steadily from solid black to blank white, in bands as in one piece")
{
    const auto applyGamma = BindCodec<decltype(icGammaInv)>(L"KTCOLMGT.DLL", "icGammaInv");
    for (const wchar_t* file : {L"KTGAM300.GMA", L"KTGAM600.GMA"}) {
        const Bytes gamma = ReadWholeFile(DriverFile(file)).value();
        REQUIRE(gamma.size() == kGammaTableSize);
        HALFTONE_MATRIX matrix = DotScreen();
        REQUIRE(applyGamma(gamma.data(), &matrix));

        const host::PageImage ramp = HalftoneRamp(matrix, 16).ToPage();
        CHECK(HalftoneRamp(matrix, 5).ToPage() == ramp);
        CHECK(WhitePixels(ramp, 0) == 0);
        CHECK(WhitePixels(ramp, 128) == 128);
        CHECK(WhitePixels(ramp, 255) == 256);
        CHECK(WhitePixels(ramp, 64) > WhitePixels(HalftoneRamp(DotScreen(), 16).ToPage(), 64));
        for (int gray = 1; gray < 256; ++gray)
            CHECK(WhitePixels(ramp, gray) >= WhitePixels(ramp, gray - 1));
    }
}

TEST_CASE("colours become greys by their luminance, and one dot spoils a white band")
{
    const auto toGray =
        BindCodec<decltype(icImageTypeConvertTo256Gray_speed)>(L"KTCOLMGT.DLL", "icImageTypeConvertTo256Gray_speed");
    const auto allWhite = BindCodec<decltype(icAllWhiteCheck)>(L"KTCOLMGT.DLL", "icAllWhiteCheck");
    Bytes colors(3 * 20, 255), grays(20);
    IC_IMAGE color = DescribeImage(ImageKind::Color, 20, 1, colors.data(), 60);
    IC_IMAGE gray = DescribeImage(ImageKind::Gray, 20, 1, grays.data(), 20);
    CHECK(allWhite(&color));
    colors[57] = colors[58] = 0;
    CHECK_FALSE(allWhite(&color));
    CHECK(toGray(0, &color, &gray));
    CHECK(grays[18] == 255);
    CHECK(grays[19] == 77);
    CHECK_FALSE(toGray(0, &gray, &color));
}

TEST_CASE("rotation equals a turn made pixel by pixel")
{
    for (const MonoBitmap& bitmap : {Noise(96, 64), Specks(64, 160)}) {
        MonoBitmap expected(bitmap.height, bitmap.width);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (bitmap.Get(x, y)) expected.Set(bitmap.height - 1 - y, x);
        CHECK(TurnClockwise(bitmap).bits == expected.bits);
    }
}

} // namespace kt::test

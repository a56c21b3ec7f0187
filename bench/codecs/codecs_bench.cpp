// The codecs on an A4 page at 600 dpi.
#include "bench/support/goals.h"
#include "bench/support/yardstick.h"
#include "common/base/format.h"
#include "tests/support/codecs.h"

#include <cstring>

namespace kt::bench {
namespace {

using namespace test;

constexpr int kWidth = 4960;
constexpr int kHeight = 7008;

// Each side gets five turns of kReferenceRuns runs, so with three runs a turn its best is picked
// from 15.
constexpr int kRounds = 5;

/// As many runs as the reference encoder makes in one turn.
double Turn(const std::function<void()>& work)
{
    return BestMilliseconds(kReferenceRuns, work);
}

// `speedUp` says how many times faster than pbmtojbg85 the codec has to be. Report wants the
// largest allowed ratio of times, hence the reciprocal: 4 becomes a limit of 0.25.
void MeasureJbig(const char* content, const MonoBitmap& page, double speedUp)
{
    // Converted ahead of the turns, so that the conversion counts for neither side.
    const host::PageImage image = page.ToPage();
    const auto times = BestInTurns(kRounds, {[&] { return Turn([&] { CompressJbig(page); }); },
                                             [&] { return ReferenceEncoderMilliseconds(image); }});
    Report(Format("JBIG of %s / pbmtojbg85", content).c_str(), times[0], times[1], 1 / speedUp);
    // Size does not vary with the machine's load, so one compression is enough. A limit of 1 lets
    // the result be as large as pbmtojbg's but no larger.
    Report(Format("JBIG of %s, size / pbmtojbg", content).c_str(), CompressJbig(page).size() / 1024.0,
           ReferenceEncoderSize(image) / 1024.0, 1, "KB");
}

// The yardstick here is encoding the same page, not another rotation: turning it may take a tenth
// of that time.
void MeasureRotation(const MonoBitmap& page)
{
    const host::PageImage image = page.ToPage();
    const auto times = BestInTurns(kRounds, {[&] { return Turn([&] { TurnClockwise(page); }); },
                                             [&] { return ReferenceEncoderMilliseconds(image); }});
    Report("Rotation / pbmtojbg85", times[0], times[1], 0.1);
}

void MeasureHalftoning(const MonoBitmap& page)
{
    const auto toGray =
        BindCodec<decltype(icImageTypeConvertTo256Gray_speed)>(L"KTCOLMGT.DLL", "icImageTypeConvertTo256Gray_speed");
    const auto toMono = BindCodec<decltype(icImageTypeConvertToBWDitherHalftone_speed)>(
        L"KTCOLMGT.DLL", "icImageTypeConvertToBWDitherHalftone_speed");
    // Three bytes a pixel and no padding between rows: 3 * 4960 * 7008 is 104,279,040 bytes, all
    // white to begin with. `copy` is filled with zeros here, so its memory has been touched before
    // memcpy is timed.
    Bytes colors(3 * kWidth * kHeight, 255), copy(colors.size()), grays(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (page.Get(x, y)) std::memset(&colors[3 * (y * kWidth + x)], 0, 3);

    MonoBitmap result(kWidth, kHeight);
    const HALFTONE_MATRIX matrix = DotScreen();
    IC_IMAGE color = DescribeImage(ImageKind::Color, kWidth, kHeight, colors.data(), 3 * kWidth);
    IC_IMAGE gray = DescribeImage(ImageKind::Gray, kWidth, kHeight, grays.data(), kWidth);
    IC_IMAGE mono = DescribeImage(ImageKind::Mono, kWidth, kHeight, result.bits.data(), result.RowBytes());
    // The two steps are timed as one and must keep this order, because the grey image that the
    // first fills is the input of the second. `column` and `row` are passed by address, so each
    // run starts them at zero again.
    const double converting = BestMilliseconds(3, [&] {
        uint16_t column = 0, row = 0;
        toGray(0, &color, &gray);
        toMono(&column, &row, &matrix, &gray, &mono);
    });
    Report("Grey conversion and halftoning / memcpy", converting,
           BestMilliseconds(3, [&] { std::memcpy(copy.data(), colors.data(), colors.size()); }), 3);
}

} // namespace
} // namespace kt::bench

// A missed goal shows only in the printed table; the exit code is 0 either way.
int wmain()
{
    using namespace kt::bench;
    const MonoBitmap text = TextPage(kWidth, kHeight);
    MeasureJbig("a page of text", text, 4);
    MeasureJbig("a halftone picture", HalftonePage(kWidth, kHeight), 1.5);
    MeasureHalftoning(text);
    MeasureRotation(text);
    return 0;
}

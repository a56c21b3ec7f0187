/*
 * Measures geometric pens by sending test vectors through the engine's transform and taking their
 * length on the device. Both ends of a vector are transformed and then subtracted, so the
 * transform's offset drops out. Pen widths and the test for a round tip build on that length.
 */
#include "pclscript/render/draw/pen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace kt::render {
namespace {

/// The engine transforms whole numbers, so a transform is measured with a vector long enough to keep four decimals.
constexpr LONG kProbe = 10000;

LONG Truncate(double value)
{
    // Casting an out-of-range double is undefined, so both ends are clamped. NaN fails both
    // comparisons and gives LONG_MIN.
    return value >= LONG_MAX ? LONG_MAX : value > LONG_MIN ? LONG(value) : LONG_MIN;
}

LONG TransformedLength(XFORMOBJ* transform, POINTL vector)
{
    const POINTL from = TransformPoint(transform, {0, 0});
    const POINTL to = TransformPoint(transform, vector);
    return ComputeHypotenuse(Truncate(double(to.x) - from.x), Truncate(double(to.y) - from.y));
}

} // namespace

LONG ComputeHypotenuse(LONG a, LONG b)
{
    return Truncate(std::ceil(std::sqrt(double(a) * a + double(b) * b)));
}

POINTL TransformPoint(XFORMOBJ* transform, POINTL point)
{
    POINTL result{};
    XFORMOBJ_bApplyXform(transform, XF_LTOL, 1, &point, &result);
    return result;
}

LONG TransformPenWidth(XFORMOBJ* transform, float width)
{
    if (!transform) return Truncate(width);
    // Half of kProbe rounds to the nearest: at scale 2, a width of 1.3 gives 26000 + 5000, hence
    // 3.
    return Truncate((float(TransformedLength(transform, {0, kProbe})) * width + kProbe / 2) * (1.0f / kProbe));
}

LONG GetLinePenWidth(XFORMOBJ* transform, const LINEATTRS& line)
{
    return std::max<LONG>(IsGeometric(line) ? TransformPenWidth(transform, line.elWidth.e) : line.elWidth.l, 1);
}

bool IsUniformTransform(XFORMOBJ* transform, const LINEATTRS* line)
{
    if (!transform || !line || !IsGeometric(*line)) return true;

    const int64_t diagonal = TransformedLength(transform, {kProbe, kProbe});
    // Both lengths are rounded up alike, so the identity gives 14143 * 10000 / 14143 = 10000, and
    // a scale of exactly 1000.
    const int64_t scaleInThousandths = (diagonal * kProbe / ComputeHypotenuse(kProbe, kProbe) + 5) / 10;
    const auto isZero = [&](float term) { return std::abs(Truncate(term * kProbe) * scaleInThousandths / 1000) <= 1; };

    XFORML m{};
    XFORMOBJ_iGetXform(transform, &m);
    const bool rotates = isZero(m.eM11 - m.eM22) && isZero(m.eM12 + m.eM21);
    const bool mirrors = isZero(m.eM11 + m.eM22) && isZero(m.eM12 - m.eM21);
    return rotates || mirrors;
}

} // namespace kt::render

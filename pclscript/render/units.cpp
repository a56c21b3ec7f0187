#include "pclscript/render/units.h"

#include "common/base/units.h"

#include <cmath>
#include <numbers>

namespace kt::render {
namespace {

constexpr float kInchesPerMicron = 3.937008e-5f;

/// Added before truncation, so that a length which was whole dots comes back as the same dots.
constexpr float kRoundingAllowance = 0.05f;

/// The angle within one turn; 0 for an angle that is not a number.
float NormalizeDegrees(float degrees)
{
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    return angle < 360 ? angle : 0;
}

float SineOfWholeDegrees(int degrees)
{
    return static_cast<float>(std::lround(std::sin(degrees * std::numbers::pi / 180) * 10000) / 10000.0);
}

} // namespace

LONG MicronsToDots(LONG microns, LONG dpi)
{
    return static_cast<LONG>(static_cast<double>(microns) * dpi * kInchesPerMicron + kRoundingAllowance);
}

LONG DotsToMicrons(LONG dots, LONG dpi)
{
    return static_cast<LONG>(dots * double{kMicronsPerInch} / dpi + kRoundingAllowance);
}

float SinDegrees(float degrees)
{
    const float angle = NormalizeDegrees(degrees);
    const int whole = static_cast<int>(angle);
    const float lower = SineOfWholeDegrees(whole);
    return lower + (angle - whole) * (SineOfWholeDegrees(whole + 1) - lower);
}

float CosDegrees(float degrees)
{
    const float angle = NormalizeDegrees(degrees);
    const float magnitude = std::abs(SinDegrees(90 - angle));
    return angle >= 90 && angle < 270 ? -magnitude : magnitude;
}

} // namespace kt::render

/*
 * Each function bends `v` into a share for the same straight blend.
 */
#include "gameplay/secret_mode/support/math_utilities.h"

#include <cmath>
#include <numbers>

namespace secret_mode::MathUtilities {

namespace {
float Blend(float a, float b, float share) { return a + (b - a) * share; }
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
}  // namespace

float Sinerp(float a, float b, float v) { return Blend(a, b, std::sin(v * QuarterTurn)); }

float Coserp(float a, float b, float v) { return Blend(a, b, 1 - std::cos(v * QuarterTurn)); }

// At v = 0.25 the share is 0.0625 * 2.5, about 0.16, so 0 to 10 gives about 1.6.
float CoSinLerp(float a, float b, float v) { return Blend(a, b, v * v * (3 - 2 * v)); }

}  // namespace secret_mode::MathUtilities

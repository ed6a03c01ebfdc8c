// Easing between two numbers for the secret mode's effects and pushes: each blends `a` to `b` by `v` in 0..1,
// along its own curve.
#pragma once

namespace secret_mode::MathUtilities {

// Fast at the start, gentle at the end.
float Sinerp(float a, float b, float v);
// Gentle at the start, fast at the end.
float Coserp(float a, float b, float v);
// Gentle at both ends.
float CoSinLerp(float a, float b, float v);

}  // namespace secret_mode::MathUtilities

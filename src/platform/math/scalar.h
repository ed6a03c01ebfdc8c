// Helpers on single numbers. Angles are degrees everywhere, and interpolation clamps its factor to 0..1.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

constexpr float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

constexpr float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float factor) {
    factor = Clamp01(factor);
    return factor * factor * (3 - 2 * factor);
}

inline float MoveTowards(float from, float to, float most) {
    return std::abs(to - from) <= most ? to : from + Sign(to - from) * most;
}

// Wraps into 0..length, leaving out `length` itself.
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float factor) {
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

// The interpolation factor that closes a gap at `rate` a second, whatever the frame rate.
inline float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// Follows `to` like a critically damped spring that needs about `smoothTime`. The caller keeps `velocity`.
template <class Value>
Value SmoothDamp(Value from, Value to, Value& velocity, float smoothTime, float seconds) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const Value gap = from - to;
    const Value drift = (velocity + gap * rate) * seconds;
    velocity = (velocity - drift * rate) * decay;
    return to + (gap + drift) * decay;
}

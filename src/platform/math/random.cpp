/*
 * Draws every number from one 64-bit state that each call to `Bits` advances, so the order and
 * number of draws decide all later results.
 */
#include "platform/math/random.h"

#include "platform/base/per_run.h"

// SplitMix64. The standard library's distributions differ from one implementation to the next.
uint64_t RandomSource::Bits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    constexpr int Precision = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 1 - 1/2^24, never
    // 1.
    return static_cast<float>(Bits() >> (64 - Precision)) / (1 << Precision);
}

float RandomSource::Range(float low, float high) { return Lerp(low, high, Value()); }

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits, since the span from the lowest to the highest int overflows an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Bits() % span));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The root spreads points evenly by area: a quarter of them fall within half the radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: an eighth of the points lie
    // within half of it.
    return direction * std::cbrt(Value());
}

RandomSource& Random::Source() { return PerRun<RandomSource>(); }

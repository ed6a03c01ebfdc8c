// Chance. The rules draw from the run's one seeded source, through `Random`.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/math/vector.h"

// The same seed gives the same numbers on every machine. Content that must always come out alike (the city's
// plan) and mere decoration (particles) keep their own, so that they do not shift the rules' luck.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    // 0..1
    float Value();
    float Range(float low, float high);
    // Leaves out `high`; an empty range gives `low`.
    int Range(int low, int high);
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t state;
};

namespace Random {

RandomSource& Source();

inline float Value() { return Source().Value(); }
inline float Range(float low, float high) { return Source().Range(low, high); }
inline int Range(int low, int high) { return Source().Range(low, high); }
inline bool Chance(float probability) { return Source().Chance(probability); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }

template <class List>
auto& Pick(List& list) {
    return Source().Pick(list);
}

}  // namespace Random

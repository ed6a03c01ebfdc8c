// Comparing and printing vectors: `EXPECT_THAT(hero.Position(), IsNear(Vec3(0, 0, 5), 0.1f))`.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/vector.h"

namespace glm {
// Stays in glm because GoogleTest finds PrintTo by argument-dependent lookup; Vec3(0, 0, 5) prints
// as (0, 0, 5).
template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm

// A distance equal to the tolerance passes; a NaN component fails, as its comparison is false.
MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

template <glm::length_t N>
auto IsNear(VecN<N> expected) {
    // Two arguments select the matcher above, so this does not recurse.
    return IsNear(expected, 1e-3f);
}

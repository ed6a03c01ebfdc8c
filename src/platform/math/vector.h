// Vectors. Space is left-handed and in metres: x right, y up, z forward.
#pragma once

#include <glm/glm.hpp>

#include "platform/math/scalar.h"

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

template <glm::length_t N>
using VecN = glm::vec<N, float>;

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

template <glm::length_t N>
float SquaredLength(VecN<N> vector) {
    return glm::dot(vector, vector);
}

template <glm::length_t N>
float Length(VecN<N> vector) {
    return glm::length(vector);
}

template <glm::length_t N>
float Distance(VecN<N> a, VecN<N> b) {
    return glm::length(a - b);
}

// A zero vector normalises to zero.
template <glm::length_t N>
VecN<N> Normalized(VecN<N> vector) {
    const float length = Length(vector);
    return length > 1e-6f ? vector / length : VecN<N>(0);
}

template <glm::length_t N>
VecN<N> ClampLength(VecN<N> vector, float most) {
    return SquaredLength(vector) > most * most ? Normalized(vector) * most : vector;
}

template <glm::length_t N>
VecN<N> Lerp(VecN<N> from, VecN<N> to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

template <glm::length_t N>
VecN<N> MoveTowards(VecN<N> from, VecN<N> to, float most) {
    return Distance(from, to) <= most ? to : from + Normalized(to - from) * most;
}

template <glm::length_t N>
bool IsFinite(VecN<N> vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

// Without its height.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

inline Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(vector, direction);
}
inline Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) { return vector - Project(vector, normal); }

// 0..180; 0 when either vector is zero.
inline float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }
// Positive when the turn from `a` to `b` is a positive one about `about`: to the right, about up.
inline float SignedAngle(Vec3 a, Vec3 b, Vec3 about) { return Angle(a, b) * Sign(Dot(about, Cross(a, b))); }

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

// Rotations. Euler angles apply z, then x, then y; positive pitch looks down, positive yaw turns right.
// `rotation * vector` turns a vector, and `a * b` applies `b` first.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 about);
// Turns z to `forward`. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

// All of these take the shorter way round.
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float factor);
// Cheaper than `Slerp`, but its speed is not even.
Quat Lerp(Quat from, Quat to, float factor);
Quat RotateTowards(Quat from, Quat to, float mostDegrees);

bool IsFinite(Quat rotation);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

struct Pose {
    Vec3 position;
    Quat rotation;
};

/*
 * Converts between quaternions, Euler angles in degrees, axes and matrices, and blends or limits
 * turns. Zero directions and parallel vectors have no axis of their own, so the builders fall back
 * to no rotation or to a perpendicular picked here.
 */
#include "platform/math/rotation.h"

namespace {

// Rounding must not turn 0 into 359.99997: rules compare angles with thresholds.
float WrappedDegrees(float radians) {
    const float degrees = Degrees(radians);
    // So -90 becomes 270, while -.0005 becomes 0.
    return std::abs(degrees) < 1e-3f ? 0 : Repeat(degrees, 360);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The helper axis must not run along `direction`, or the projection would vanish; x gives way
    // to y once the direction leans close to it.
    return Normalized(ProjectOnPlane(std::abs(direction.x) < 0.9f ? axis::Right : axis::Up, direction));
}

}  // namespace

// The product of the turns about y, x and z, written out: animators call this for every bone.
Quat Euler(Vec3 degrees) {
    // Quaternions take half angles; this halves and converts to radians in one product. The result
    // below lists w first.
    const Vec3 half = degrees * Radians(0.5f);
    const Vec3 s(std::sin(half.x), std::sin(half.y), std::sin(half.z));
    const Vec3 c(std::cos(half.x), std::cos(half.y), std::cos(half.z));
    return {c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z + c.x * s.y * s.z,
            c.x * s.y * c.z - s.x * c.y * s.z, c.x * c.y * s.z - s.x * s.y * c.z};
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * axis::Right;
    const Vec3 up = rotation * axis::Up;
    const Vec3 forward = rotation * axis::Forward;
    // Never negative, so the pitch stays within 90 degrees of level: looking 30 up reads as 330.
    const float level = Length(Flat(forward));
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 about) {
    const Vec3 direction = Normalized(about);
    return direction == Vec3(0) ? NoRotation : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(Cross(up, z));
    // Looking straight along `up` leaves the cross product empty, so any sideways axis serves.
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 about = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite vectors also have no cross product, yet need a half turn, so a perpendicular stands
    // in.
    return AngleAxis(Angle(from, to), about == Vec3(0) ? AnyPerpendicular(Normalized(from)) : about);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; the absolute w picks the smaller angle, at
    // most 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float factor) { return glm::normalize(glm::slerp(from, to, Clamp01(factor))); }

Quat Lerp(Quat from, Quat to, float factor) {
    factor = Clamp01(factor);
    // The sign flips `to` when the two lie in opposite halves, so the blend takes the short way.
    return glm::normalize(from * (1 - factor) + to * (factor * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float mostDegrees) {
    const float gap = Angle(from, to);
    // A gap of 90 with 12 allowed goes 12/90 of the way. Equal rotations return early, before the
    // division by a zero gap.
    return gap <= mostDegrees ? to : Slerp(from, to, mostDegrees / gap);
}

bool IsFinite(Quat rotation) { return IsFinite(Vec4(rotation.x, rotation.y, rotation.z, rotation.w)); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling each turned axis means that scale acts first, then rotation, then position.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(position, 1)};
}

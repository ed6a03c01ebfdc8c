/*
 * Builds emitters and draws random births from them, each a position and a direction. `Along` and
 * `At` return changed copies, so they can be chained in either order.
 */
#include "platform/render/effects/emitter.h"

Emitter Emitter::Box(Vec3 size) {
    Emitter emitter;
    emitter.box = size;
    return emitter;
}

Emitter Emitter::Along(Vec3 direction) const {
    Emitter turned = *this;
    turned.pose.rotation = FromToRotation(axis::Up, direction);
    return turned;
}

Emitter Emitter::At(Vec3 point) const {
    Emitter moved = *this;
    moved.pose.position = point;
    return moved;
}

Emitter::Birth Emitter::Draw(RandomSource& random) const {
    const float bearing = random.Range(0.f, 2 * Pi);
    const Vec3 outwards{std::cos(bearing), 0, std::sin(bearing)};
    // Drawing the cosine, not the angle, spreads them evenly instead of bunching them at the axis.
    const float rise = random.Range(std::cos(Radians(degrees.high)), std::cos(Radians(degrees.low)));
    const Vec3 direction = axis::Up * rise + outwards * std::sqrt(std::max(0.f, 1 - rise * rise));

    // The root spreads births evenly over a disc: with radii 0 to 2, a value of 0.25 gives 1, and
    // the circle of radius 1 holds a quarter of the area.
    const float distance = Lerp(radius.low, radius.high, std::sqrt(random.Value()));
    const Vec3 inBox = box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    return {pose.position + inBox + pose.rotation * ((ball ? direction : outwards) * distance),
            pose.rotation * direction};
}

// Where a recipe's particles are born and which way they set off, in the space of their system's object.
//
//     Emitter::Cone(10).Along(axis::Forward).At({0, 1, 0})
#pragma once

#include "platform/math/random.h"
#include "platform/math/rotation.h"

// A number drawn anew for each particle: `{1, 2}`, or just `1`.
struct Between {
    constexpr Between(float value = 0) : low(value), high(value) {}
    constexpr Between(float low, float high) : low(low), high(high) {}

    float Draw(RandomSource& random) const { return random.Range(low, high); }

    float low;
    float high;
};

// Each aims upwards until it is turned with `Along`. A plain one is a point.
class Emitter {
public:
    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    // Outwards from within a ball, or from its upper half.
    static Emitter Sphere(float radius = 0) { return {{0, 180}, {0, radius}, true}; }
    static Emitter Dome(float radius = 0) { return {{0, 90}, {0, radius}, true}; }
    // From within a disc, up to `degrees` off the axis.
    static Emitter Cone(float degrees, float radius = 0) { return {{0, degrees}, {0, radius}, false}; }
    // From a circle, `degrees` off the axis: 0 is along it and 90 straight outwards.
    static Emitter Ring(float radius, Between degrees = 90) { return {degrees, radius, false}; }
    // Along the axis from anywhere in a box, which `Along` does not turn: rain.
    static Emitter Box(Vec3 size);

    Emitter() = default;
    Emitter Along(Vec3 direction) const;
    Emitter At(Vec3 point) const;

    Birth Draw(RandomSource& random) const;

private:
    Emitter(Between degrees, Between radius, bool ball) : degrees(degrees), radius(radius), ball(ball) {}

    Between degrees;
    Between radius;
    bool ball = false;
    Vec3 box;
    Pose pose{{}, NoRotation};
};

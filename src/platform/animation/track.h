// One value of a clip, from key to key. Content gives the keys to a `Clip`, which makes the tracks.
#pragma once

#include <vector>

#include "platform/math/vector.h"

// How a track gets from one key to the next.
enum class Interpolation {
    Smooth,  // flows through the keys without overshooting one; a clip that plays once starts and ends gently
    Eased,   // comes to rest at every key
    Linear,
    Step,  // holds each key until the next
};

// Time is a fraction of the clip, 0..1.
template <class Value>
struct ClipKey {
    float time;
    Value value;
};

template <class Value>
using ClipKeys = std::vector<ClipKey<Value>>;

class Track {
public:
    // A track that loops returns to its first key by itself. To end elsewhere (a wheel, at 360 degrees), give
    // it keys at both 0 and 1. Keys that are out of order or outside 0..1 are an error.
    Track(const ClipKeys<Vec3>& keys, Interpolation interpolation, bool loops);

    // Unless it loops, level before the first key and after the last.
    Vec3 operator()(float time) const;

private:
    struct Knot {
        float time;
        Vec3 value;
        Vec3 slope;
    };

    void FitSlopes();
    Vec3 Between(const Knot& from, const Knot& to, float time) const;

    std::vector<Knot> knots;
    Interpolation interpolation;
    bool loops;
};

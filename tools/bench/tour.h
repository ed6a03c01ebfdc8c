// The bench's fixed tour of the city: along the streets of every district, then over the towers' roofs, at
// the speeds of a running and a flying hero.
#pragma once

#include <vector>

#include "platform/math/vector.h"

class Tour {
public:
    Tour();

    float Seconds() const { return legs.back().end; }
    // Where the hero is at that moment, and which way it faces.
    Vec3 PositionAt(float seconds) const;
    Vec3 HeadingAt(float seconds) const;

private:
    struct Leg {
        Vec3 from, to;
        float start, end;
    };
    const Leg& LegAt(float seconds) const;
    void Add(Vec3 to, float speed);

    std::vector<Leg> legs;
};

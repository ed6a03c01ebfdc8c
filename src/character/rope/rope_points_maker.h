// The loose spiral that a rope pays out along before it straightens: points in cylindrical coordinates
// around the rope's local forward axis, from the hand (z 0) to the anchor (z = the rope's length).
//
//     RopePointsMaker maker(0.6283185f, 0.225f, 30, 0.1f);
//     line.Points = maker.CreateCurve(Distance(hand, anchor));
#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Zorvik {

// One point of the spiral: `r` metres from the axis at angle `phi` (radians), `z` metres along it.
struct CPoint {
    float z = 0;
    float r = 0;
    float phi = 0;

    CPoint(float r, float phi, float z) : z(z), r(r), phi(phi) {}

    float x() const;
    float y() const;
    Vec3 ToVector3() const { return {x(), y(), z}; }
    // Closer to the axis by the share `t`: 1 lies on it.
    CPoint decreaseR(float t) const { return {r * (1 - t), phi, z}; }
    // A radius at or below zero lies on the axis.
    void SetR(float radius) { r = radius > 0 ? radius : 0; }
};

class RopePointsMaker {
public:
    float distance = 0;
    // Radians from one point to the next.
    float phiSpeed;
    // The radius at the hand is about this much; it narrows to nothing at the spiral's end.
    float maxR;
    // Metres: a longer rope ends in a straight run to the anchor.
    float maxL;
    // Metres along the axis from one point to the next.
    float dz;
    float curR = 0, curPhi = 0, curZ = 0;
    std::vector<CPoint> list;
    std::vector<Vec3> points;

    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}

    // The spiral for a rope of `length` metres, ending on the axis at the anchor.
    const std::vector<Vec3>& CreateCurve(float length);
    // The same spiral drawn in towards the axis by the share `t`.
    std::vector<Vec3> straighteningPoints(float t) const;
};

}  // namespace Zorvik

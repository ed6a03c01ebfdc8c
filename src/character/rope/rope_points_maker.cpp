/*
 * Builds the curve in cylindrical form and keeps it in the list, so that straighteningPoints can
 * shrink the radii from the same start on each call. CreateCurve therefore has to run first.
 */
#include "character/rope/rope_points_maker.h"

#include <cmath>

namespace Zorvik {

float CPoint::x() const { return r * std::cos(phi); }
float CPoint::y() const { return r * std::sin(phi); }

const std::vector<Vec3>& RopePointsMaker::CreateCurve(float length) {
    distance = length;
    // Metres of radius per metre left to run: about 0.0075 with 0.225 and 30, so a 10 m rope
    // starts with a radius near 0.075 m.
    const float narrowing = std::tan(maxR / maxL);
    const float spiralLength = std::min(length, maxL);
    const int steps = static_cast<int>(spiralLength / dz);

    list.clear();
    curR = curPhi = curZ = 0;
    list.emplace_back(0.f, 0.f, 0.f);
    for (int i = 0; i < steps; ++i) {
        curPhi += phiSpeed;
        curZ += dz;
        curR = curR < 0 ? 0 : narrowing * (spiralLength - curZ);
        list.emplace_back(curR, curPhi, curZ);
    }
    list.emplace_back(0.f, 0.f, length);

    points.clear();
    for (const CPoint& point : list) points.push_back(point.ToVector3());
    return points;
}

std::vector<Vec3> RopePointsMaker::straighteningPoints(float t) const {
    std::vector<Vec3> shrunk;
    shrunk.reserve(list.size());
    for (const CPoint& point : list) shrunk.push_back(point.decreaseR(t).ToVector3());
    return shrunk;
}

}  // namespace Zorvik

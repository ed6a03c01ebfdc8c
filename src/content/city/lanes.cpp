#include "content/city/lanes.h"

#include <cmath>

#include "platform/math/rotation.h"
#include "world/waypoints/way_point.h"

namespace city {
namespace {

// Round each corner of the lane: small enough that the bend stays off the kerb's corner.
constexpr float BendRadius = 4;
constexpr int PointsInBend = 3;
// Along the straight: a car needs a few targets to stay in its lane after a bend.
constexpr float LaneSpacing = 10;
constexpr float PavementSpacing = 8;
// Cars keep within a third of a lane of its middle; walkers a metre of the pavement's, clear of the lamps,
// trees and benches. Round the bends, less, to keep off the kerb.
constexpr float LaneSpread = 2;
constexpr float BendSpread = 1;
constexpr float PavementSpread = 2;

// Clockwise from above: heading east along the north side, then south, west and north.
constexpr Vec3 Heading[4] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};

float YawOf(Vec3 way) { return Degrees(std::atan2(way.x, way.z)); }

// Points from `from` to just short of `to`, at most `spacing` apart.
void AddStraight(std::vector<LanePoint>& loop, Vec3 from, Vec3 to, float spacing, float width) {
    const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / spacing)));
    const float yaw = YawOf(to - from);
    for (int i = 0; i < steps; ++i)
        loop.push_back({from + (to - from) * (float(i) / float(steps)), yaw, width});
}

}  // namespace

std::vector<LanePoint> CarLoop(const BlockSpot& block) {
    const Vec3 middle = block.Centre();
    constexpr float Straight = LaneLine - BendRadius;
    std::vector<LanePoint> loop;
    for (int side = 0; side < 4; ++side) {
        const Vec3 way = Heading[side];
        const Vec3 out = Heading[(side + 3) % 4];  // the kerb side's outward normal
        AddStraight(loop, middle + out * LaneLine - way * Straight, middle + out * LaneLine + way * Straight,
                    LaneSpacing, LaneSpread);
        // The bend turns from this side's heading to the next: round a centre inside the corner.
        const Vec3 pivot = middle + (out + way) * Straight;
        for (int i = 0; i <= PointsInBend; ++i) {
            const float angle = Radians(90.f * float(i) / float(PointsInBend + 1));
            const Vec3 radial = out * std::cos(angle) + way * std::sin(angle);
            const Vec3 along = way * std::cos(angle) - out * std::sin(angle);
            loop.push_back({pivot + radial * BendRadius, YawOf(along), i == 0 ? LaneSpread : BendSpread});
        }
    }
    return loop;
}

std::vector<LanePoint> PavementLoop(const BlockSpot& block) {
    const Vec3 middle = block.Centre() + Vec3(0, KerbHeight, 0);
    std::vector<LanePoint> loop;
    for (int side = 0; side < 4; ++side) {
        const Vec3 way = Heading[side];
        const Vec3 out = Heading[(side + 3) % 4];
        AddStraight(loop, middle + (out - way) * PavementLine, middle + (out + way) * PavementLine,
                    PavementSpacing, PavementSpread);
    }
    return loop;
}

std::vector<Ref<WayPoint>> LayLoop(Object& parent, const std::vector<LanePoint>& loop,
                                   const std::string& name) {
    std::vector<Ref<WayPoint>> points;
    points.reserve(loop.size());
    for (size_t i = 0; i < loop.size(); ++i) {
        Object& point = parent.AddChild(name + " " + std::to_string(i));
        point.SetPosition(loop[i].position).SetWorldEuler({0, loop[i].yaw, 0});
        WayPoint& wayPoint = point.Add<WayPoint>();
        wayPoint.Width = loop[i].width;
        points.emplace_back(wayPoint);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const size_t next = (i + 1) % points.size();
        points[i]->NextWayPoint = points[next];
        points[next]->PreviousWayPoint = points[i];
    }
    return points;
}

}  // namespace city

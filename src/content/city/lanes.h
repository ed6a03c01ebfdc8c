// The way-point loops that traffic and passers-by follow, from the city's plan. Traffic keeps to the right:
// each block has a loop clockwise seen from above in the lane along its own kerb, turning right round its
// corners, so the loops of two neighbouring blocks use the two sides of their road and never meet. A second
// loop runs along each block's pavement, for walkers going either way.
//
//     for (const Ref<WayPoint>& point : city::LayLoop(zone, city::CarLoop(block), "Lane")) ...
#pragma once

#include <string>
#include <vector>

#include "content/city/city_plan.h"
#include "platform/scene/object.h"

class WayPoint;

namespace city {

// From a block's middle to the middle of the lane along its kerb, and to the middle of its pavement.
inline constexpr float KerbedHalf = (BlockPitch - RoadWidth) / 2;
inline constexpr float LaneLine = KerbedHalf + LaneWidth / 2;
inline constexpr float PavementLine = KerbedHalf - PavementWidth / 2;

struct LanePoint {
    Vec3 position;
    // The way along the loop, from north; a way-point's right is then across its lane.
    float yaw = 0;
    // Cars and walkers spread over half of it.
    float width = 1;
};

// North side heading east first, then east, south and west, each with its bend.
std::vector<LanePoint> CarLoop(const BlockSpot& block);
std::vector<LanePoint> PavementLoop(const BlockSpot& block);

// Children of `parent` named `name` and a number, each a `WayPoint` linked to the next and back, closed.
std::vector<Ref<WayPoint>> LayLoop(Object& parent, const std::vector<LanePoint>& loop,
                                   const std::string& name);

}  // namespace city

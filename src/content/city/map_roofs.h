// What the map draws of each thing on a block, seen from straight above: its outline on the plan, how tall it
// stands and the colour of its top, read from its own model. For the map's painter.
//
//     for (const Roof& roof : RoofsOf(block)) painter.Polygon(roof.corners, roof.colour);
#pragma once

#include <vector>

#include "content/city/city_plan.h"
#include "platform/math/color.h"

namespace city {

struct Roof {
    // On the plan, in metres: x east and y north, round the footprint.
    std::vector<Vec2> corners;
    Vec2 middle;
    Vec2 size;
    // Which way it faces, on the plan.
    Vec2 front{0, 1};
    float height = 0;
    Color colour;
    // A tree's crown or a fountain: drawn as a disc `size.x` across.
    bool round = false;
    // A crane: its legs and the boom reaching out over the water.
    bool boom = false;
};

// The buildings, containers, trees and big props of one block, and the ships moored off it.
std::vector<Roof> RoofsOf(const BlockSpot& block);

// The outline that `corners` sweep when moved by `offset`, as a shadow does.
std::vector<Vec2> Swept(const std::vector<Vec2>& corners, Vec2 offset);
// The footprint brought in by `by` on every side.
std::vector<Vec2> Inset(const Roof& roof, float by);

}  // namespace city

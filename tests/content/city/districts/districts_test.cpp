/*
 * Lays single blocks with the districts' own functions and checks the placements they return as
 * plain data, without building a scene. Most tests walk the same list of example blocks, and pass
 * each placement through one transform to get its solid box or the true reach of its mesh. On
 * these boxes rest the rules for standing room, overlap, roof fittings and the gap between ships
 * and sea wall. Two further tests compare meshes by pointer, which relies on a model's mesh being
 * shared between calls.
 */
#include "content/city/districts/districts.h"

#include <set>

#include "content/city/districts/town.h"
#include "content/models/park/park_props.h"
#include "district_blocks.h"
#include "support/logged_test.h"

namespace {

using city::District;
using city::Placement;

using DistrictBlocks = LoggedTest;

// Park in the east, harbour along the south-west shore: the shapes the plan gives them, and a few more.
std::vector<city::BlockSpot> Examples() {
    std::vector<city::BlockSpot> blocks;
    for (int column = 5; column < city::Blocks; ++column) {
        for (int row = 2; row < 6; ++row) blocks.push_back(SpotAt(column, row, District::Park));
    }
    // The corner block 0,0 comes from this loop, so the next one starts at row 1. A block listed
    // twice would be compared with itself in the test that neighbours differ.
    for (int column = 0; column < city::Blocks; ++column)
        blocks.push_back(SpotAt(column, 0, District::Harbour));
    for (int row = 1; row < 4; ++row) blocks.push_back(SpotAt(0, row, District::Harbour));
    // These two harbour blocks touch no shore, so they must have no ships.
    blocks.push_back(SpotAt(1, 1, District::Harbour));
    blocks.push_back(SpotAt(2, 1, District::Harbour));
    return blocks;
}

// Every district but the park falls to the harbour, so towers must be laid by calling LayTowers
// directly.
std::vector<Placement> Lay(const city::BlockSpot& block) {
    return block.district == District::Park ? LayPark(block) : LayHarbour(block);
}

Mat4 PlaceOf(const Placement& thing) { return Compose(thing.foot, Euler(0, thing.yaw, 0)); }

// On the ground, turned as it stands.
Bounds SolidOf(const Placement& thing) {
    // The box is centred on the foot and rises from it: a solid of 4 by 10 by 6 with its foot at
    // 10, 0, 20 and no yaw fills x 8 to 12, y 0 to 10 and z 17 to 23.
    const Bounds box{{-thing.solid.x / 2, 0, -thing.solid.z / 2},
                     {thing.solid.x / 2, thing.solid.y, thing.solid.z / 2}};
    return box.Transformed(PlaceOf(thing));
}

// Compares the ground plan alone; height is left to the caller. The slack widens the outer box on
// every side.
bool Within(const Bounds& inner, const Bounds& outer, float slack = .01f) {
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.z >= outer.min.z - slack && inner.max.z <= outer.max.z + slack;
}

std::string Describe(const city::BlockSpot& block) {
    return (block.district == District::Park ? "park " : "harbour ") + std::to_string(block.column) + "," +
           std::to_string(block.row);
}

TEST_F(DistrictBlocks, EverythingStandsOnItsBlockAndNothingSolidOverlaps) {
    for (const city::BlockSpot& block : Examples()) {
        SCOPED_TRACE(Describe(block));
        const std::vector<Placement> things = Lay(block);
        ASSERT_GT(things.size(), 10u);
        std::vector<Bounds> solids;
        for (const Placement& thing : things) {
            ASSERT_TRUE(thing.model.mesh);
            EXPECT_GE(thing.foot.y, block.area.min.y);
            // Whatever reaches the ground does so inside the block; a crane's boom may reach over the road.
            Bounds footprint;
            for (const Vertex& vertex : thing.model.mesh->vertices) {
                // Height is taken in the model's own space, before placing, so it counts from the
                // thing's foot.
                if (vertex.position.y < 1) footprint.Include(TransformPoint(PlaceOf(thing), vertex.position));
            }
            EXPECT_TRUE(Within(footprint, block.area, .3f))
                << testing::PrintToString(footprint.min) << testing::PrintToString(footprint.max);
            // A solid without height marks a thing that one can pass through, so it may overlap
            // others.
            if (thing.solid.y <= 0) continue;
            const Bounds solid = SolidOf(thing);
            EXPECT_TRUE(Within(solid, block.area));
            for (const Bounds& other : solids) {
                // A negative value is a gap. Spans of 0 to 4 and 3.97 to 8 overlap by .03, which
                // passes whatever the other axis says. Height is not looked at, so solids may not
                // be stacked either.
                const Vec3 overlap = glm::min(solid.max, other.max) - glm::max(solid.min, other.min);
                EXPECT_TRUE(overlap.x <= .05f || overlap.z <= .05f)
                    << "at " << testing::PrintToString(solid.Center());
            }
            solids.push_back(solid);
        }
    }
}

TEST_F(DistrictBlocks, TallThingsCanBeClimbedAndSmallOnesAreProps) {
    for (const city::BlockSpot& block : Examples()) {
        SCOPED_TRACE(Describe(block));
        int tall = 0;
        for (const Placement& thing : Lay(block)) {
            EXPECT_EQ(thing.climbable, thing.layer == layers::Buildings);
            EXPECT_TRUE(thing.layer == layers::Buildings || thing.layer == layers::Props);
            // Between these, a truck or a single container may go either way.
            if (thing.solid.y > 5 || (thing.solid.y > 0 && thing.solid.y < 1.5f)) {
                // Heights from 1.5 to 5 and things without a solid never get here: 6 must be
                // climbable, 1 must not.
                EXPECT_EQ(thing.climbable, thing.solid.y > 5) << testing::PrintToString(thing.solid);
            }
            tall += thing.climbable;
        }
        if (block.district == District::Harbour) {
            EXPECT_GE(tall, 6);
        }
    }
}

// What a tower's model draws on its roof is solid to the robot and the camera: its stair head, water tank
// and air conditioner stand on the deck, within the roof, as bare boxes on the buildings' layer.
TEST_F(DistrictBlocks, ATowersRoofHutTankAndCoolerAreSolid) {
    for (int column : {2, 4}) {
        const city::BlockSpot block = SpotAt(column, 3, District::Towers);
        SCOPED_TRACE(column);
        const std::vector<Placement> things = city::LayTowers(block);
        for (const Placement& tower : things) {
            // Being climbable is what tells a tower from the other placements.
            if (!tower.climbable) continue;
            const Bounds roof = SolidOf(tower);
            int fittings = 0;
            for (const Placement& thing : things) {
                if (thing.model.mesh || thing.solid.y <= 0) continue;
                const Bounds solid = SolidOf(thing);
                // A fitting belongs to this tower if it lies within its plan and its foot is at
                // roof height. For a tower of 60 with its foot at 0, that is 59.99 to 60.01; boxes
                // on other towers fail the first condition.
                if (!Within(solid, roof) || std::abs(thing.foot.y - roof.max.y) > .01f) continue;
                EXPECT_EQ(thing.layer, layers::Buildings);
                EXPECT_FALSE(thing.climbable);
                ++fittings;
            }
            EXPECT_EQ(fittings, 3) << "on the tower at " << testing::PrintToString(tower.foot);
        }
    }
}

TEST_F(DistrictBlocks, ShipsAreMooredInTheSeaOffTheQuaysAlone) {
    constexpr float SeaLevel = -1.5f;
    int ships = 0;
    for (const city::BlockSpot& block : Examples()) {
        if (block.district != District::Harbour) continue;
        SCOPED_TRACE(Describe(block));
        for (const Placement& ship : LayMoorings(block, SeaLevel)) {
            ++ships;
            EXPECT_TRUE(block.row == 0 || block.column == 0);
            // Exact equality holds only while the layout passes the given level on untouched.
            EXPECT_EQ(ship.foot.y, SeaLevel);
            EXPECT_EQ(ship.solid, Vec3(0));
            // Taken from the placed vertices, because a ship's solid is zero and tells nothing of
            // its size.
            Bounds hull;
            for (const Vertex& vertex : ship.model.mesh->vertices) {
                hull.Include(TransformPoint(PlaceOf(ship), vertex.position));
            }
            // Off the sea wall, alongside it.
            const float offWall =
                block.row == 0 ? -city::ShoreLine - hull.max.z : -city::ShoreLine - hull.max.x;
            // The gap runs from the wall to the hull's nearest side: with a shoreline at 400 and a
            // hull reaching z -401.5 it is 1.5. Ships of the corner block are measured from the
            // south wall, since row 0 is asked first.
            EXPECT_GT(offWall, 0);
            EXPECT_LT(offWall, 3);
        }
    }
    EXPECT_GE(ships, 3);
}

TEST_F(DistrictBlocks, OneParkBlockHoldsTheRing) {
    int rings = 0;
    // Every spot of the plan is laid as a park, whatever it is in the city, so the ring must
    // depend on column and row alone.
    for (int column = 0; column < city::Blocks; ++column) {
        for (int row = 0; row < city::Blocks; ++row) {
            for (const Placement& thing : LayPark(SpotAt(column, row, District::Park))) {
                if (thing.model.mesh == models::BoxingRing().mesh) {
                    ++rings;
                    EXPECT_EQ(std::pair(column, row), std::pair(districts::RingColumn, districts::RingRow));
                }
            }
        }
    }
    EXPECT_EQ(rings, 1);
}

// Each block is batched on its own, so it pays for every model that it uses.
TEST_F(DistrictBlocks, EachBlockKeepsToItsBudgetAndNeighboursDiffer) {
    std::vector<std::vector<std::pair<const Mesh*, Vec3>>> layouts;
    const std::vector<city::BlockSpot> blocks = Examples();
    for (const city::BlockSpot& block : blocks) {
        SCOPED_TRACE(Describe(block));
        int triangles = 0;
        std::set<const Mesh*> models;
        std::vector<std::pair<const Mesh*, Vec3>> layout;
        for (const Placement& thing : Lay(block)) {
            // Triangles count for every copy placed, while a model used many times enters the set
            // once.
            triangles += thing.model.mesh->TriangleCount();
            models.insert(thing.model.mesh.get());
            // Feet are taken from the block's middle and rounded to whole units, so the same
            // arrangement in two blocks compares equal and a tiny shift does not pass for variety.
            // Yaw is left out.
            layout.emplace_back(thing.model.mesh.get(), glm::round(thing.foot - block.Centre()));
        }
        EXPECT_LE(triangles, 6000);
        EXPECT_LE(models.size(), 16u);
        EXPECT_EQ(std::ranges::count(layouts, layout), 0);
        layouts.push_back(std::move(layout));
    }
}

}  // namespace

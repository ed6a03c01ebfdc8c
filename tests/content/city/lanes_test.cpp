// The lanes as traffic and walkers meet them: on their own side of the road, clear of everything that stands,
// clockwise and closed.
#include "content/city/lanes.h"

#include "content/city/city.h"
#include "core/layers.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "support/platform_test.h"
#include "world/waypoints/way_point.h"

namespace {

using city::LanePoint;

// How far a point, or the edge of its spread, lies from the block's middle along the nearer road: square
// rings round the block.
float RingDistance(const city::BlockSpot& block, Vec3 point) {
    // An offset of 30 east and 45 north gives 45, so all points on one square round the block
    // share a distance, corners included.
    const Vec3 offset = point - block.Centre();
    return std::max(std::abs(offset.x), std::abs(offset.z));
}

std::vector<Vec3> Spread(const LanePoint& point) {
    // A quarter of the width to either side: a width of 4 is probed at -1, 0 and 1 across the
    // heading.
    const Vec3 right = Euler(0, point.yaw, 0) * axis::Right * (point.width / 4);
    return {point.position - right, point.position, point.position + right};
}

// Positive for a loop that turns left, seen from above with north up.
float TurnedArea(const std::vector<LanePoint>& loop) {
    // The shoelace sum over x and z, with the last point joined to the first. Going north, east,
    // south and west round a unit square gives -1, so clockwise is negative.
    float area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec3 a = loop[i].position, b = loop[(i + 1) % loop.size()].position;
        area += a.x * b.z - b.x * a.z;
    }
    return area / 2;
}

TEST(Lanes, CarsKeepToTheirOwnHalfOfTheRoadAndWalkersToThePavement) {
    // The kerb of the block, and the middle of the road beyond it that the other side's loop keeps to.
    constexpr float Kerb = city::KerbedHalf, RoadMiddle = city::BlockPitch / 2;
    // The inner edge of the pavement, where the block's own area begins.
    constexpr float Yard = city::KerbedHalf - city::PavementWidth;
    for (const city::BlockSpot& block : city::AllBlocks()) {
        for (const LanePoint& point : city::CarLoop(block)) {
            EXPECT_EQ(point.position.y, 0) << "on the road";
            for (Vec3 target : Spread(point)) {
                EXPECT_GT(RingDistance(block, target), Kerb + .1f) << block.column << ", " << block.row;
                // The block across the road keeps the same limit from its own middle, so the two
                // directions stay more than 2 apart.
                EXPECT_LT(RingDistance(block, target), RoadMiddle - 1) << block.column << ", " << block.row;
            }
        }
        for (const LanePoint& point : city::PavementLoop(block)) {
            EXPECT_FLOAT_EQ(point.position.y, city::KerbHeight) << "on the pavement";
            for (Vec3 target : Spread(point)) {
                EXPECT_GT(RingDistance(block, target), Yard + .5f);
                EXPECT_LT(RingDistance(block, target), Kerb - .5f);
            }
        }
    }
}

TEST(Lanes, EveryLoopRunsClockwiseAndHeadsWhereItGoes) {
    for (const city::BlockSpot& block : {city::Block(0, 0), city::Block(3, 4), city::Block(7, 7)}) {
        for (const std::vector<LanePoint>& loop : {city::CarLoop(block), city::PavementLoop(block)}) {
            EXPECT_LT(TurnedArea(loop), 0) << "turns right";
            for (size_t i = 0; i < loop.size(); ++i) {
                // The index wraps, so the step that closes the loop is held to the same length and
                // heading.
                const Vec3 to = loop[(i + 1) % loop.size()].position - loop[i].position;
                EXPECT_LE(Length(to), 10.01f);
                // At a square corner a point may face halfway between the two sides, 45 degrees
                // off the next step; one degree is left for rounding.
                EXPECT_LT(Angle(Euler(0, loop[i].yaw, 0) * axis::Forward, to), 46) << i;
            }
        }
    }
}

// Needs no city: the way points are laid on an otherwise empty stage.
class LaidLanes : public PlatformTest {};

TEST_F(LaidLanes, AWayPointLoopClosesBothWays) {
    Object& holder = AddObject("Lanes");
    const std::vector<Ref<WayPoint>> loop = city::LayLoop(holder, city::CarLoop(city::Block(2, 5)), "Lane");
    // Must stop the test here if the loop is empty, since front() is called next.
    ASSERT_GT(loop.size(), 20u);
    Ref<WayPoint> walker = loop.front();
    // Takes as many steps as there are points. Coming back to the first on the last step, and not
    // before, together with matching back links, proves a single ring without side loops.
    for (size_t i = 0; i < loop.size(); ++i) {
        ASSERT_TRUE(walker->NextWayPoint);
        EXPECT_EQ(walker->NextWayPoint->PreviousWayPoint, walker);
        walker = walker->NextWayPoint;
        if (i + 1 < loop.size()) {
            EXPECT_NE(walker, loop.front()) << "no short cut at " << i;
        }
    }
    EXPECT_EQ(walker, loop.front());
    EXPECT_THAT(loop.front()->Self().Right(), IsNear(Vec3(0, 0, -1), 1e-4f))
        << "heading east, across the lane";
}

// Builds the whole city and steps once, so that its solids are there to be searched.
class LanesInTheCity : public PlatformTest {
protected:
    LanesInTheCity() {
        AddObject("City", city::BuildCity);
        Step();
    }
};

TEST_F(LanesInTheCity, NoLanePointIsInsideABuildingOrAPavementProp) {
    // Only buildings and props count as obstacles, which keeps the ground and triggers from
    // answering.
    const QueryFilter solids{.mask = LayerMask{layers::Buildings, layers::Props}, .triggers = false};
    constexpr float Body = .3f;
    const Vec3 lamp = city::Block(3, 3).Centre() + Vec3(0, 1, city::KerbedHalf - .8f);
    // A search that finds nothing would let every check below pass, so it must first find
    // something known to stand there.
    ASSERT_TRUE(Physics::CheckSphere(lamp, Body, solids)) << "the search sees the lamp by the kerb";
    for (const city::BlockSpot& block : city::AllBlocks()) {
        for (const std::vector<LanePoint>& loop : {city::CarLoop(block), city::PavementLoop(block)}) {
            for (const LanePoint& point : loop) {
                for (Vec3 target : Spread(point)) {
                    // The sphere is centred 1 above the lane with a radius of .3, so it meets what
                    // stands between .7 and 1.3 up and passes over kerbs.
                    EXPECT_FALSE(Physics::CheckSphere(target + Vec3(0, 1, 0), Body, solids))
                        << block.column << ", " << block.row << " at " << target.x << ", " << target.z;
                }
            }
        }
    }
}

}  // namespace

/*
 * Queries the navigation mesh directly, without agents: nearest points, random points, paths and
 * rays. Tests shape the yard with boxes and meshes of various areas, then compare the answers with
 * distances worked out from that geometry. Changes to the mesh are made between queries, and the
 * next query has to reflect them. Expected points beside obstacles lie about 1 m out, because the
 * mesh keeps a margin from walls.
 */
#include "platform/navigation/navigation.h"

#include "platform/math/random.h"
#include "platform/render/mesh.h"
#include "yard.h"

namespace {

using testing::Optional;
using testing::SizeIs;

class WayFinding : public Yard {};

TEST_F(WayFinding, NoSolidIsHollowAndNoObstacleIsGround) {
    Block(Tower);
    // Reaches from below the ground to above it, so the yard's surface inside it must not count as
    // a place to stand.
    Block({{20, -30, 20}, {40, 5, 40}});
    Block({{-40, 0, 20}, {-20, 0, 40}});
    mesh->AddBox({{20, 0, -40}, {40, 8, -20}}, nav_areas::Walkable, Euler(0, 30, 0));
    // A slab laid through the tower afterwards must not open it up.
    mesh->AddBox({{-15, 0, -15}, {15, 0.15f, 15}});

    for (Vec3 point :
         {Vec3(0), Vec3(0, 90, 0), Vec3(30, 0, 30), Vec3(30, 5, 30), Vec3(-30, 0, 30), Vec3(30, 0, -30)}) {
        // With a reach of 4 m nothing may be found from inside a solid, or from the top of an
        // obstacle. The centres are 10 m from the nearest face.
        EXPECT_EQ(Navigation::Sample(point, 4), std::nullopt) << testing::PrintToString(point);
    }
    // A walkable box differs from an obstacle in that its top, at height 8, is ground.
    EXPECT_THAT(Navigation::Sample({30, 9, -30}, 4), Optional(IsNear(Vec3(30, 8, -30))));
    EXPECT_THAT(Navigation::Sample({8, 0, 0}, 4), Optional(IsNear(Vec3(11, 0.15f, 0), 0.6f)));
}

TEST_F(WayFinding, SamplesKeepToTheirAreasAndTheirReach) {
    mesh->AddBox({{-60, 0, -5}, {60, 0, 5}}, Road);
    EXPECT_THAT(Navigation::Sample({0, 0, 1}, 0.01f), Optional(IsNear(Vec3(0, 0, 1))));
    // The road ends at z 5, 4 m from the point, so a reach of 6 finds the ground beyond it and the
    // reach of 3 below does not.
    EXPECT_THAT(Navigation::Sample({0, 0, 1}, 6, nav_areas::Walkable), Optional(IsNear(Vec3(0, 0, 5), 0.6f)));
    EXPECT_EQ(Navigation::Sample({0, 0, 1}, 3, nav_areas::Walkable), std::nullopt);
    EXPECT_THAT(Navigation::Sample({0, 500, 900}, Infinity, Road), Optional(IsNear(Vec3(0, 0, 5), 0.6f)));

    Bounds spread;
    for (int i = 0; i < 50; ++i) spread.Include(Navigation::RandomPoint({}, 20, Road).value());
    // Points lie within 20 m of the centre on a road 10 m wide, so the spread can reach at most 40
    // by 10. Fifty draws should come near that.
    EXPECT_THAT(spread.Size(), IsNear(Vec3(36, 0, 10), 5));
}

TEST_F(WayFinding, PathsAreStraightInTheOpenAndBendRoundWalls) {
    Block(Tower);
    RandomSource chance(1);
    for (int i = 0; i < 30; ++i) {
        const NavPath open =
            Navigation::FindPath({-55, 0, chance.Range(13.f, 55.f)}, {55, 0, chance.Range(13.f, 55.f)});
        EXPECT_THAT(open.corners, SizeIs(2));
    }

    // The start hangs 40 m in the air and must be brought down to the ground below it.
    const NavPath round = Navigation::FindPath({-30, 40, 0}, {30, 0, 0});
    EXPECT_EQ(round.status, NavPath::Status::Complete);
    EXPECT_THAT(round.corners.front(), IsNear(Vec3(-30, 0, 0)));
    EXPECT_NEAR(round.Length(), 66, 1);

    EXPECT_THAT(Navigation::Raycast({-30, 0, 0}, {30, 0, 0}), Optional(IsNear(Vec3(-11, 0, 0), 0.6f)));
    EXPECT_EQ(Navigation::Raycast({-30, 0, 20}, {30, 0, 20}), std::nullopt);
}

TEST_F(WayFinding, ADearAreaIsAvoidedAndAMaskedOneCutsThePathShort) {
    const Vec3 from(0, 0, -20);
    const Vec3 to(0, 0, 20);
    mesh->AddBox({{-60, 0, -10}, {15, 0, 10}}, Road);
    EXPECT_NEAR(Navigation::FindPath(from, to).Length(), 40, 0.1f);
    mesh->SetCost(Road, 10);
    // Crossing would cost 20 m of road at 10 times the price. Going round its end at x 15 takes
    // about 18 + 20 + 18 = 56 m.
    EXPECT_NEAR(Navigation::FindPath(from, to).Length(), 56, 2);

    // Closes the gap at the road's end, so with the road masked out no way across remains.
    mesh->AddBox({{15, 0, -10}, {60, 0, 10}}, Road);
    const NavPath cut = Navigation::FindPath(from, to, nav_areas::All.Without(Road));
    EXPECT_EQ(cut.status, NavPath::Status::Partial);
    // The partial path stops at the near edge of the road, the closest it can get.
    EXPECT_THAT(cut.corners.back(), IsNear(Vec3(0, 0, -10), 0.6f));
}

TEST_F(WayFinding, ARampLeadsToADeckWithGroundStillUnderIt) {
    mesh->AddBox({{0, 4.5f, -5}, {20, 5, 5}});
    const Mesh ramp{{{{-20, 0, -5}}, {{-20, 0, 5}}, {{0, 5, 5}}, {{0, 5, -5}}}, {0, 1, 2, 0, 2, 3}};
    // Mirroring in z leaves this ramp's shape as it was but reverses the winding of its triangles.
    // Its upper side must still count as ground.
    mesh->AddMesh(ramp, Compose({}, NoRotation, {1, 1, -1}));

    EXPECT_THAT(Navigation::Sample({-10, 3, 0}, 1), Optional(IsNear(Vec3(-10, 2.5f, 0))));
    const NavPath up = Navigation::FindPath({10, 1, 0}, {10, 6, 0});
    EXPECT_EQ(up.status, NavPath::Status::Complete);
    EXPECT_THAT(up.corners.front(), IsNear(Vec3(10, 0, 0)));
    EXPECT_THAT(up.corners.back(), IsNear(Vec3(10, 5, 0)));
    // The goal is only 5 m overhead, but the way leads about 30 m out to the foot of the ramp and
    // as far back.
    EXPECT_GT(up.Length(), 50);
}

TEST_F(WayFinding, NothingIsFoundOnceTheMeshIsGoneOrWhileItIsEmpty) {
    Destroy(mesh->Self());
    Step();
    EXPECT_EQ(Navigation::Sample({}, 5), std::nullopt);
    AddObject("Empty").Add<NavMesh>();
    // A mesh with nothing in it gives no path at all, rather than a partial one.
    EXPECT_EQ(Navigation::FindPath({}, {5, 0, 0}).status, NavPath::Status::None);
    AddObject("Second").Add<NavMesh>();
    ExpectOneError("already");
}

}  // namespace

// The city as a player meets it: districts where the map says, walls that the rope can cling to and roofs to
// stand on, no way off the island, streets that a walker can follow from corner to corner, and a map that
// agrees with the ground.
#include "content/city/city.h"

#include "content/city/city_plan.h"
#include "content/city/districts/town.h"
#include "core/tags.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

using city::District;

TEST(CityPlan, DistrictsLieWhereTheMapSays) {
    EXPECT_EQ(city::DistrictOf(3, 3), District::Towers);
    EXPECT_EQ(city::DistrictOf(4, 4), District::Towers);
    EXPECT_EQ(city::DistrictOf(6, 4), District::Park);  // the boxing ring's block
    EXPECT_EQ(city::DistrictOf(0, 0), District::Harbour);
    EXPECT_EQ(city::DistrictOf(7, 7), District::Houses);
    std::map<District, int> count;
    for (const city::BlockSpot& block : city::AllBlocks()) {
        // The map starts a district it has not met at zero, so one that is missing from the plan
        // fails the counts below instead of going unseen.
        ++count[block.district];
        EXPECT_EQ(block.district, city::DistrictOf(block.column, block.row));
        // The harbour's quays need the sea beside them.
        if (block.district == District::Harbour) {
            EXPECT_TRUE(block.row == 0 || block.column == 0);
        }
        // Downtown is ringed by shops, not by gardens or cranes.
        if (block.district != District::Towers) continue;
        // The four blocks that share a side; those that touch only at a corner may be anything.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const District next = city::DistrictOf(block.column + dx, block.row + dy);
            EXPECT_TRUE(next == District::Towers || next == District::Shops || next == District::Park)
                << block.column + dx << ", " << block.row + dy;
        }
    }
    EXPECT_EQ(std::ssize(city::AllBlocks()), city::Blocks * city::Blocks);
    // The parks are fixed at six, while the other districts have only a least number. Together
    // these make 40 blocks, and the rest may fall to any of the others.
    EXPECT_EQ(count[District::Park], 6);
    EXPECT_GE(count[District::Towers], 6);
    EXPECT_GE(count[District::Harbour], 4);
    EXPECT_GE(count[District::Shops], 12);
    EXPECT_GE(count[District::Houses], 12);
}

TEST(CityPlan, BlocksSitBetweenTheirPavements) {
    const city::BlockSpot block = city::Block(0, 0);
    // The distance from the middle of a road to the edge of the block beside it: half the road and
    // one pavement.
    const float verge = city::RoadWidth / 2 + city::PavementWidth;
    EXPECT_FLOAT_EQ(block.area.min.x, -city::HalfSize + verge);
    EXPECT_FLOAT_EQ(block.area.max.z, -city::HalfSize + city::BlockPitch - verge);
    // There is one road line more than there are blocks in a row, so index Blocks is valid and is
    // the far edge.
    EXPECT_FLOAT_EQ(city::RoadLine(city::Blocks), city::HalfSize);
    EXPECT_LT(city::HeroStart().x - city::RoadLine(4), verge);
}

TEST(CityLayouts, BuildingsStayOnTheirBlockAndClearOfEachOther) {
    for (const city::BlockSpot& block : city::AllBlocks()) {
        // Stays empty for the park and the harbour, which have no layout function here; the check
        // at the end of the loop leaves them out for that reason.
        std::vector<city::Placement> things;
        if (block.district == District::Towers) things = city::LayTowers(block);
        if (block.district == District::Shops) things = city::LayShops(block);
        if (block.district == District::Houses) things = city::LayHouses(block);
        std::vector<Bounds> footprints;
        for (const city::Placement& thing : things) {
            if (!thing.climbable) continue;
            // The footprint is flattened, moved so that its foot is at the origin, turned by the
            // yaw and moved back; turning it where it stands would swing it around the middle of
            // the city. A solid of 10 by 20 with a yaw of 90 degrees covers 20 by 10. At slanting
            // angles the upright box is larger than the building, which makes the test stricter.
            const Bounds box =
                Bounds::Around(thing.foot, thing.solid * Vec3(1, 0, 1))
                    .Transformed(Compose({}, Euler(0, thing.yaw, 0)) * Compose(-thing.foot, NoRotation))
                    .Transformed(Compose(thing.foot, NoRotation));
            SCOPED_TRACE(testing::Message() << "block " << block.column << ", " << block.row);
            // The centimetre here and below allows for rounding, so a building may stand exactly
            // on the edge.
            EXPECT_GE(box.min.x, block.area.min.x - .01f);
            EXPECT_LE(box.max.x, block.area.max.x + .01f);
            EXPECT_GE(box.min.z, block.area.min.z - .01f);
            EXPECT_LE(box.max.z, block.area.max.z + .01f);
            // Each building is compared with those already placed on its block, so every pair is
            // checked once.
            for (const Bounds& other : footprints) {
                // Two boxes are apart if on x or on z one begins where the other ends. Spans of 0
                // to 10 and 10 to 18 pass, because 10 is not less than 9.99: neighbours may share
                // a wall.
                const bool apart = box.min.x >= other.max.x - .01f || other.min.x >= box.max.x - .01f ||
                                   box.min.z >= other.max.z - .01f || other.min.z >= box.max.z - .01f;
                EXPECT_TRUE(apart);
            }
            footprints.push_back(box);
            if (block.district == District::Towers) {
                EXPECT_GE(thing.solid.y, 40);
                EXPECT_LE(thing.solid.y, 91);
            }
        }
        if (block.district != District::Park && block.district != District::Harbour) {
            // Without this a layout that returned nothing would pass, since the loop above would
            // have nothing to check.
            EXPECT_FALSE(footprints.empty());
        }
    }
}

// The test framework makes a new fixture for each test, so each one builds its own city and may
// add bodies to it without disturbing the others.
class City : public PlatformTest {
protected:
    City() {
        AddObject("City", city::BuildCity);
        Step();
    }

    // A miss gives an empty optional, so callers assert the hit before they read from it.
    static std::optional<RaycastHit> Cast(Vec3 from, Vec3 direction, float distance = 1000) {
        return Physics::Raycast({from, direction}, distance);
    }
};

TEST_F(City, EveryBuildingHasAClimbableWallAndARoofToStandOn) {
    // Counted so that the test cannot pass on empty layouts.
    int buildings = 0;
    for (const city::BlockSpot& block : city::AllBlocks()) {
        std::vector<city::Placement> things;
        if (block.district == District::Towers) things = city::LayTowers(block);
        if (block.district == District::Shops) things = city::LayShops(block);
        if (block.district == District::Houses) things = city::LayHouses(block);
        for (const city::Placement& thing : things) {
            if (!thing.climbable) continue;
            ++buildings;
            // The foot is the middle of the base, so the roof lies the full height of the solid
            // above it.
            const Vec3 roof = thing.foot + axis::Up * thing.solid.y;
            // Starts 20 m above the roof and must meet the roof first, within 5 cm, so nothing
            // else may cover its middle.
            const auto down = Cast(roof + axis::Up * 20.f, -axis::Up);
            ASSERT_TRUE(down) << testing::PrintToString(roof);
            EXPECT_NEAR(down->point.y, roof.y, .05f);
            const Object& holder = down->collider->Self();
            // Tag and layer are set separately, and both have to mark the building.
            EXPECT_TRUE(holder.HasTag(tags::Buildings)) << holder.Tag();
            EXPECT_EQ(down->collider->GetLayer(), layers::Buildings);
            // Its front wall, from the street.
            const Vec3 front = Euler(0, thing.yaw, 0) * axis::Forward;
            const Vec3 chest = thing.foot + axis::Up * 1.5f;
            // Starts 3 m before the front wall at chest height and looks back at it: with a solid
            // 12 m deep that is 9 m from the foot. The first thing met must be the building, so
            // nothing may stand in front of the middle of its wall.
            const auto wall = Cast(chest + front * (thing.solid.z / 2 + 3), -front, 10);
            ASSERT_TRUE(wall);
            EXPECT_EQ(wall->collider->GetLayer(), layers::Buildings);
        }
    }
    EXPECT_GT(buildings, 300);
}

TEST_F(City, StreetsAreGroundAndLampsAreProps) {
    const auto road = Cast({city::RoadLine(2), 5, 3}, -axis::Up);
    ASSERT_TRUE(road);
    EXPECT_NEAR(road->point.y, 0, .01f);
    EXPECT_EQ(road->collider->GetLayer(), layers::Ground);
    EXPECT_TRUE(road->collider->Self().HasTag(tags::Env));
    // The hero starts on a pavement, so the ground under him is higher than the road by the kerb.
    const auto pavement = Cast(city::HeroStart() + axis::Up * 2.f, -axis::Up);
    ASSERT_TRUE(pavement);
    EXPECT_NEAR(pavement->point.y, city::KerbHeight, .01f);
    // Down the length of a pavement, a walker meets a lamp post.
    const city::BlockSpot block = city::Block(3, 3);
    // The outer edge of the pavement lies one pavement's width outside the block; this is .8 m in
    // from it, 1 m above the road's level, in the line of the lamps.
    const Vec3 kerbside{block.area.min.x - city::PavementWidth + .8f, 1, block.area.min.z - 1};
    const auto lamp = Cast(kerbside, axis::Forward, 70);
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->collider->GetLayer(), layers::Props);
}

TEST_F(City, NothingGetsOffTheIsland) {
    constexpr float S = city::ShoreLine;
    const Vec3 outwards[] = {axis::Right, -axis::Right, axis::Forward, -axis::Forward};
    for (Vec3 out : outwards) {
        // Near the ground, at the height of the roofs and just under the ceiling, so a barrier
        // that stopped too low would be found.
        for (float height : {1.f, 60.f, city::Ceiling - 5}) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(out) << " at " << height);
            // Between two lamps on the sea front.
            const Vec3 aside = Cross(out, axis::Up) * 15.f;
            const auto hit = Cast(out * (S - 10) + aside + axis::Up * height, out, 100);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider->GetLayer(), layers::Edge);
            // The distance along the outward direction, which is positive on every side: for the
            // side at -x, a hit at x = -S also gives S.
            EXPECT_NEAR(Dot(hit->point, out), S, .1f);
        }
    }
    const auto up = Cast({100, city::Ceiling - 20, 100}, axis::Up, 100);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->collider->GetLayer(), layers::Edge);
    // A body thrown at the sea from the ring road lands back on the island.
    Object& crate = AddObject("Crate").SetPosition({S - 20, 3, -100});
    crate.Add<SphereCollider>(.5f);
    auto& body = crate.Add<Rigidbody>();
    // Unhindered, 80 m/s would carry the crate some 320 m in four seconds, and it starts only 20 m
    // from the shore line. The height is checked as well, since a body that slipped through the
    // ground would still be on the right side of the wall.
    body.SetVelocity({80, 30, 0});
    Wait(4s);
    EXPECT_LT(crate.Position().x, S);
    EXPECT_GT(crate.Position().y, -1);
}

TEST_F(City, AWalkerCanCrossTheCityOnTheStreets) {
    // The middle of the pavement on the outer side of the ring road, so the first route runs from
    // one corner of the city to the opposite one.
    const float corner = city::HalfSize + city::RoadWidth / 2 + city::PavementWidth / 2;
    const NavPath across = Navigation::FindPath({-corner, 0, -corner}, {corner, 0, corner});
    // Complete matters here: a search may also end with a path that stops short of its goal.
    EXPECT_EQ(across.status, NavPath::Status::Complete);
    // It may cut across a lawn, but never through a building or over the sea.
    EXPECT_GT(across.Length(), Distance(across.corners.front(), across.corners.back()));
    EXPECT_NEAR(across.corners.back().x, corner, 1);
    // Into downtown from the ring road, round the towers rather than through them.
    const Vec3 hero = city::HeroStart();
    const NavPath home = Navigation::FindPath({corner, 0, -corner}, hero);
    EXPECT_EQ(home.status, NavPath::Status::Complete);
    EXPECT_NEAR(home.corners.back().x, hero.x, .5f);
    // No corner of the route may rise above 1 m, so it keeps to the streets and does not climb
    // over roofs.
    for (Vec3 point : home.corners) EXPECT_LT(point.y, 1);
}

TEST(CityMap, ThePictureMatchesTheGroundBelowIt) {
    const TexturePtr map = city::MapPicture();
    ASSERT_TRUE(map);
    // A second call returns the same texture, so the picture is kept and not painted again.
    EXPECT_EQ(map, city::MapPicture());
    const Rect area = city::MapArea();
    // The picture reaches past the shore on the sides, so there is sea in it to look at.
    EXPECT_LT(area.min.x, -city::ShoreLine);
    EXPECT_GT(area.max.y, city::ShoreLine);
    const Bitmap& picture = map->Picture();
    // Turns a place in the world into a share of the map's area and then into a pixel. Bitmap rows
    // run down from the top while z grows to the north, so the row is flipped: in a picture 100
    // rows high, row 0 from the south is read at 99. The point must lie inside the area, or the
    // pixel would fall outside the picture.
    const auto pixel = [&](Vec3 world) {
        const Vec2 uv = (Vec2(world.x, world.z) - area.min) / area.Size();
        const IVec2 at = IVec2(uv * Vec2(picture.Size()));
        const Rgba8 rgba = picture.At(at.x, picture.Size().y - 1 - at.y);
        return Vec3(rgba[0], rgba[1], rgba[2]);
    };
    // Five metres in from the north-west corner, outside the shore line; blue must clearly
    // outweigh red.
    const Vec3 sea = pixel({area.min.x + 5, 0, area.max.y - 5});
    EXPECT_GT(sea.b, sea.r + 40);
    // The park's lawn is green, the road grey, and north is up: the park lies north-east. Its middle is a
    // paved plaza, so the lawn is looked at by a corner.
    const Vec3 park = pixel(city::Block(6, 5).area.min + Vec3(1, 0, 1));
    EXPECT_GT(park.g, park.r + 20);
    EXPECT_GT(park.g, park.b + 20);
    // Three metres beside the road's middle line and halfway along the block. Red close to green
    // means grey, and the upper limit keeps it a dark one.
    const Vec3 road = pixel({city::RoadLine(2) + 3, 0, city::Block(2, 2).Centre().z});
    EXPECT_NEAR(road.r, road.g, 25);
    EXPECT_LT(road.r, 160);
    // On a grid numbered 0 to 7, a map turned about both axes would show the park block 6, 5 at 1,
    // 2. So this place must not look like lawn by the measure used for the park.
    const Vec3 mirrored = pixel(city::Block(1, 2).Centre() + Vec3(1, 0, 1));
    EXPECT_FALSE(mirrored.g > mirrored.r + 20 && mirrored.g > mirrored.b + 20);
}

}  // namespace

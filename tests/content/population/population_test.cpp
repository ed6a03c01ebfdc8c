// The city's crowd as the hero meets it: cars and passers-by on their loops near the hero and not beyond,
// roaming enemies ahead of it, and the flying squad when it takes to the air.
#include "character/forms/transformation_animation_manager.h"
#include "content/city/city_plan.h"
#include "content/population/life_zones.h"
#include "content/population/roaming.h"
#include "content/population/traffic.h"
#include "core/tags.h"
#include "platform/navigation/nav_mesh.h"
#include "support/platform_test.h"
#include "world/spawning/despawn_ai_if_out_of_range.h"
#include "world/spawning/flying_enemy_spawning.h"
#include "world/spawning/life_spawner.h"
#include "world/spawning/random_point_on_nav_mesh.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

// A box that drives or walks its loop.
Template Mover(const char* tag, float speed) {
    // The lambda captures the tag as a pointer, not its text, so the string must outlive the
    // template. The callers here pass the constants from tags.
    return Template(tag, [tag, speed](Object& member) {
        member.SetTag(tag);
        auto& mover = member.Add<CharacterNavigationController>();
        mover.MovementSpeed = speed;
        mover.RotationSpeed = 180;
        mover.StopDistance = 1;
        member.Add<WayPointNavigator>();
    });
}

// Starts with a hero at the origin and a forms manager but no crowd. Each test lays the zones or
// the roaming enemies it needs and then steps, since the crowd is counted only after that.
class Population : public PlatformTest {
protected:
    Population() {
        hero = AddObject("Hero");
        forms = AddObject("Forms").Add<TransformationAnimationManager>();
        // All the forms share one model, so a change of form leaves the hero's object and position
        // as they were.
        for (PlayersData& form : forms->PlayerData) {
            form.PlayerModel = hero;
            form.PlayerName = "Form";
        }
    }

    // A crowd of plain movers, with one template for the cars and one for the people. The gangs
    // are an empty object, enough for a test that counts them. The cast is captured by value, so
    // the local one may go out of scope.
    void LayZones(float density = 1) {
        population::ZoneCast cast{.cars = {Mover(tags::TrafficCar, 10)}, .people = {Mover(tags::NPC, 1.5f)}};
        cast.gangs = {Template("Gang", [](Object&) {})};
        cast.density = density;
        population = AddObject("Population", [cast](Object& root) { population::LayLifeZones(root, cast); });
    }

    // Counts what the tag search finds, which leaves out inactive objects: the grounded squad
    // below is built but not found.
    static int Active(const char* tag) { return static_cast<int>(FindAllWithTag(tag).size()); }

    Ref<Object> hero, population;
    Ref<TransformationAnimationManager> forms;
};

TEST_F(Population, TheBlocksRoundTheHeroHaveTheirCarsAndPassersByAndEachKeepsToItsLoop) {
    LayZones();
    Step();
    // The city is 8 blocks by 8, with Block(7, 7) at its corner, which makes 64 zones.
    EXPECT_EQ(population->ChildCount(), 64 + 4) << "a zone for each block, and four gangs";
    // The hero at the origin stands on a crossing, so four zones are awake and the other 60
    // contribute nothing to the count.
    EXPECT_EQ(Active(tags::TrafficCar), 4 * population::CarsPerZone) << "the four blocks round the crossing";
    EXPECT_EQ(Active(tags::NPC), 4 * population::PeoplePerZone);
    for (const Ref<Object>& member : FindAllWithTag(tags::TrafficCar)) {
        const Ref<WayPoint> on = member->Get<WayPointNavigator>()->CurrentWayPoint;
        // Without a way point the lines below would follow an empty reference, so the test stops
        // here.
        ASSERT_TRUE(on);
        EXPECT_EQ(member->Get<LifeParent>()->MyParent, on->Self().Parent())
            << "owned by the zone of its lane";
        EXPECT_THAT(on->Self().Name(), testing::StartsWith("Lane"));
    }
    Wait(10s);
    for (const Ref<Object>& car : FindAllWithTag(tags::TrafficCar)) {
        const Ref<WayPoint> heading = car->Get<WayPointNavigator>()->CurrentWayPoint;
        // The car is measured against the point it is heading for, which changes as it goes round.
        // One that had left its loop in the 10 seconds would be further off.
        EXPECT_LT(Distance(car->Position(), heading->Position()), 15) << "still on its lane";
    }

    // The count covers the whole city, so it also shows that the blocks left behind have given up
    // their cars within this one step.
    hero->SetPosition(city::Block(7, 7).Centre());
    Step();
    EXPECT_EQ(Active(tags::TrafficCar), 3 * population::CarsPerZone)
        << "at the corner of the island, its own block and the two beside it";
}

TEST_F(Population, TheDensityMultipliesTheCrowd) {
    LayZones(4);
    Step();
    // Four zones awake times a density of 4, so 16 times the cars of a single zone at density 1.
    EXPECT_EQ(Active(tags::TrafficCar), 4 * 4 * population::CarsPerZone);
    EXPECT_EQ(Active(tags::NPC), 4 * 4 * population::PeoplePerZone);
}

TEST_F(Population, TheCitysOwnCarsDriveTheirLoops) {
    // People and gangs are left empty and the density at its default, so the cars are the whole
    // crowd.
    const population::ZoneCast cast{.cars = population::TrafficCars()};
    AddObject("Population", [cast](Object& root) { population::LayLifeZones(root, cast); });
    Step();
    const std::vector<Ref<Object>> cars = FindAllWithTag(tags::TrafficCar);
    ASSERT_EQ(cars.size(), 4u * population::CarsPerZone);
    // Copied before the wait, as the distance below needs the place where the car began.
    const Vec3 start = cars.front()->Position();
    Wait(3s);
    EXPECT_GT(Distance(cars.front()->Position(), start), 5) << "under way";
}

TEST_F(Population, RoamingEnemiesComeUpAheadAndTheSquadTakesOffWithTheEagle) {
    // A floor of 200 by 200 units with its top at height 0. The enemies take their places from
    // points on a navigation mesh, so it has to be there before the roaming is laid.
    AddObject("Ground").Add<NavMesh>().AddBox({{-100, -1, -100}, {100, 0, 100}});
    population::RoamingCast cast{
        .enemies = {Template("Enemy", [](Object& enemy) { enemy.SetTag(tags::Enemy); })},
        .flyer = Template("Flyer", [](Object& flyer) { flyer.SetTag(tags::FlyingEnemy); })};
    AddObject("Roaming", [cast](Object& root) { population::LayRoaming(root, cast); });
    Wait(5.6s);
    const std::vector<Ref<Object>> enemies = FindAllWithTag(tags::Enemy);
    ASSERT_EQ(enemies.size(), 5u);
    for (const Ref<Object>& enemy : enemies) {
        EXPECT_TRUE(enemy->Get<DespawnAIIfOutOfRange>());
        // The bound is twice the spawn range, so this checks that an enemy is in the right area
        // and not its exact distance.
        EXPECT_LT(Distance(enemy->Position(), population::SpawnAhead), 2 * population::SpawnRange);
    }
    EXPECT_TRUE(FindAllWithTag(tags::FlyingEnemy).empty()) << "built, but grounded";
    // The squad is counted in the spawner's own list, because the tag search does not find its
    // members while they are inactive.
    EXPECT_EQ(flyingEnmeySpawningsys::instance->Flying_Enemies.size(), 3u);

    forms->Tramsformation_fun(Players::Eagel);
    Step();
    EXPECT_EQ(FindAllWithTag(tags::FlyingEnemy).size(), 3u);
    // The hero's object is the model of the eagle too, so the spawning goes on round the same
    // object after the change.
    EXPECT_EQ(RandomPointOnNavMesh::Instance->playerTransform, hero);
}

}  // namespace

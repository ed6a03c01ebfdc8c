/*
 * Checks how zones show and refill their inhabitants around the hero, and how civilians are
 * scattered over an area. A zone from AddZone owns its way-points, a root for members and a root
 * for extras. Stepping makes it react to the hero's distance, while Spawn and Respawn are routines
 * that the refill test starts itself. Every form record points at the same hero, so the current
 * form does not change whose distance counts.
 */
#include "character/forms/transformation_animation_manager.h"
#include "platform/physics/collider.h"
#include "support/platform_test.h"
#include "world/gangs/mob_interactable.h"
#include "world/spawning/enemy_pool_manager.h"
#include "world/spawning/life_spawner.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

class LifeZones : public PlatformTest {
protected:
    LifeZones() {
        hero = AddObject("Hero");
        auto& forms = AddObject("Forms").Add<TransformationAnimationManager>();
        for (PlayersData& form : forms.PlayerData) form.PlayerModel = hero;
    }

    // A zone with its way-points first and its members' root last, as the city lays them.
    LifeSpawner& AddZone(int wayPoints, float distance) {
        return *AddObject("Zone", [wayPoints, distance](Object& zone) {
                    for (int i = 0; i < wayPoints; ++i) {
                        zone.AddChild("WayPoint").SetLocalPosition({5.f * i, 0, 0}).Add<WayPoint>();
                    }
                    auto& spawner = zone.Add<LifeSpawner>();
                    spawner.SpawnerDistance = distance;
                    spawner.SpawnerObject = zone.AddChild("Members");
                    spawner.AdditionalObjects = zone.AddChild("Extras");
                    spawner.Traffic = {
                        Template("Walker", [](Object& walker) { walker.Add<WayPointNavigator>(); })};
                }).Get<LifeSpawner>();
    }

    Ref<Object> hero;
};

TEST_F(LifeZones, AZoneShowsItsLifeOnlyWhileTheHeroIsWithinItsDistance) {
    LifeSpawner& zone = AddZone(2, 100);
    // The zone lies at the origin, so these are the distances: half a metre inside the limit of
    // 100, half a metre beyond it, then well inside, which shows that life comes back after being
    // hidden.
    for (auto [away, shown] : {std::pair{99.5f, true}, {100.5f, false}, {20.f, true}}) {
        hero->SetPosition({0, 0, away});
        Step();
        EXPECT_EQ(zone.SpawnerObject->IsActive(), shown) << away;
        EXPECT_EQ(zone.AdditionalObjects->IsActive(), shown) << away;
    }
}

TEST_F(LifeZones, AGangGoesWithItsZoneUnlessTheHeroHasTakenItOn) {
    Object& gang = AddObject("Gang", [](Object& root) {
        root.Add<MobTrigger>();
        root.Add<MobInteractable>();
    });
    LifeSpawner& zone = AddZone(2, 100);
    zone.GangMobObject = gang;
    Step();
    EXPECT_TRUE(gang.IsActive());
    hero->SetPosition({0, 0, 150});
    Step();
    EXPECT_FALSE(gang.IsActive());

    hero->SetPosition({});
    Step();
    // Set after a step near the zone, when the gang is out again; the flag then keeps it there
    // when the hero goes the same 150 away that hid it before.
    gang.Get<MobTrigger>()->CurrentActiveMob = true;
    hero->SetPosition({0, 0, 150});
    Step();
    EXPECT_TRUE(gang.IsActive()) << "an engaged gang stays while the hero is away";
}

TEST_F(LifeZones, ARefillStopsWhenEveryWayPointIsTaken) {
    LifeSpawner& zone = AddZone(3, 100);
    zone.Self().AddChild("Spare");  // the refills leave the last child alone
    // Two more than there are way-points, so the routine has to end for want of room and not
    // because the number was reached.
    zone.NumberToSpawn = 5;
    zone.StartRoutine(zone.Spawn());
    Step(10);
    const std::vector<Object*> members = zone.SpawnerObject->Children();
    ASSERT_EQ(members.size(), 3u) << "one for each free way-point, and then it gives up";
    std::vector<WayPoint*> taken;
    for (Object* member : members) {
        EXPECT_EQ(member->Get<LifeParent>()->MyParent.Ptr(), &zone.Self());
        taken.push_back(member->Get<WayPointNavigator>()->CurrentWayPoint.Ptr());
        EXPECT_THAT(member->Position(), IsNear(taken.back()->Position()));
    }
    // Sorting puts equal pointers side by side, so unique leaves the range at full length only if
    // no way-point appears twice.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end()) << "never two on one way-point";

    for (Object* member : members) {
        member->Hide();
        zone.RegisterTrafficLoss(*member);
    }
    EXPECT_EQ(zone.TrafficLoss, 3);
    zone.StartRoutine(zone.Respawn());
    Step(5);
    // These pointers were gathered before the losses, so the same three members are brought back,
    // not new ones put in their place.
    for (Object* member : members) EXPECT_TRUE(member->IsActive());
    EXPECT_EQ(zone.TrafficLoss, 0);
    EXPECT_TRUE(zone.PoolContainerList.empty());
}

TEST_F(LifeZones, CiviliansAreScatteredOverTheGroundOfTheirArea) {
    Object& area = AddObject("Square").SetPosition({100, 5, 100});
    area.Add<BoxCollider>(Vec3(20, 2, 10));
    auto& scatter = AddObject("Civilians").Add<EnemyPoolManager>();
    scatter.spawnArea = area;
    scatter.civilianPrefabs = {Template("Civilian", [](Object&) {})};
    Step();
    ASSERT_EQ(area.ChildCount(), 1 + 10) << "an unused marker, and the civilians";
    for (int i = 1; i < area.ChildCount(); ++i) {
        // The box is 20 by 10 round (100, 100), which allows 10 either way in x and 5 in z. The
        // area's own height of 5 does not carry over: the civilians stand at y = 0.
        const Vec3 at = area.Child(i)->Position();
        EXPECT_EQ(at.y, 0);
        EXPECT_TRUE(std::abs(at.x - 100) <= 10 && std::abs(at.z - 100) <= 5) << at.x << ", " << at.z;
    }
    EXPECT_TRUE(FindNamed("NPC_Civilians"));
}

}  // namespace

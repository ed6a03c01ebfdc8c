/*
 * Follows a spawner that keeps a capped number of enemies near the hero: when its passes come,
 * where they place enemies and how the count moves when one is lost. The constructor lays walkable
 * ground and a spawn centre that rides with the hero; AddSpawner adds the spawner, whose enemies
 * collect under the object named Enemies. Most tests move the hero or take an enemy out, wait, and
 * set the active children there against the spawner's count.
 */
#include <functional>

#include "character/forms/transformation_animation_manager.h"
#include "combat/damage/cut_mesh_on_death.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "support/platform_test.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/spawning/despawn_ai_if_out_of_range.h"
#include "world/spawning/enemies_spawn_script.h"
#include "world/spawning/random_point_on_nav_mesh.h"

namespace {

constexpr float Range = 15;
constexpr float DespawnDistance = 60;

class RoamingEnemies : public PlatformTest {
protected:
    RoamingEnemies() {
        AddObject("Ground").Add<NavMesh>().AddBox({{-50, -1, -50}, {50, 0, 50}});
        hero = AddObject("Hero");
        forms = AddObject("Forms").Add<TransformationAnimationManager>();
        for (PlayersData& form : forms->PlayerData) form.PlayerModel = hero;
        auto& centre = AddObject("SpawnCentre").Add<RandomPointOnNavMesh>();
        centre.range = Range;
        centre.carSpawningOffset = {0, 0, 5};
    }

    // `health` gives each enemy what it dies by.
    EnemiesSpawnScript& AddSpawner(int cap, std::function<void(Object&)> health = {}) {
        Ref<Object> container = AddObject("Enemies");
        return *AddObject("Spawner", [cap, container, health](Object& object) {
                    auto& spawner = object.Add<EnemiesSpawnScript>();
                    spawner.maximumAIToSpawn = cap;
                    spawner.Container = container;
                    spawner.EnemiesPrefabs = {Template("Enemy", [health](Object& enemy) {
                        enemy.Add<DespawnAIIfOutOfRange>().despawnDistance = DespawnDistance;
                        if (health) health(enemy);
                    })};
                }).Get<EnemiesSpawnScript>();
    }

    static void SimpleRobot(Object& robot) {
        auto& health = robot.Add<CutMeshOnDeath>();
        health.isSimpleEnemies = true;
        health.objectToCut = robot.AddHiddenChild("Wreck", [](Object&) {});
    }

    // A dead enemy that cannot be placed again while the hero goes off with the living one, which must
    // still be counted.
    void LeaveTheDeadBehind(EnemiesSpawnScript& spawner, Object& fallen, Object& living) {
        // Keeps a later pass from bringing the fallen one back, which would raise the count again
        // and mask a double loss.
        spawner.stopSpawning = true;
        // About 120 m from the hero's new place at (40, 0, 40), twice the despawn distance of 60.
        // The dead one could thus be deducted a second time: 2 less the death is 1, and a despawn
        // counted as well would give 0.
        fallen.SetPosition({-45, 0, -45});
        // Found through the interface, so the same steps serve the soldiers' health and the
        // robots'.
        fallen.Get<Zorvik::IHitable>()->ApplyDamage(1000, false);
        hero->SetPosition({40, 0, 40});
        living.SetPosition({40, 0, 40});
        Wait(10s);
        EXPECT_EQ(Shown(), 1);
        EXPECT_EQ(spawner.currentSpawnedAICount, 1);
    }

    static std::vector<Object*> Enemies() { return FindNamed("Enemies")->Children(); }
    // Hidden enemies stay children of the container, so the size of Enemies() tells how many exist
    // and this tells how many are out.
    static int Shown() {
        int shown = 0;
        for (Object* enemy : Enemies()) shown += enemy->IsActive();
        return shown;
    }

    Ref<Object> hero;
    Ref<TransformationAnimationManager> forms;
};

TEST_F(RoamingEnemies, UpToTheCapAppearNearTheHeroAndNoMoreAfterReEnabling) {
    EnemiesSpawnScript& spawner = AddSpawner(5);
    // The first pass is due at 2.5 + 3 = 5.5 s; the checks at 5.4 s and 5.6 s stand on either side
    // of it.
    Wait(5.4s);
    EXPECT_TRUE(Enemies().empty()) << "the first pass comes 2.5 s and 3 s after the start";
    Wait(.2s);
    ASSERT_EQ(Enemies().size(), 5u);
    EXPECT_EQ(spawner.currentSpawnedAICount, 5);
    EXPECT_TRUE(spawner.allEnemiesSpawned);
    for (Object* enemy : Enemies()) {
        EXPECT_TRUE(enemy->IsActive());
        EXPECT_LE(Distance(enemy->Position(), Vec3(0, 0, 5)), 2 * Range) << "round the centre on the hero";
        EXPECT_NEAR(enemy->Position().y, 0, .3f) << "on the ground";
    }

    // Enabling again clears the flag and leads to a new pass, which finds five of five, adds none
    // and sets the flag again.
    spawner.Disable();
    spawner.Enable();
    EXPECT_FALSE(spawner.allEnemiesSpawned);
    Wait(6s);
    EXPECT_EQ(Enemies().size(), 5u) << "the cap holds";
    EXPECT_TRUE(spawner.allEnemiesSpawned);
}

TEST_F(RoamingEnemies, WithNoGroundNearTheHeroTheFillGivesUpUntilTheNextPass) {
    hero->SetPosition({500, 0, 500});
    EnemiesSpawnScript& spawner = AddSpawner(5);
    Wait(6s);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(spawner.currentSpawnedAICount, 0);
    EXPECT_FALSE(spawner.allEnemiesSpawned);
}

TEST_F(RoamingEnemies, OneLeftBehindVanishesAtThePollAndComesBackNearTheHero) {
    EnemiesSpawnScript& spawner = AddSpawner(3);
    Wait(6s);
    ASSERT_EQ(Shown(), 3);
    Object& straggler = *Enemies().front();
    straggler.SetPosition({0, 0, -49});
    // This puts 94 m between the two, over the limit of 60. The centre moves to z = 50, the edge
    // of the ground, so there is still ground on one side of it for the return.
    hero->SetPosition({0, 0, 45});  // the centre rides with it
    Wait(3.1s);
    EXPECT_EQ(Shown(), 2) << "only the one beyond reach";
    EXPECT_FALSE(straggler.IsActive());
    EXPECT_TRUE(straggler.Get<DespawnAIIfOutOfRange>()->despawned);
    EXPECT_EQ(spawner.currentSpawnedAICount, 2);

    Wait(5.1s);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Enemies().size(), 3u) << "re-used, not copied";
    EXPECT_FALSE(straggler.Get<DespawnAIIfOutOfRange>()->despawned);
    EXPECT_LE(Distance(straggler.Position(), hero->Position() + Vec3(0, 0, 5)), 2 * Range);
}

TEST_F(RoamingEnemies, ThreeLossesWithinFiveSecondsBringOnePassFiveSecondsAfterTheLast) {
    EnemiesSpawnScript& spawner = AddSpawner(3);
    Wait(6s);
    for (Object* enemy : Enemies()) {
        enemy->Hide();
        spawner.ReduceSpawnAICount();
        Wait(2s);
    }
    EXPECT_EQ(spawner.currentSpawnedAICount, 0);
    // The losses come at 0, 2 and 4 s and the loop ends at 6 s. A pass 5 s after the last loss is
    // due at 9 s, so nothing is out at 8.8 s and all three are at 9.1 s.
    Wait(2.8s);
    EXPECT_EQ(Shown(), 0) << "each loss put the pass off again";
    Wait(.3s);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(spawner.currentSpawnedAICount, 3);
}

TEST_F(RoamingEnemies, AnAnimalFormPutsTheFirstPassOffByFiveSecondsAndACarDoesNot) {
    for (auto [form, first] : {std::pair{Players::Car, 3.f}, {Players::Crocodile, 5.f}}) {
        forms->CurrentAcivePlayer = form;
        EnemiesSpawnScript& spawner = AddSpawner(2);
        // A mark to tell the two paths apart: after 2.5 s the crocodile form has cleared it to 0
        // and the car has left it at 1. The first enemies are then due at 2.5 + 5 = 7.5 s and 2.5
        // + 3 = 5.5 s, checked 0.1 s before and after.
        spawner.currentSpawnedAICount = 1;
        Wait(2.5s);
        EXPECT_EQ(spawner.currentSpawnedAICount, form == Players::Crocodile ? 0 : 1);
        Wait(std::chrono::duration<double>(first - .1));
        EXPECT_TRUE(Enemies().empty()) << static_cast<int>(form);
        Wait(.2s);
        EXPECT_FALSE(Enemies().empty()) << static_cast<int>(form);
        // Spawner and container are separate objects, and both must go before the next form's
        // turn, or Enemies() could find the filled container of this one.
        Destroy(spawner.Self());
        Destroy(*FindNamed("Enemies"));
        Step();
    }
}

TEST_F(RoamingEnemies, ARequestTriesAsOftenAsItsLimitRoundedUp) {
    hero->SetPosition({500, 0, 500});
    Wait(2.1s);
    auto& centre = *RandomPointOnNavMesh::Instance;
    for (auto [limit, tries] : {std::pair{5.f, 5}, {2.5f, 3}, {1.f, 1}, {0.f, 0}}) {
        centre.maximumTriesToFindPoint = limit;
        // A copy of the generator is moved on by the expected number of draws. If the centre drew
        // once more or once less, the next bits of the two would differ; a limit of 2.5 has to
        // match three draws, a limit of 0 none.
        RandomSource expected = Random::Source();
        for (int i = 0; i < tries; ++i) expected.InsideUnitSphere();
        // Starts at 1 so that the zero found afterwards proves the failed request wrote to it.
        Vec3 point{1};
        EXPECT_FALSE(centre.RandomPoint(point));
        EXPECT_EQ(point, Vec3(0));
        EXPECT_EQ(Random::Source().Bits(), expected.Bits()) << limit;
    }
}

// The foot soldiers of the roaming cast carry the city's enemy health rather than the robots' adapter.
TEST_F(RoamingEnemies, AKilledSoldierComesBackAwakeAndIsCountedOutOnlyOnce) {
    EnemiesSpawnScript& spawner = AddSpawner(2, [](Object& soldier) {
        soldier.Add<NavAgent>();
        soldier.Add<EnemyAIPre>();
        soldier.Add<EnemyHealth>().maxHealth = 100;
    });
    Wait(6s);
    ASSERT_EQ(Shown(), 2);
    Object& fallen = *Enemies().front();
    fallen.Get<EnemyHealth>()->ApplyDamage(1, false);
    Wait(3.2s);
    EXPECT_FALSE(fallen.IsActive());
    EXPECT_EQ(spawner.currentSpawnedAICount, 1);
    Wait(5s);
    EXPECT_TRUE(fallen.IsActive()) << "back near the hero";
    // Being active again is not enough: the soldier's brain, agent and health must be enabled too,
    // with health at 100 and the count back at 2.
    EXPECT_TRUE(fallen.Get<EnemyAIPre>()->IsEnabled());
    EXPECT_TRUE(fallen.Get<NavAgent>()->IsEnabled());
    EXPECT_TRUE(fallen.Get<EnemyHealth>()->IsEnabled());
    EXPECT_EQ(fallen.Get<EnemyHealth>()->Health, 100);
    EXPECT_EQ(spawner.currentSpawnedAICount, 2);

    LeaveTheDeadBehind(spawner, fallen, *Enemies().back());
}

TEST_F(RoamingEnemies, AWreckedRobotLeftBehindIsCountedOutOnlyOnce) {
    EnemiesSpawnScript& spawner = AddSpawner(2, SimpleRobot);
    Wait(6s);
    ASSERT_EQ(Shown(), 2);
    LeaveTheDeadBehind(spawner, *Enemies().front(), *Enemies().back());
}

// Only the spawner's own are in its count.
TEST_F(RoamingEnemies, AQuestsRobotDyingElsewhereLeavesTheCountAlone) {
    EnemiesSpawnScript& spawner = AddSpawner(2);
    Wait(6s);
    Object& stranger = AddObject("QuestRobot", SimpleRobot);
    stranger.Get<CutMeshOnDeath>()->ApplyDamage(1000, false);
    Wait(1s);
    EXPECT_FALSE(stranger.IsActive());
    EXPECT_EQ(spawner.currentSpawnedAICount, 2);
}

}  // namespace

/*
 * Checks when a squad of three flyers takes off, where it is placed and what happens when the hero
 * leaves it behind. The constructor hangs the spawn points on the hero, so they move with him, and
 * starts in the eagle form. The tests then change the form, the hero's place or the count, and
 * either call spawnEnemy or wait.
 */
#include "character/forms/transformation_animation_manager.h"
#include "support/platform_test.h"
#include "world/spawning/flying_enemy_spawning.h"

namespace {

class FlyingSquad : public PlatformTest {
protected:
    FlyingSquad() {
        hero = AddObject("Eagle");
        forms = AddObject("Forms").Add<TransformationAnimationManager>();
        for (PlayersData& form : forms->PlayerData) form.PlayerModel = hero;
        forms->CurrentAcivePlayer = Players::Eagel;
        auto& spawner = AddObject("FlyingSquad").Add<flyingEnmeySpawningsys>();
        spawner.offset = {-6, 0, 6};
        spawner.FlyingEagle_SpawnEnemy = hero->AddChild("EagleSpawn").SetLocalPosition({0, 20, 30});
        spawner.FlyingDragon_SpawnEnemy = hero->AddChild("DragonSpawn");
        for (int i = 0; i < 3; ++i) spawner.Flying_Enemies.push_back(AddHiddenObject("Flyer"));
        squad = spawner;
    }

    int Up() const {
        int up = 0;
        for (const Ref<Object>& flyer : squad->Flying_Enemies) up += flyer->IsActive();
        return up;
    }

    Ref<Object> hero;
    Ref<TransformationAnimationManager> forms;
    Ref<flyingEnmeySpawningsys> squad;
};

TEST_F(FlyingSquad, TakesOffBesideTheEagleAndOnlyForAFlyingForm) {
    forms->CurrentAcivePlayer = Players::Robot;
    squad->spawnEnemy();
    EXPECT_EQ(Up(), 0);

    forms->CurrentAcivePlayer = Players::Eagel;
    squad->spawnEnemy();
    EXPECT_EQ(Up(), 3);
    EXPECT_EQ(squad->Current_active_flyEnemy, 3);
    // The eagle's spawn point is at (0, 20, 30). The first flyer is at x = -6 and the third at x =
    // 6, which is a spacing of 6, and both are 3 above the point.
    EXPECT_THAT(squad->Flying_Enemies[0]->Position(), IsNear(Vec3(-6, 23, 30)));
    EXPECT_THAT(squad->Flying_Enemies[2]->Position(), IsNear(Vec3(6, 23, 30)));
}

TEST_F(FlyingSquad, AFullSquadLeftFarBehindIsRecalledAndThenSentAgain) {
    squad->spawnEnemy();
    hero->SetPosition({0, 0, -45});  // 71 m from the first flyer, which keeps its place
    Wait(5.1s);
    EXPECT_EQ(Up(), 0);
    EXPECT_EQ(squad->Current_active_flyEnemy, 0);
    Wait(10s);
    EXPECT_EQ(Up(), 3);
    EXPECT_EQ(squad->Current_active_flyEnemy, 3);
}

TEST_F(FlyingSquad, AfterOneDiedTheSquadIsBroughtBackToTheHeroWheneverItFallsBehind) {
    squad->spawnEnemy();
    squad->Flying_Enemies[1]->Hide();
    // The death is acted out by hand: one flyer hidden, the count lowered from 3 to 2. A squad
    // that is not full is not recalled first; all three are up again within 5.1 s, at the hero's
    // 200 plus 30.
    --squad->Current_active_flyEnemy;
    hero->SetPosition({0, 0, 200});
    Wait(5.1s);
    EXPECT_EQ(Up(), 3);
    EXPECT_THAT(squad->Flying_Enemies[0]->Position(), IsNear(Vec3(-6, 23, 230)));
}

TEST_F(FlyingSquad, ASecondSpawnerGivesWayToTheFirst) {
    Object& second = AddObject("AnotherSquad");
    second.Add<flyingEnmeySpawningsys>();
    Step();
    EXPECT_FALSE(FindNamed("AnotherSquad"));
    EXPECT_EQ(flyingEnmeySpawningsys::instance, squad);
}

}  // namespace

/*
 * Kills two sorts of enemy, simple robots and fighters driven by the character kit, and checks
 * what each death leaves behind: the wreck, the effect, the coins and the quest count. A blow only
 * starts the death, which ends after a short wait, so tests settle before they look. Showing a
 * dead enemy again stands for its return from the spawner, and it must then be whole and able to
 * die anew.
 */
#include "combat/damage/cut_mesh_on_death.h"

#include "core/settings/keys.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/storage/settings.h"

namespace {

// Robots in the city that pays for kills, with the wreck effect.
class CutEnemy : public CityTest {
protected:
    CutEnemy() {
        Begin();
        KeepKillCoins();
        // The effect starts hidden, so finding it active later means that a death has set it off.
        Manager().EffectOnDestroyTrafficCars.push_back(AddHiddenObject("Wreck"));
        Step();
    }

    CutMeshOnDeath& AddSimple() {
        Object& robot = AddObject("Robot", [this](Object& built) {
            // The build function runs for the broken model and again for each copy made of it,
            // which is how `wrecks` comes to hold them all, the model first.
            built.AddChild("Broken", [this](Object& broken) { wrecks.push_back(broken); });
            CutMeshOnDeath& health = built.Add<CutMeshOnDeath>();
            health.isSimpleEnemies = true;
            health.objectToCut = built.Find("Broken");
        });
        robot.SetPosition({3, 0, 3});
        Step();
        return *robot.Get<CutMeshOnDeath>();
    }

    CutMeshOnDeath& AddFighter(bool withCanvas) {
        Object& fighter = AddObject("Fighter").SetPosition({-3, 0, 3});
        fighter.Add<NavAgent>();
        // With 100 points to start from, a blow of 60 leaves 0.4 of the bar.
        fighter.Add<CharacterAI>().StartingHealth = 100;
        fighter.AddHiddenChild("Broken");
        CutMeshOnDeath& health = fighter.Add<CutMeshOnDeath>();
        health.objectToCut = fighter.Find("Broken");
        // Without a canvas the fighter has no health bar either, and such a fighter pays no coins.
        if (withCanvas) {
            health.HealthCanvas = fighter.AddChild("Canvas");
            health.HealthBar = health.HealthCanvas->AddChild("Bar").Add<Image>();
        }
        Step();
        return health;
    }

    // Past the death's short wait.
    void Settle() { Step(2); }
    int Coins() const { return Settings::GetInt(keys::Coins); }

    // The broken model, then each copy of it.
    std::vector<Ref<Object>> wrecks;
};

TEST_F(CutEnemy, ASimpleRobotFallsToTheThirdBlowOfFortyAndLeavesAWreck) {
    CutMeshOnDeath& robot = AddSimple();
    // Two blows take 80 and leave it standing; the third, dealt through the other damage method,
    // makes 120.
    for (int blow = 0; blow < 2; ++blow) robot.TakeDamage(40);
    Settle();
    EXPECT_TRUE(robot.Self().IsActive());
    robot.ApplyDamage(40, true);
    Settle();
    EXPECT_FALSE(robot.Self().IsActive()) << "back with its spawner";
    // Health is already full again while the robot is hidden, ready for its next life.
    EXPECT_EQ(robot.maxHealth, CutMeshOnDeath::SimpleHealth);
    EXPECT_FALSE(robot.objectToCut->Parent());
    // One death makes one copy beside the model.
    ASSERT_EQ(wrecks.size(), 2u);
    EXPECT_THAT(wrecks[1]->Position(), IsNear(Vec3(3, 0, 3)));
    EXPECT_THAT(wrecks[1]->WorldScale(), IsNear(Vec3(CutMeshOnDeath::WreckScale)));
    EXPECT_TRUE(Manager().EffectOnDestroyTrafficCars[0]->IsActive());
    EXPECT_EQ(Manager().QuestKillCount, 0) << "only kit fighters count for the quest";

    robot.Self().Show();
    robot.TakeDamage(150);
    Settle();
    EXPECT_FALSE(robot.Self().IsActive()) << "a big blow kills at once";
}

TEST_F(CutEnemy, ASimpleRobotsWrecksClearAwaySoItsComingsBackLeaveNoPile) {
    CutMeshOnDeath& robot = AddSimple();
    // Three deaths make three copies, so with the model there are four entries.
    for (int death = 0; death < 3; ++death) {
        robot.Self().Show();
        robot.TakeDamage(150);
        Settle();
    }
    ASSERT_EQ(wrecks.size(), 4u);
    EXPECT_TRUE(wrecks[3]) << "the last is still lying there";
    // Counted from after the last death, this wait outlasts the newest copy as well as the older
    // ones. The model must survive, as later deaths copy it.
    Wait(std::chrono::duration<double>(CutMeshOnDeath::WreckSeconds));
    EXPECT_TRUE(wrecks[0]) << "the broken model that it copies";
    for (size_t copy = 1; copy < wrecks.size(); ++copy) EXPECT_FALSE(wrecks[copy]) << copy;
}

TEST_F(CutEnemy, AKitFighterPaysOnceAndCountsOnceHoweverManyBlowsFindItDead) {
    CutMeshOnDeath& fighter = AddFighter(true);
    fighter.TakeDamage(60);
    EXPECT_NEAR(fighter.HealthBar->FillAmount(), 0.4f, 1e-4f);
    fighter.TakeDamage(60);
    // The second blow has killed it, but no frame has run since. This blow and the hit after it
    // fall into the wait before the death is done, and must neither pay nor count again.
    fighter.TakeDamage(60);
    fighter.OnHit(RaycastHit{});
    Settle();
    EXPECT_EQ(Coins(), CutMeshOnDeath::DeathCoins);
    EXPECT_EQ(Manager().QuestKillCount, 1);
    EXPECT_FALSE(fighter.Self().IsActive());
    EXPECT_TRUE(fighter.objectToCut->IsActive());
    EXPECT_FALSE(fighter.HealthCanvas->IsActive());
}

TEST_F(CutEnemy, AFighterWithoutABarPaysNothingAndASecondaryOneCountsNothing) {
    CutMeshOnDeath& fighter = AddFighter(false);
    // Two separate rules are tested at once: the missing bar withholds the coins and this flag
    // withholds the quest count. The effect plays all the same.
    fighter.isSecondaryEnemy = true;
    fighter.TakeDamage(100);
    Settle();
    EXPECT_FALSE(fighter.Self().IsActive());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Manager().QuestKillCount, 0);
    EXPECT_TRUE(Manager().EffectOnDestroyTrafficCars[0]->IsActive());
}

TEST_F(CutEnemy, AFighterBackFromItsSpawnerIsWholeAndFightsAgain) {
    CutMeshOnDeath& fighter = AddFighter(true);
    fighter.TakeDamage(100);
    Settle();
    fighter.Self().Show();
    Step();
    Ref<CharacterAI> ai = fighter.characterAI;
    EXPECT_TRUE(ai->IsEnabled());
    EXPECT_TRUE(fighter.Self().Get<NavAgent>()->IsEnabled());
    EXPECT_EQ(ai->CurrentHealth, 100);
    EXPECT_TRUE(fighter.HealthCanvas->IsActive());
    // Paying once holds for each life and not for the object, so a second death brings coins and
    // count to two.
    fighter.TakeDamage(100);
    Settle();
    EXPECT_EQ(Coins(), 2 * CutMeshOnDeath::DeathCoins);
    EXPECT_EQ(Manager().QuestKillCount, 2);
}

}  // namespace

/*
 * Checks the hero's health, energy, death and hint texts through direct calls on the manager. The
 * constructor starts the city, so each test begins at full health, and Step counts frames while
 * Wait counts seconds. Several tests repeat a call on purpose, to show that a second hit, refill
 * or death does not repeat its effect.
 */
#include "gameplay/manager/city_fixture.h"

namespace {

using testing::ElementsAre;

class Vitals : public CityTest {
protected:
    Vitals() { Begin(); }

    // The filled share of the bar: 150 of 200 health reads 0.75.
    static float Bar() { return Manager().HealthFiller->FillAmount(); }
};

TEST_F(Vitals, AHitWhileInvincibleLeavesHealthBarAndScreenAlone) {
    Manager().PlayerInvincible = true;
    Manager().PlayerDamage(50);
    EXPECT_EQ(Manager().Health, FullHealth);
    EXPECT_EQ(Bar(), 1);
    EXPECT_FALSE(Shown(Manager().HurtScreen));
}

// A call, a cut scene or a pan takes the controls or the heads-up display away; the hero cannot answer then.
TEST_F(Vitals, NoHitLandsWhileTheGameHoldsTheControls) {
    Manager().AllPlayerControls = Manager().AllControls->AddChild("PlayerControls");
    // One part is hidden at a time and shown again before the next, so either alone must block the
    // hit. The hit after the loop proves that nothing else was blocking it.
    for (const Ref<Object>& away : {Manager().AllPlayerControls, Manager().UserInterface}) {
        away->Hide();
        Manager().PlayerDamage(50);
        EXPECT_EQ(Manager().Health, FullHealth) << away->Name();
        away->Show();
    }
    Manager().PlayerDamage(50);
    EXPECT_EQ(Manager().Health, FullHealth - 50);
}

TEST_F(Vitals, TheHurtScreenStaysNinetyFramesAfterTheLastHit) {
    Manager().PlayerDamage(50);
    EXPECT_EQ(Manager().Health, 150);
    EXPECT_FLOAT_EQ(Bar(), 0.75f);
    Step(60);
    Manager().PlayerDamage(10);
    // This is 149 frames after the first hit but 89 after the second, so the screen is still up
    // only if each hit restarts the count.
    Step(89);
    EXPECT_TRUE(Shown(Manager().HurtScreen));
    Step();
    EXPECT_FALSE(Shown(Manager().HurtScreen));
}

TEST_F(Vitals, HealingStopsAtFullHealthWithTheBarFull) {
    Manager().PlayerDamage(20);
    // 180 plus 500 is cut to 200, so neither the health nor the bar can pass full.
    Manager().AddHealth(500);
    EXPECT_EQ(Manager().Health, FullHealth);
    EXPECT_EQ(Bar(), 1);
    EXPECT_TRUE(Shown(Manager().HealthUpTextFlash));
}

TEST_F(Vitals, RunningOutOfEnergyLocksItsControlsAndHintsOnceUntilRecharged) {
    GameManager& manager = Manager();
    manager.Energy = 30;
    // Asking for more than is left empties the store: 30 less 50 gives 0, not -20.
    manager.ConsumeEnergy(50);
    EXPECT_EQ(manager.Energy, 0);
    EXPECT_FALSE(manager.EnergyLightningButton->IsInteractable());
    EXPECT_FALSE(manager.JumpButton->Get<TouchButton>()->IsEnabled());
    EXPECT_FALSE(manager.JumpButtonSprite->Get<Image>()->BlocksTouches);
    EXPECT_TRUE(Shown(manager.InteractableTutorialWindow));
    EXPECT_EQ(manager.InteractableTutorialText->GetText(),
              "Go To An Energy Charger To Restore Energy For Special Moves.");

    // Hidden by hand, so the next attempt at zero would visibly reopen the hint if it were given
    // each time.
    manager.InteractableTutorialWindow->Hide();
    manager.ConsumeEnergy(50);
    EXPECT_EQ(manager.Energy, 0);
    EXPECT_FALSE(Shown(manager.InteractableTutorialWindow));

    manager.AddEnergy(1000);
    manager.AddEnergy(1000);
    EXPECT_EQ(manager.Energy, GameManager::MaximumEnergy);
    EXPECT_TRUE(manager.EnergyLightningButton->IsInteractable());
    EXPECT_TRUE(manager.JumpButton->Get<TouchButton>()->IsEnabled());
    EXPECT_EQ(manager.JumpButtonSprite->Get<Image>()->GetColor(), colors::White);
    EXPECT_TRUE(Shown(manager.EnergyShield));
}

TEST_F(Vitals, DyingTwiceBringsOneFailedScreenFiveSecondsLaterAndStopsTime) {
    Manager().PlayerDamage(FullHealth);
    // The second fatal hit finds the hero already dead, so it must neither send another event nor
    // start another countdown to the failed screen.
    Manager().PlayerDamage(FullHealth);
    EXPECT_TRUE(Manager().Dead);
    EXPECT_TRUE(Shown(Manager().DeathScreen));
    Wait(4.9s);
    EXPECT_FALSE(Shown(Manager().FailedScreen));
    Wait(0.2s);
    EXPECT_TRUE(Shown(Manager().FailedScreen));
    EXPECT_FALSE(Shown(Manager().MapCanvas));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(events, ElementsAre("PlayerDead"));
}

TEST_F(Vitals, DeathWaitsForTheCallTimerAndComesWithTheNextHit) {
    Manager().CallTimerStop = true;
    // Health goes below zero, to -10, but the hero does not die while the timer is stopped.
    // Clearing the flag alone is not what kills: death is decided at a hit, so the next point of
    // damage brings it at -11.
    Manager().PlayerDamage(FullHealth + 10);
    EXPECT_FALSE(Manager().Dead);
    Manager().CallTimerStop = false;
    Manager().PlayerDamage(1);
    EXPECT_TRUE(Manager().Dead);
    EXPECT_EQ(Manager().Health, -11);
}

TEST_F(Vitals, HintsShowTheirTextAndAnUnknownOneKeepsTheLast) {
    GameManager& manager = Manager();
    manager.ShowInteractableTutorialBox(3);
    // 8 has no text of its own, so the box keeps what 3 put there and stays open.
    manager.ShowInteractableTutorialBox(8);
    EXPECT_TRUE(Shown(manager.InteractableTutorialWindow));
    EXPECT_EQ(manager.InteractableTutorialText->GetText(), "Use The ATMs Around The City To Collect Coins.");
}

}  // namespace

/*
 * Checks the play manager's handling of kill coins, wreck effects and the health pick-up in the
 * shared city scene. The fixture starts the city and then adds the counter, so each test begins
 * with a ready manager and no mission board. The tests call the manager directly and read the
 * outcome from its fields, the stored settings or the scene.
 */
#include "core/settings/keys.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/city_fixture.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/storage/settings.h"

namespace {

class Rewards : public CityTest {
protected:
    Rewards() {
        Begin();
        Manager().hudPanelHandler = AddObject("Counter").Add<HudPanelHandler>();
    }
};

TEST_F(Rewards, KillCoinsAreKeptOnlyWhileTheBoardRunsAndNoQuestIsGivenUp) {
    Manager().addcoins(75);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 0);
    MapMissionManager& board = AddObject("Board").Add<MapMissionManager>();
    Manager().addcoins(75);
    // Three awards of 75 are made but only the middle one is stored: the first comes before a
    // board exists and this flag blocks the third, so the total stays 75.
    board.isAbortQuest = true;
    Manager().addcoins(75);
    EXPECT_EQ(Settings::GetInt(keys::Coins), 75);
}

TEST_F(Rewards, WreckEffectsAreUsedInTurnAndTheOldestIsTakenAgain) {
    Object& wrecks = AddObject("Wrecks");
    for (const char* name : {"A", "B"})
        Manager().EffectOnDestroyTrafficCars.push_back(wrecks.AddHiddenChild(name));
    Object& car = AddObject("Car").SetPosition({5, 0, 5});
    // With two effects and three wrecks the slots used are 0, 1 and 0, which leaves the index at
    // 1.
    for (int wreck = 0; wreck < 3; ++wreck) Manager().EnableParticlesOnKillingTrafficCars(car);
    EXPECT_TRUE(wrecks.Child(0)->IsActive());
    EXPECT_THAT(wrecks.Child(1)->Position(), IsNear(Vec3(5, 0, 5)));
    EXPECT_EQ(Manager().currentkillingEffect, 1);
}

TEST_F(Rewards, OneHealthPickUpIsOutAtATime) {
    Manager().HealthPickUpObject = AddHiddenObject("Pick-up");
    Object& first = AddObject("First").SetPosition({1, 0, 0});
    Object& second = AddObject("Second").SetPosition({9, 0, 0});
    Manager().ActivateHealthPickUp(first);
    Manager().ActivateHealthPickUp(second);
    EXPECT_TRUE(Manager().HealthPickUpActive);
    EXPECT_THAT(Manager().HealthPickUpObject->Position(), IsNear(Vec3(1, 0, 0)));
}

}  // namespace

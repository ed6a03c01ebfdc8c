// The flying forms in the real city, played by keys: each is entered, climbs, flies a block with its wings
// or rotor heard and beating harder, and turns both ways; the eagle and the dragon bring up the flying squad
// and shoot it down. What every form does is in the forms' test.
#include <algorithm>
#include <cmath>

#include "character/drone/drone_movement.h"
#include "character/forms/transformation_animation_manager.h"
#include "content/population/foes_foot.h"
#include "content/scenes/city/city_forms.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "support/sheets.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/flying_tank_health.h"
#include "world/spawning/flying_enemy_spawning.h"

namespace {

struct Flyer {
    Players form;
    const char* name;
    // Entered from the fan; otherwise taken over.
    bool fromFan;
};

void PrintTo(const Flyer& flyer, std::ostream* out) { *out << flyer.name; }

class FlyerForms : public GameTest, public testing::WithParamInterface<Flyer> {
protected:
    void SetUp() override {
        Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
        GameManager::Instance->PlayerInvincible = true;
        HoldCalls();
        Wait(1s);
    }

    void Enter(const Flyer& flyer) {
        if (flyer.fromFan) {
            Stroke("Tab");
            Stroke(FanKeyOf(flyer.form));
        } else {
            TransformationAnimationManager::Instance->Tramsformation_fun(flyer.form);
        }
        ASSERT_TRUE(WaitUntil([&] { return Switcher().CurrentAcivePlayer == flyer.form; }, 5s));
        Wait(.5s);
    }

    void Hold(const char* key, Duration time) {
        game->Key(key, true);
        Wait(time);
        game->Key(key, false);
    }

    static TransformationAnimationManager& Switcher() { return *TransformationAnimationManager::Instance; }
    static Object& Rig() { return *TransformationAnimationManager::Active().PlayerModel; }
    static Vec3 Ahead(float metres) { return Rig().Position() + Normalized(Flat(Rig().Forward())) * metres; }
};

TEST_P(FlyerForms, IsEnteredFliesABlockAndTurnsByItsOwnControls) {
    const Flyer& flyer = GetParam();
    Enter(flyer);
    EXPECT_EQ(TransformationAnimationManager::Active().PlayerName, flyer.name);
    ASSERT_TRUE(Touchable("FlyerFire")) << "its own controls show";
    EXPECT_TRUE(Rig().Get<DroneMovement>()->engine->IsPlaying()) << "its wings or rotor are heard";
    const Vec3 start = Rig().Position();

    // Its holding of a height is the drive's to show: here the squad's shots may knock it about.
    Hold("Space", 2s);
    EXPECT_GT(Rig().Position().y - start.y, 10);

    game->Key("W", true);
    EXPECT_TRUE(WaitUntil([&] { return Distance(Flat(Rig().Position()), Flat(start)) > 50; }, 6s));
    EXPECT_GT(Rig().Get<DronePropelers>()->Throttle(), .8f) << "its wings beat harder or its rotor faster";
    game->Key("W", false);

    const float heading = Rig().WorldEuler().y;
    Hold("Right", 1s);
    Wait(.5s);
    const float turned = DeltaAngle(heading, Rig().WorldEuler().y);
    EXPECT_GT(turned, 45) << "the right arrow turns it right";
    Hold("Left", .5s);
    Wait(.5s);
    EXPECT_LT(DeltaAngle(heading, Rig().WorldEuler().y), turned - 20) << "and the left one back";

    // Back to the robot by the fan.
    Stroke("Tab");
    Stroke("1");
    EXPECT_TRUE(WaitUntil([] { return Switcher().CurrentAcivePlayer == Players::Robot; }, 5s));
}

// For the eye: each in flight over the street, and firing, in the folder that LIRRA_PICTURES names.
TEST_P(FlyerForms, DISABLED_PicturesInFlight) {
    const std::string name = GetParam().name;
    Stroke("Tab");
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", name + "-fan");
    Stroke("Tab");
    Enter(GetParam());
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", name + "-landed");
    Hold("Space", 1.2s);
    game->Key("W", true);
    game->Key("Right", true);
    Wait(.6s);
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", name + "-flying");
    game->Key("Right", false);
    game->Key("F", true);
    Wait(.7s);
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", name + "-firing");
    game->Key("F", false);
    game->Key("W", false);
}

INSTANTIATE_TEST_SUITE_P(City, FlyerForms,
                         testing::Values(Flyer{Players::Eagel, "Eagle", true},
                                         Flyer{Players::Dragon, "Dragon", true},
                                         Flyer{Players::Helicopter, "Helicopter", false}),
                         [](const testing::TestParamInfo<Flyer>& info) {
                             return std::string(info.param.name);
                         });

// The squad comes up for the winged forms alone, and falls to their shots.
TEST_P(FlyerForms, TheFlyingSquadComesUpForTheWingedAndFallsToTheirShots) {
    const Flyer& flyer = GetParam();
    Enter(flyer);
    flyingEnmeySpawningsys& squad = *flyingEnmeySpawningsys::instance;
    if (flyer.form == Players::Helicopter) {
        EXPECT_EQ(squad.Current_active_flyEnemy, 0);
        return;
    }
    ASSERT_GT(squad.Current_active_flyEnemy, 0);
    Object& member = *squad.Flying_Enemies.front();
    ASSERT_TRUE(member.IsActive());
    FlyingTankHealth& health = *member.Get<FlyingTankHealth>();
    const int before = health.Health;
    member.SetPosition(Ahead(14) - Vec3(0, 1, 0));
    game->Key("F", true);
    Wait(.8s);
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", std::string(flyer.name) + "-at-the-squad");
    Wait(1.2s);
    game->Key("F", false);
    EXPECT_TRUE(health.IsDead || health.Health < before);
}

}  // namespace

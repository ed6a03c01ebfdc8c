/*
 * Fires the robot's element attacks in the running city and checks what they do to bodies ahead of
 * it, to the robot itself and to the sky. Play comes first in a test, because Hub, AddDummy and
 * Press look the hero up in the live scene. A test then hands one input flag to the hub through
 * Press, lets game time pass with Wait, and reads the hub's flags or a Dummy's count. The last
 * test only saves pictures, and its DISABLED_ prefix keeps GoogleTest from running it by default.
 */
#include "app/game.h"
#include "character/health/hitable.h"
#include "character/hub/robot_controller.h"
#include "combat/specials/elements/fire_torch_ability.h"
#include "combat/specials/elements/tornado_ability.h"
#include "content/skies.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

// Stands in the street and counts what it takes.
class Dummy : public Component, public Zorvik::IHitable {
public:
    int hits = 0;
    // Both arguments are dropped, so the count is of blows and not of damage, however hard each
    // one is.
    void ApplyDamage(float, bool) override { ++hits; }
};

class Elements : public GameTest {
protected:
    void Play() {
        Launch({.scene = "GamePlayMain"});
        Wait(.5s);
    }

    // The heads-up display gives each element its button; here the press is handed to the robot as its
    // input would hand it, in a step of its own.
    void Press(bool Zorvik::InputModel::*button) {
        // A copy of the hub's present input, so the press changes one flag and leaves the others
        // as they were.
        Zorvik::InputModel model = Hub().actualInput;
        model.*button = true;
        Hub().Input(model);
        game->Step();
    }

    // A body `ahead` metres in front of the robot.
    static Dummy& AddDummy(float ahead) {
        const Object& hero = *FindHeroModel();
        Object& body = AddObject("Dummy").SetPosition(hero.Position() + hero.Forward() * ahead);
        // 1.8 m high with its centre .9 m up, the capsule reaches down to the body's origin, which
        // is level with the robot's.
        body.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
        return body.Add<Dummy>();
    }

    static Zorvik::RobotController& Hub() { return *FindHeroModel()->Get<Zorvik::RobotController>(); }

    // Until the robot's clips have the elements' states, asking for one is reported; nothing else may be.
    static void OnlyMissingStates() {
        for (const std::string& error : Errors())
            EXPECT_THAT(error, testing::HasSubstr("has no state")) << error;
    }
};

TEST_F(Elements, TheTorchBurnsWhatStandsBeforeTheRobotAndTheTornadoWhatItSweeps) {
    Play();
    Dummy& torched = AddDummy(3);
    std::cerr << "abilities " << Hub().allAbilities.size() << " torch "
              << bool(FindHeroModel()->Get<Zorvik::FireTorchAbility>()) << " touchable "
              << Touchable("FireTorch").has_value() << " charge "
              << FindHeroModel()->Get<Zorvik::FireTorchAbility>()->fireTorchLocalTimer << " custom "
              << Hub().customAction << Hub().isAiming << Hub().isRopeActive << Hub().isDead << "\n";
    Press(&Zorvik::InputModel::fireTorchInput);
    EXPECT_TRUE(FindHeroModel()->Get<Zorvik::FireTorchAbility>()->fireTorchActive);
    const Ref<Object> roar = FindHeroModel()->Find("FireTorch")->Find("Roar");
    EXPECT_TRUE(roar->IsActive()) << "heard while it burns";
    Wait(1.2s);
    // A single hit as the torch lights is not enough: the second must also land within the 1.2 s.
    EXPECT_GE(torched.hits, 2) << "again while it stands in the flames";
    FindHeroModel()->Get<Zorvik::FireTorchAbility>()->EndFireTorchTimer();
    EXPECT_FALSE(roar->IsActive());
    // The first body goes before the second comes, leaving the tornado only the one 1.5 m ahead.
    Destroy(torched.Self());

    Dummy& swept = AddDummy(1.5f);
    Press(&Zorvik::InputModel::tornadoInput);
    EXPECT_TRUE(Hub().isTornadoActive);
    for (const Ref<Model>& model : FindHeroModel()->GetAll<Model>())
        EXPECT_FALSE(model->IsEnabled()) << "the tornado stands in for the robot";
    Wait(1s);
    EXPECT_GE(swept.hits, 1);
    // The same flag works as a switch: pressed while the tornado is up, it ends it.
    Press(&Zorvik::InputModel::tornadoInput);
    EXPECT_FALSE(Hub().isTornadoActive);
}

TEST_F(Elements, TwoFireBallsFlyFromTheRobotsHandsIntoWhatItFaces) {
    Play();
    Dummy& target = AddDummy(10);
    Press(&Zorvik::InputModel::fireBallThrowInput);
    Wait(1.5s);
    // An exact count, so a ball that misses fails the test, and so does a third hit.
    EXPECT_EQ(target.hits, 2);
    EXPECT_TRUE(Hub().customAction) << "the throw plays on";
    Wait(1s);
    // With the check before it, this places the end of the throw between about 1.5 s and 2.5 s
    // after the press.
    EXPECT_FALSE(Hub().customAction);
}

TEST_F(Elements, TheWeatherDarkensTheCityForAMomentAndTheMissilesFly) {
    Play();
    const Sky day = Atmosphere::Current().Sky;
    Press(&Zorvik::InputModel::WeatherEffect);
    EXPECT_NE(Atmosphere::Current().Sky, day);
    EXPECT_TRUE(FindNamed("LightningStorm"));
    Wait(4.5s);
    EXPECT_EQ(Atmosphere::Current().Sky, day);

    Press(&Zorvik::InputModel::RunMizzileAttack);
    Wait(1s);
    EXPECT_TRUE(FindNamed("MissileRain"));
}

}  // namespace

namespace {

// Pictures of the elements in the street, for the eye.
TEST_F(Elements, DISABLED_InTheStreet) {
    Play();
    const std::filesystem::path folder = SheetFolder("ELEMENT_SHEETS", "element-sheets");
    const auto shoot = [&](const char* name) {
        SavePng(game->Draw().picture, folder / (std::string(name) + ".png"));
    };
    Press(&Zorvik::InputModel::fireBallThrowInput);
    Wait(.95s);
    shoot("city-fire-balls");
    Wait(1.5s);
    Press(&Zorvik::InputModel::fireTorchInput);
    Wait(1s);
    shoot("city-torch");
    FindHeroModel()->Get<Zorvik::FireTorchAbility>()->EndFireTorchTimer();
    Wait(1s);
    Press(&Zorvik::InputModel::tornadoInput);
    Wait(1s);
    shoot("city-tornado");
    Press(&Zorvik::InputModel::tornadoInput);
    Press(&Zorvik::InputModel::RunMizzileAttack);
    Wait(1.1s);
    shoot("city-missiles");
    Press(&Zorvik::InputModel::WeatherEffect);
    // Goes frame by frame and stops at the first that has a bolt, so that the picture catches it;
    // after 120 frames without one the picture is taken all the same.
    for (int frame = 0; frame < 120 && !FindNamed("LightningBolt"); ++frame) game->Step();
    shoot("city-storm");
}

}  // namespace

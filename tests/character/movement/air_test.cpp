/*
 * Follows a hero through jumps, falls, glides and flight, reading its body, hub flags and animator
 * after chosen frames. The airborne ability sets the length of the ground ray, adds pull to a fall
 * and decides on a glide, and the flying ability takes gravity away and gives it back. Each
 * fixture builds on the one before: one listens for jump and flight events, one starts a fast
 * fall, one wires the flight buttons. The heroes need a frame before a test steps in, since the
 * hub initialises its abilities in its first.
 */
#include "character/hero_rig.h"
#include "core/events/event_manager.h"
#include "support/probe.h"

namespace {

using Zorvik::AirborneAbility;
using Zorvik::EventManager;
using Zorvik::FlyingAbility;
using Zorvik::JumpAbility;

class Air : public HeroRig {
protected:
    Air() {
        EventManager::onJumpStarted.Add(listener, [this] { ++jumps; });
        EventManager::onFlyChanged.Add(listener, [this](bool flying) { flights.push_back(flying); });
    }

    Probe& listener = AddObject("Listener").Add<Probe>();
    int jumps = 0;
    // Keeps each change of flight in order, so that a test sees a doubled or missing notification
    // as well as the final state.
    std::vector<bool> flights;
};

TEST_F(Air, AJumpThrowsTheHeroUpOnceAndLandsIt) {
    const Hero hero = AddHero({.abilities = AllMoves});
    Step();
    Tap("Space");
    // Two frames, because a tap is latched after the physics steps of its own frame and acts in
    // those of the next.
    Step(2);
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(hero.hub.isGrounded);
    EXPECT_GT(hero.body.Velocity().y, 5);
    EXPECT_NEAR(hero.animator.GetFloat("jump"), hero.body.Velocity().y, 0.5f);
    // While the hero rises the ray is short. At its full 0.3 it could still reach the ground just
    // left and make the hero count as standing.
    EXPECT_EQ(hero.hub.groundCheckDistance, AirborneAbility::RisingGroundCheckDistance) << "rising";

    Tap("Space");
    Step(3);
    EXPECT_EQ(jumps, 1) << "no jump in the air";
    Wait(0.4s);
    EXPECT_LT(hero.body.Velocity().y, 0);
    EXPECT_EQ(hero.hub.groundCheckDistance, 0.3f) << "falling";
    Wait(1s);
    EXPECT_TRUE(hero.hub.isGrounded);
    EXPECT_NEAR(hero.rig.Position().y, 0, 0.01f);
}

// Put down on the ground while its ray was short, at no vertical speed at all, the hero is not rising: it
// feels the ground again instead of hanging there, neither standing nor falling.
TEST_F(Air, AHeroAtRestWithTheShortRayStandsAgain) {
    const Hero hero = AddHero({.abilities = AllMoves});
    Step();
    hero.hub.groundCheckDistance = AirborneAbility::RisingGroundCheckDistance;
    Step(3);
    EXPECT_TRUE(hero.hub.isGrounded);
    EXPECT_EQ(hero.hub.groundCheckDistance, 0.3f);
    Hold("W");
    Wait(1s);
    EXPECT_GT(hero.rig.Position().z, 1) << "and walks";
}

TEST_F(Air, NoJumpDuringACustomActionNorOnARope) {
    const Hero hero = AddHero({.abilities = AllMoves});
    Step();
    hero.hub.customAction = true;
    Tap("Space");
    Step(3);
    // The first tap has had its three frames under the custom action. Now the rope alone stands in
    // the way of the second, so each condition is tried by itself.
    hero.hub.customAction = false;
    hero.hub.isRopeActive = true;
    Tap("Space");
    Step(3);
    EXPECT_EQ(jumps, 0);
    EXPECT_TRUE(hero.hub.isGrounded);
}

TEST_F(Air, TheLeadingLegFollowsTheRunCycle) {
    const Hero hero = AddHero({.abilities = AllMoves});
    Hold("W");
    std::set<float> legs;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        legs.insert(hero.animator.GetFloat("jumpLeg"));
    }
    // Asks for a superset because the parameter may take other values on the way. What matters is
    // that both legs, -1 and 1, lead at some time in the run.
    EXPECT_THAT(legs, testing::IsSupersetOf({-1.f, 1.f}));
}

TEST_F(Air, AFallPullsHarderThanTheWorld) {
    const Hero hero = AddHero({.at = {0, 50, 0}, .abilities = AllMoves});
    Step();
    Wait(0.5s);
    // The fall gets the world's 9.81 and as much again from the ability, so half a second gives
    // about -9.81 m/s where the world alone would give half of that.
    EXPECT_NEAR(hero.body.Velocity().y, -2 * 9.81f * 0.5f, 0.5f);
    EXPECT_FALSE(hero.hub.isGliding);
}

class Glide : public Air {
protected:
    // Falling at 12 m/s from 40 m, with nothing below but what the test puts there.
    Hero Faller() {
        ground.Hide();
        const Hero hero = AddHero({.at = {0, 40, 0}, .abilities = AllMoves});
        Step();
        // The effect is handed over before the fall is made fast, so it is in place when the glide
        // starts and has to show it.
        hero.Ability<AirborneAbility>().particles = effect;
        hero.body.SetVelocity({0, -12, 0});
        return hero;
    }

    Object& Roof(float below, bool trigger) {
        // The box is 0.5 m high and set 0.25 m down, which puts its top exactly at the object's
        // height. Roof(4, ...) therefore has its surface at y = 36, four metres under a hero at
        // 40.
        Object& roof = AddObject("Roof").SetLayer(layers::Buildings).SetPosition({0, 40 - below, 0});
        roof.Add<BoxCollider>(Vec3(10, 0.5f, 10), Vec3(0, -0.25f, 0)).SetTrigger(trigger);
        return roof;
    }

    Object& effect = AddHiddenObject("GlideEffect");
};

TEST_F(Glide, AFastFallWithRoomBelowGlides) {
    const Hero hero = Faller();
    Frame(0.02);
    EXPECT_TRUE(hero.hub.isGliding);
    EXPECT_TRUE(hero.Ability<AirborneAbility>().isGliding);
    EXPECT_TRUE(effect.IsShown());
    Step();
    EXPECT_TRUE(hero.animator.GetBool("isGliding"));

    // The speed is read just before the frame, so the check is on the gain alone: 1.25 x 9.81 x
    // 0.1, about 1.23 m/s, against 1.96 without a glide.
    const float before = hero.body.Velocity().y;
    Frame(0.1);
    EXPECT_NEAR(hero.body.Velocity().y - before, -1.25f * 9.81f * 0.1f, 0.05f)
        << "a quarter of the extra pull";
}

TEST_F(Glide, ATriggerBelowLeavesRoomButARoofDoesNot) {
    // Nearer than the solid roof that denies a glide at 4 m, so distance cannot be the reason that
    // this one leaves room.
    Roof(3, true);
    const Hero overTrigger = Faller();
    Frame(0.02);
    EXPECT_TRUE(overTrigger.hub.isGliding);
}

TEST_F(Glide, ARoofFourMetresBelowLeavesNoRoom) {
    Roof(4, false);
    const Hero hero = Faller();
    Frame(0.02);
    EXPECT_FALSE(hero.hub.isGliding);
    EXPECT_FALSE(effect.IsShown());
}

TEST_F(Glide, ASlowFallDoesNotGlide) {
    const Hero hero = Faller();
    // Replaces the 12 m/s that the helper gave. With the same height and the same empty space
    // below, speed is the one thing that differs from the gliding case.
    hero.body.SetVelocity({0, -9, 0});
    Frame(0.02);
    EXPECT_FALSE(hero.hub.isGliding);
}

TEST_F(Glide, GroundOrARopeEndsIt) {
    const Hero hero = Faller();
    Frame(0.02);
    ASSERT_TRUE(hero.hub.isGliding);
    // A roof this near would keep a glide from starting. Put there afterwards it changes nothing,
    // so the room below counts at the start and not while the glide lasts.
    Roof(1, false);
    Frame(0.02);
    EXPECT_TRUE(hero.hub.isGliding) << "the glide goes on over a roof";
    hero.hub.isRopeActive = true;
    Frame(0.02);
    EXPECT_FALSE(hero.hub.isGliding);
    EXPECT_FALSE(effect.IsShown());
}

TEST_F(Glide, TheLandingStateRestartsTheLandingEffect) {
    Diary diary;
    const Hero hero = AddHero({.abilities = AllMoves, .states = [](ControllerBuilder& builder) {
                                   builder.State("Land", Clip::Once(0.3f))
                                       .EnteredBy("land")
                                       .Attach<Zorvik::GlidingCompleted>()
                                       .To("Move");
                               }});
    Object& dust = hero.rig.AddChild("Dust");
    dust.Add<Probe>("dust", diary);
    hero.hub.particle = dust;
    Step();
    // Drops what the probe wrote while the scene came up, which would otherwise include an enable
    // that has nothing to do with landing.
    diary.clear();
    hero.animator.SetTrigger("land");
    Step(2);
    // Keeps the enable and disable lines and leaves out the rest. Off and then on, in that order,
    // is what makes an effect that is already showing start again.
    std::erase_if(diary, [](const std::string& line) { return !line.ends_with("able"); });
    EXPECT_THAT(diary, testing::ElementsAre("dust disable", "dust enable"));
    // The probe writes to a local of this test, while the fixture and its objects live on after
    // the body returns. Torn down later, they would write to a diary that no longer exists.
    runtime.reset();  // while the diary lasts
}

class Flight : public Air {
protected:
    Flight() {
        // Lets the hub initialise its abilities before their button lists are filled in.
        Step();
        auto& flight = hero.Ability<FlyingAbility>();
        flight.buttonToTurnOn = {flyingButtons};
        flight.buttonToTurnOff = {groundButtons};
    }

    const Hero hero = AddHero({.abilities = AllMoves});
    Object& flyingButtons = AddHiddenObject("FlyingButtons");
    Object& groundButtons = AddObject("GroundButtons");
};

TEST_F(Flight, ItTakesOffFromTheGroundAndFliesWhereTheCameraLooks) {
    Tap("G");
    Step(2);
    EXPECT_TRUE(hero.hub.isFlying);
    EXPECT_FALSE(hero.body.UsesGravity());
    EXPECT_TRUE(flyingButtons.IsShown());
    EXPECT_FALSE(groundButtons.IsShown());
    EXPECT_THAT(flights, testing::ElementsAre(true));
    EXPECT_TRUE(hero.animator.GetBool("isFlying"));

    Hold("R");
    Wait(0.5s);
    EXPECT_GT(hero.rig.Position().y, 5);
    Hold("R", false);
    // Pitched up 30 degrees and turned to +x, the camera's forward times 8 m/s is about (6.9, 4,
    // 0): flight climbs where the camera looks, without the R key.
    camera.SetWorldEuler({-30, 90, 0});
    Hold("W");
    Wait(0.5s);
    EXPECT_THAT(hero.body.Velocity(), IsNear(8.f * camera.Forward(), 0.01f));
    EXPECT_NEAR(hero.rig.WorldEuler().y, 90, 5) << "it turns with the camera";

    Hold("W", false);
    Tap("G");
    Step(2);
    EXPECT_FALSE(hero.hub.isFlying) << "the same button ends it in the air";
    EXPECT_TRUE(hero.body.UsesGravity());
    EXPECT_TRUE(groundButtons.IsShown());
    EXPECT_THAT(flights, testing::ElementsAre(true, false));
}

TEST_F(Flight, NotFromTheAirNorDuringACustomAction) {
    hero.hub.customAction = true;
    Tap("G");
    Step(2);
    EXPECT_FALSE(hero.hub.isFlying);
    hero.hub.customAction = false;

    Tap("Space");
    Step(5);
    // Makes sure that the jump did leave the ground, or the refusal below would say nothing about
    // being in the air.
    ASSERT_FALSE(hero.hub.isGrounded);
    Tap("G");
    Step(2);
    EXPECT_FALSE(hero.hub.isFlying);
    // An empty list goes further than the flag: a flight that began and ended again between the
    // checks would have left two entries.
    EXPECT_TRUE(flights.empty());
}

TEST_F(Flight, ACustomActionHoldsTheVelocity) {
    Tap("G");
    Hold("R");
    Wait(0.2s);
    ASSERT_TRUE(hero.hub.isFlying);
    hero.hub.customAction = true;
    // The climb key goes up during the custom action, yet the climb stays at 15 m/s. Input is not
    // turned into velocity until the action is over.
    Hold("R", false);
    Wait(0.2s);
    EXPECT_NEAR(hero.body.Velocity().y, 15, 0.01f);
}

TEST_F(Flight, TheEndFlyingNotificationOrDeathEndsIt) {
    Tap("G");
    Step(2);
    EventManager::DoFireEndFlying();
    EXPECT_FALSE(hero.Ability<FlyingAbility>().isFlying);
    EXPECT_TRUE(hero.body.UsesGravity());

    // Time to fall back to the ground, since the second flight can start from nowhere else.
    Wait(0.5s);
    Tap("G");
    Step(2);
    ASSERT_TRUE(hero.hub.isFlying);
    hero.health.ApplyDamage(100, false);
    EXPECT_FALSE(hero.Ability<FlyingAbility>().isFlying);
    EXPECT_TRUE(groundButtons.IsShown());
    // Both endings report themselves once, the notification and the death alike, so the starts and
    // ends alternate.
    EXPECT_THAT(flights, testing::ElementsAre(true, false, true, false));
}

}  // namespace

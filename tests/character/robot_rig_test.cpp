// The moves on the robot's own model and controller, as content puts them together.
#include "character/hero_rig.h"
#include "character/hub/state_call_backs.h"
#include "content/clips/hero/robot_controller.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/robot.h"
#include "platform/render/model.h"

namespace {

class RobotRig : public HeroRig {
protected:
    RobotRig() { Step(); }

    static AnimatorControllerPtr RobotController() {
        return controllers::Robot({
            .customAction = [] { return std::make_unique<Zorvik::CustomActionCallBack>(); },
            .glidingCompleted = [] { return std::make_unique<Zorvik::GlidingCompleted>(); },
        });
    }

    const Hero hero =
        AddHero({.abilities = AllMoves,
                 .controller = RobotController(),
                 .dress = [](Object& rig, Zorvik::RobotController& hub) {
                     rig.Add<Model>(models::Robot());
                     auto& animator = *rig.Get<Animator>();
                     animator.On(clips::HeroSounds.footstep).Bind(hub, &Zorvik::RobotController::RunSound);
                     animator.On(clips::HeroSounds.push).Bind(hub, &Zorvik::RobotController::Play_JumbSound);
                     // The dust starts hidden, so seeing it shown later means that something
                     // during the run turned it on.
                     hub.particle = rig.AddHiddenChild("Dust");
                 }});
};

// One hero goes through the moves in a row, so a stage that fails to land or to return to its
// normal state spoils the ones after it.
TEST_F(RobotRig, RunsJumpsGlidesFliesAndDiesOnItsOwnClips) {
    Hold("Left Shift");
    Wait(1.5s);
    EXPECT_GT(hero.body.Velocity().z, 4) << "the sprint clip's pace";
    EXPECT_EQ(hero.animator.CurrentState().name, "Locomotion");

    // Shift is still down, so this is a jump out of a sprint; it is let go in the air, and the
    // hero has 1.5 s to land.
    Tap("Space");
    Wait(0.2s);
    EXPECT_FALSE(hero.hub.isGrounded);
    Hold("Left Shift", false);
    Wait(1.5s);
    EXPECT_TRUE(hero.hub.isGrounded);

    // Sixty metres leave room for the fall to turn into a glide within 1.5 s, and the 8 s after
    // that must be enough to reach the ground.
    hero.rig.SetPosition({0, 60, 0});
    Wait(1.5s);
    EXPECT_TRUE(hero.hub.isGliding);
    EXPECT_TRUE(hero.animator.IsIn("Glide"));
    Wait(8s);
    EXPECT_TRUE(hero.hub.isGrounded);
    EXPECT_FALSE(hero.hub.isGliding);
    EXPECT_TRUE(hero.hub.particle->IsShown()) << "the landing after the glide restarts the dust";

    // G goes into flight and R climbs; the second G, after R is let go, leaves the flight and lets
    // the hero come down.
    Tap("G");
    Hold("R");
    Wait(0.5s);
    EXPECT_TRUE(hero.animator.IsIn("Flight"));
    EXPECT_GT(hero.rig.Position().y, 5);
    Hold("R", false);
    Tap("G");
    Wait(3s);
    EXPECT_TRUE(hero.hub.isGrounded);

    hero.health.ApplyDamage(100, false);
    Wait(2s);
    EXPECT_TRUE(hero.animator.IsIn("Death"));
    // Healing is what brings the hero out of Death; the 3 s cover the way back to Locomotion.
    hero.health.HealPlayer();
    Wait(3s);
    EXPECT_TRUE(hero.animator.IsIn("Locomotion"));
}

}  // namespace

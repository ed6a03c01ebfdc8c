/*
 * Puts a hero with AllMoves under a camera at yaw 90 and checks which way it faces, how fast it
 * goes and when it strafes. The tests hold keys or set hub flags, let time pass, then read the
 * heading, the body's velocity and the abilities' own fields. The wait matters, since turning and
 * pace build up over physics steps.
 */
#include "character/hero_rig.h"

namespace {

using Zorvik::FreeMovementAbility;

class FreeMovement : public HeroRig {
protected:
    // The yaw makes the camera's forward +X and its right -Z. The pitch of 20 must drop out, as
    // the paces expected below lie flat.
    FreeMovement() { camera.SetWorldEuler({20, 90, 0}); }

    float Heading() const { return hero.rig.WorldEuler().y; }

    const Hero hero = AddHero({.abilities = AllMoves});
};

TEST_F(FreeMovement, SprintWithTheStickReleasedRunsAlongTheCamera) {
    Hold("Left Shift");
    Wait(1.5s);
    EXPECT_EQ(hero.Ability<FreeMovementAbility>().moveAmount, 2.5f);
    EXPECT_NEAR(Heading(), 90, 1);
    EXPECT_THAT(hero.body.Velocity(), IsNear(Vec3(5, 0, 0), 0.1f)) << "the sprint clip's pace";
    EXPECT_TRUE(hero.hub.isGrounded);
    EXPECT_NEAR(hero.rig.Position().y, 0, 0.01f);
}

TEST_F(FreeMovement, TheStickWalksAndTurnsTheHeroOnTheGroundOnly) {
    Hold("D");
    Wait(1.5s);
    EXPECT_EQ(hero.Ability<FreeMovementAbility>().moveAmount, 1);
    EXPECT_NEAR(Heading(), 180, 1) << "the camera's right";
    EXPECT_THAT(hero.body.Velocity(), IsNear(Vec3(0, 0, -2), 0.1f));

    Hold("D", false);
    Wait(1s);
    EXPECT_THAT(hero.body.Velocity(), IsNear(Vec3(0), 0.05f)) << "the idle clip stands still";
    EXPECT_NEAR(Heading(), 180, 1) << "a released stick keeps the heading";

    // From 20 m up, half a second of falling ends well above the ground. The heading is 180 here
    // and W asks for 90, so the turn shows apart from the sideways 1 m/s, which root motion would
    // overwrite.
    hero.rig.SetPosition({0, 20, 0});
    Step(2);
    hero.body.SetVelocity({1, 0, 0});
    Hold("W");
    Wait(0.5s);
    EXPECT_FALSE(hero.hub.isGrounded);
    EXPECT_NEAR(hero.body.Velocity().x, 1, 0.01f) << "root motion moves no one in the air";
    EXPECT_NEAR(Heading(), 90, 5) << "but it still turns";
}

TEST_F(FreeMovement, NoTurnWhileFlagsHoldItAndNoPaceWhileDead) {
    Step();
    hero.hub.isClimbing = true;
    Hold("D");
    Wait(0.5s);
    EXPECT_NEAR(Heading(), 0, 0.01f);
    EXPECT_EQ(hero.body.Velocity(), Vec3(0)) << "nor a pace while climbing";
    // Cleared before the fatal damage, so the second half rests on death alone while D is still
    // held.
    hero.hub.isClimbing = false;
    hero.health.ApplyDamage(100, false);
    Wait(0.5s);
    EXPECT_NEAR(Heading(), 0, 0.01f);
    EXPECT_EQ(hero.body.Velocity(), Vec3(0));
}

TEST_F(FreeMovement, ATornadoFormRunsAtItsOwnPace) {
    hero.Ability<FreeMovementAbility>().tornadoMovement = 2;
    hero.hub.isTornadoActive = true;
    // At yaw 0 the stick's W points to +Z, and 4 is twice the pace the stick gives outside the
    // form.
    camera.SetWorldEuler({0, 0, 0});
    Hold("W");
    Wait(1.5s);
    EXPECT_THAT(hero.body.Velocity(), IsNear(Vec3(0, 0, 4), 0.1f));
}

TEST_F(FreeMovement, SprintingShowsItsEffect) {
    Object& dust = hero.rig.AddChild("Dust");
    hero.Ability<FreeMovementAbility>().sprintParticles = dust;
    Hold("W");
    Wait(0.2s);
    EXPECT_FALSE(dust.IsShown());
    // W stays down when Shift joins it, so sprinting alone accounts for the effect.
    Hold("Left Shift");
    Wait(0.2s);
    EXPECT_TRUE(dust.IsShown());
}

using Zorvik::StrafeMovementAbility;

TEST_F(FreeMovement, ACustomActionStrafesFacingTheCamera) {
    Step();
    hero.hub.customAction = true;
    Hold("D");
    Wait(1s);
    EXPECT_TRUE(hero.hub.isStrafing);
    EXPECT_TRUE(hero.animator.GetBool("isStrafing"));
    EXPECT_EQ(hero.Ability<StrafeMovementAbility>().strafe, 1);
    EXPECT_NEAR(Heading(), 90, 1) << "the camera's forward, not the stick's way";
    EXPECT_THAT(hero.body.Velocity(), IsNear(Vec3(2, 0, 0), 0.1f))
        << "the clip's pace, on the strafe's terms";

    hero.hub.customAction = false;
    Wait(0.1s);
    EXPECT_FALSE(hero.hub.isStrafing);
}

TEST_F(FreeMovement, AimingStrafes) {
    Step();
    hero.hub.isAiming = true;
    Step();
    EXPECT_TRUE(hero.hub.isStrafing);
    hero.hub.isAiming = false;
    Step();
    EXPECT_FALSE(hero.hub.isStrafing);
}

}  // namespace

#include "content/clips/hero/robot_controller.h"

#include "content/clips/hero/robot_fighting.h"
#include "content/clips/humanoid/climbing.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/flight.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/roping.h"
#include "content/clips/humanoid/strafing.h"

using namespace clips;

namespace {

// The animator's speed value of each gait: the stick gives up to 1, and sprinting adds 1.5.
constexpr float WalkAmount = .3f;
constexpr float SprintAmount = 2.5f;
// Vertical speeds, metres a second, that tell a leap and a drop from a bump in the ground.
constexpr float Rising = 2;
constexpr float Dropping = -3;
// Speed values at which a landing or a pant gives way to running.
constexpr float Moving = .5f;
constexpr float Stirring = .2f;
// How long a rope flight takes to leave the ground it was shot from, in laps of its one-second clips.
constexpr float Airborne = .8f;

// What the base layer of each kind of state leaves by.
ControllerBuilder& Takeoffs(ControllerBuilder& builder) {
    return builder.To("Jump")
        .IfNot("isGrounded")
        .IfAbove("jump", Rising)
        .To("Fall")
        .IfNot("isGrounded")
        .IfBelow("jump", Dropping);
}

ControllerBuilder& RopeFlightEnds(ControllerBuilder& builder) {
    return builder.To("Fall").If("ropeFlyCancel").To("Land").If("isGrounded").After(Airborne);
}

ControllerBuilder& Attached(ControllerBuilder& builder, const controllers::CallBackMaker& make) {
    return make ? builder.Attach(make) : builder;
}

Motion Gaits() {
    return Blend1D("moveAmount", {{0, Idle()},
                                  {WalkAmount, Walk(HeroSounds)},
                                  {1, Run(HeroSounds)},
                                  {SprintAmount, Sprint(HeroSounds)}});
}

Motion Strafes() {
    return Blend2D("strafe", "forward",
                   {{{0, 0}, Idle()},
                    {{0, 1}, StrafeAhead(HeroSounds)},
                    {{0, -1}, StrafeBack(HeroSounds)},
                    {{1, 0}, StrafeRight(HeroSounds)},
                    {{-1, 0}, StrafeLeft(HeroSounds)}});
}

// Sprint adds half a step to the climb.
Motion Climbs() {
    return Blend2D("strafe", "forward",
                   {{{0, 0}, ClimbStill()},
                    {{0, 1}, ClimbUp()},
                    {{0, 1.5f}, ClimbUp(true)},
                    {{0, -1}, ClimbDown()},
                    {{1, 0}, ClimbRight()},
                    {{-1, 0}, ClimbLeft()}});
}

}  // namespace

AnimatorControllerPtr controllers::Robot(const RobotCallBacks& callBacks) {
    ControllerBuilder b;
    b.Float("moveAmount").Float("forward").Float("strafe").Float("jump").Float("jumpLeg");
    b.Bool("isGrounded", true).Bool("isStrafing").Bool("isGliding").Bool("isFlying").Bool("isClimbing");
    b.Bool("isDead").Bool("canPlayAddition").Int("ropeRandomAnimations");
    b.Trigger("death")
        .Trigger("Tired")
        .Trigger("ropeFlyCancel")
        .Trigger("climbUpSprint")
        .Trigger("climbUpNormal");

    // clang-format off
    b.State("Locomotion", Gaits())
        .To("Flight").If("isFlying").Over(.3f)
        .To("Strafe").If("isStrafing");
    Takeoffs(b);
    Strikes(b);
    b.State("Strafe", Strafes())
        .To("Flight").If("isFlying").Over(.3f)
        .To("Locomotion").IfNot("isStrafing");
    Takeoffs(b);
    Strikes(b);

    // Standing still, the leg value is 0: a hop off both feet, where the two leads would blur into a stiff
    // half of each.
    b.State("Jump", Blend1D("jumpLeg", {{-1, Jump(HeroSounds, poses::Left)},
                                        {0, Hop(HeroSounds)},
                                        {1, Jump(HeroSounds)}}))
        .To("Land").If("isGrounded").After(.3f).Over(.05f)
        .To("Fall");
    b.State("Fall", Fall())
        .To("Flight").If("isFlying").Over(.3f)
        .To("Land").If("isGrounded").Over(.05f);
    b.State("Land", Land(HeroSounds))
        .To("Flight").If("isFlying").Over(.3f)
        .To("Strafe").If("isStrafing").After(.3f)
        .To("Locomotion").IfAbove("moveAmount", Moving).After(.3f)
        .To("Locomotion");
    Takeoffs(b);
    b.State("Glide", Glide()).FromAnyTo("Glide").If("isGliding").Over(.3f)
        .To("GlideLand").If("isGrounded").Over(.05f)
        .To("Fall").IfNot("isGliding");
    b.State("GlideLand", Land(HeroSounds));
    Attached(b, callBacks.glidingCompleted)
        .To("Locomotion").IfAbove("moveAmount", Moving).After(.3f)
        .To("Locomotion");
    b.State("Flight", Blend1D("moveAmount", {{0, Hover()}, {1, FlyAhead()}}))
        .To("Land").IfNot("isFlying").If("isGrounded")
        .To("Fall").IfNot("isFlying");

    b.State("rope_drag", RopeDrag())
        .To("Flight").If("isFlying").After(1)
        .To("Fall").IfNot("isGrounded").After(1)
        .To("Locomotion").If("ropeFlyCancel")
        .To("Locomotion").IfAbove("moveAmount", Stirring).After(.75f)
        .To("Locomotion");
    b.State("rope_Flying", RopeFlight(0));
    Attached(b, callBacks.flyingRopeAnimation)
        .To("rope_Flying_1").IfEqual("ropeRandomAnimations", 1).Over(.25f)
        .To("rope_Flying_2").IfEqual("ropeRandomAnimations", 2).Over(.25f);
    RopeFlightEnds(b);
    b.State("rope_Flying_1", RopeFlight(1));
    RopeFlightEnds(b);
    b.State("rope_Flying_2", RopeFlight(2));
    RopeFlightEnds(b);

    b.State("Climb", Climbs()).FromAnyTo("Climb").If("isClimbing").Over(.2f)
        .To("Fall").IfNot("isClimbing");
    b.State("TopOut", TopOut()).EnteredBy("climbUpNormal").Over(.05f);
    Attached(b, callBacks.customAction)
        .To("Fall").IfNot("isGrounded").After(1)
        .To("Locomotion");
    b.State("VaultOut", VaultOut()).EnteredBy("climbUpSprint").Over(.05f);
    Attached(b, callBacks.customAction)
        .To("Fall").IfNot("isGrounded").After(1)
        .To("Locomotion");
    b.State("JumpFromWall", clips::JumpFromWall())
        .To("Land").If("isGrounded").After(.5f)
        .To("Fall");

    b.State("Tired", Pant()).EnteredBy("Tired").If("isGrounded").IfNot("isFlying").Over(.3f)
        .To("Fall").IfNot("isGrounded")
        .To("Strafe").If("isStrafing")
        .To("Locomotion").IfAbove("moveAmount", Stirring).Over(.25f)
        .To("Locomotion").After(2).Over(.4f);
    // A rope that is cancelled by the death is used up while lying, so that it cancels no later flight.
    b.State("Death", Die()).EnteredBy("death").Uninterruptible().Over(.1f)
        .To("Dead").If("ropeFlyCancel").Over(0)
        .To("Recover").IfNot("isDead");
    b.State("Dead", Lie()).Uninterruptible()
        .To("Recover").IfNot("isDead");
    // Killed in the street, by the gameplay manager's count: there is no getting up, only the failed screen.
    b.State("Killed", Die()).EnteredBy("Dead").Uninterruptible().Over(.1f)
        .To("Slain");
    b.State("Slain", Lie()).Uninterruptible();
    b.State("Recover", GetUp())
        .To("Locomotion");
    // clang-format on
    AddAttackStates(b, callBacks);
    AddFightingLayers(b, callBacks);
    return b.Build();
}

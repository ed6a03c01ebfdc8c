/*
 * Poses the robot for the shop and joins the clips into its animator. Each pose is a function that
 * returns a whole posture, so a breath, a tap or a turn of the head can be added on top. The
 * blade, pistol and rifle poses go through `Breathing`, which makes a loop of any pose. The shows
 * of the mask and the skin run once, and start and end at ease, where `ShopIdle` starts too.
 */
#include "content/clips/shop/shop_poses.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// Long and calm: a showroom is not a street.
constexpr float BreathSeconds = 3.2f;
// Used for every way in and out of a state below, so that all the changes of pose blend alike.
constexpr float Fade = .3f;

// A breath in, on top of any pose.
Posture BreathIn() { return Torso({.bend = -3}) + Head({.bend = 2}) + Arm(Both, {.forward = 3, .out = 2}); }

// Breathes and sways on `pose`, a lap a breath.
ClipPtr Breathing(const Posture& pose, float tailSway) {
    // The first and last keys are the same, so the loop closes without a jump. The breath in takes
    // .45 * 3.2 = 1.44 s and the breath out the longer rest, 1.76 s.
    return Perform(Clip::Loop(BreathSeconds))
        .Key(0, pose + Tail(10, tailSway))
        .Key(.45f, pose + BreathIn() + Tail(16, -tailSway))
        .Key(1, pose + Tail(10, tailSway))
        .Finish();
}

Posture AtEase() {
    return Standing() + Arm(Both, {.forward = 4, .out = 10, .elbow = 14}) + Head({.twist = 4});
}

Posture BladeReady() {
    // The head turns back by 30 of the 35 degrees that hips and torso turn away, so the face stays
    // almost to the front.
    return Crouched(.1f) + Hips({.twist = -25}) + Torso({.bend = 6, .twist = -10}) + Head({.twist = 30}) +
           Arm(Right, {.forward = 70, .out = 25, .across = 10, .elbow = 55, .wrist = 30}) +
           Arm(Left, {.forward = 60, .out = 10, .across = 25, .elbow = 95}) + Foot(Left, {.forward = .2f}) +
           Foot(Right, {.forward = -.18f, .out = .06f, .heelUp = 10});
}

// Aimed out to its right, so that the camera sees the pistol side on.
Posture PistolAim() {
    return Standing() + Torso({.twist = 15}) + Head({.twist = 50, .tilt = 6}) +
           Arm(Right, {.forward = 90, .across = -70, .elbow = 4}) +
           Arm(Left, {.forward = -40, .out = 10, .across = 52, .elbow = 88});
}

Posture RifleHold() {
    return Standing() + Hips({.twist = -15}) + Torso({.twist = -10}) + Head({.twist = 18}) +
           Arm(Right, {.forward = 15, .out = 8, .across = 35, .elbow = 95, .palmDown = 30}) +
           Arm(Left, {.forward = 55, .across = 45, .elbow = 60});
}

// The back of the right hand against the mask's cheek.
Posture HandToFace() {
    return AtEase() + Head({.bend = -4, .twist = -6}) +
           Arm(Right, {.forward = 125, .out = 10, .across = 55, .elbow = 140, .palmDown = -40});
}

Posture Profile() {
    return AtEase() + Head({.bend = -6, .twist = -55, .tilt = 8}) + Torso({.twist = 10}) +
           Arm(Right, {.forward = -5, .out = 35, .elbow = 95, .palmDown = 40});
}

Posture TurnedBy(float degrees) {
    // The torso adds to the turn of the hips, so 40 degrees brings the chest round by 56.
    return Standing() + Hips({.twist = degrees}) + Torso({.twist = degrees * .4f}) +
           Arm(Both, {.out = 25, .elbow = 20});
}

// Fists on the hips and the chest out.
Posture Flex() {
    return Standing() + Torso({.bend = -8}) + Head({.bend = 6, .twist = -12}) +
           Arm(Both, {.forward = -40, .out = 10, .across = 52, .elbow = 88});
}

}  // namespace

ClipPtr clips::ShopIdle() {
    return BuiltOnce([] {
        // Two breaths a lap, the second with the weight still to one side, so that the loop does
        // not look like one breath repeated.
        return Perform(Clip::Loop(BreathSeconds * 2))
            .Key(0, AtEase() + Tail(10, 8))
            .Key(.22f, AtEase() + BreathIn() + Tail(16, -8))
            .Key(.5f, AtEase() + Weight({.04f, 0, 0}) + Head({.twist = -8}) + Tail(10, 10))
            .Key(.72f, AtEase() + BreathIn() + Weight({.03f, 0, 0}) + Tail(16, -6))
            .Key(1, AtEase() + Tail(10, 8))
            .Finish();
    });
}

ClipPtr clips::ShopBladeReady() {
    return BuiltOnce([] { return Breathing(BladeReady(), 14); });
}

ClipPtr clips::ShopPistolAim() {
    return BuiltOnce([] { return Breathing(PistolAim(), 6); });
}

ClipPtr clips::ShopRifleHold() {
    return BuiltOnce([] { return Breathing(RifleHold(), 8); });
}

ClipPtr clips::ShopShowMask() {
    return BuiltOnce([] {
        // The tap is the elbow opening by 8 degrees at .3 and closing again at .4, which takes the
        // hand off the mask and back within about half a second.
        return Perform(Clip::Once(2.6f))
            .Key(0, AtEase())
            .Key(.2f, HandToFace())
            .Key(.3f, HandToFace() + Arm(Right, {.elbow = -8}))
            .Key(.4f, HandToFace())
            .Key(.58f, Profile())
            .Key(.82f, Profile() + Head({.twist = 10}))
            .Key(1, AtEase())
            .Finish();
    });
}

ClipPtr clips::ShopShowSkin() {
    return BuiltOnce([] {
        return Perform(Clip::Once(3))
            .Key(0, AtEase())
            .Key(.2f, TurnedBy(40))
            .Key(.42f, TurnedBy(-40))
            .Key(.6f, Flex())
            .Key(.85f, Flex() + BreathIn())
            .Key(1, AtEase())
            .Finish();
    });
}

AnimatorControllerPtr controllers::ShopRobot() {
    return BuiltOnce([] {
        // The blade and pistol states have no way out of their own and loop until another trigger.
        // The rifle's leaves as soon as its bool is clear, so set "RifleEquipped" before the
        // trigger or the pose drops straight back to "Idle". The two shows return without a
        // condition.
        return ControllerBuilder()
            .Bool(ShopRifleEquipped)
            .State(ShopIdleState, clips::ShopIdle())
            .State(ShopMelee, clips::ShopBladeReady())
            .EnteredBy(ShopMelee)
            .Over(Fade)
            .State(ShopPistol, clips::ShopPistolAim())
            .EnteredBy(ShopPistol)
            .Over(Fade)
            .State(ShopRifle, clips::ShopRifleHold())
            .EnteredBy(ShopRifle)
            .Over(Fade)
            .To(ShopIdleState)
            .IfNot(ShopRifleEquipped)
            .Over(Fade)
            .State(ShopFaceProps, clips::ShopShowMask())
            .EnteredBy(ShopFaceProps)
            .Over(Fade)
            .To(ShopIdleState)
            .Over(Fade)
            .State(ShopSkin, clips::ShopShowSkin())
            .EnteredBy(ShopSkin)
            .Over(Fade)
            .To(ShopIdleState)
            .Over(Fade)
            .Build();
    });
}

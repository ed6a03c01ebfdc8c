/*
 * Builds the clips for moving on a wall and for leaving it. Small functions turn one number into a
 * clinging or reaching posture, and the looping clips key those postures while carrying root
 * motion along the wall. The clips that leave the wall carry no travel: they show the whole
 * movement by shifting the body about a root that stays put. Going over the edge starts from one
 * shared hanging pose, so the root has to be at its final place before either of those clips
 * plays.
 */
#include "content/clips/humanoid/climbing.h"

#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

constexpr float ClimbCycle = .9f;

// Hands up on the wall and toes against it. At `reach` 1 the right hand is high and the left knee up.
Posture Clinging(float reach) {
    // The even pose at `reach` 0; `right` holds only the differences from it. At `reach` 1 the
    // right arm's forward angle is 148 + 22 = 170 and the left's 148 - 34 = 114, while a negative
    // `reach` turns the differences round.
    const Posture base = Weight({0, -.05f, -.3f}) + Hips({.bend = 6}) + Torso({.bend = -4}) +
                         Head({.bend = -22}) + Tail(-35) +
                         Arm(Both, {.forward = 148, .out = 24, .elbow = 38, .palmDown = 90}) +
                         Leg(Both, {.forward = 58, .out = 34, .knee = 96, .point = -36});
    const Posture right = Arm(Right, {.forward = 22, .elbow = -28}) +
                          Arm(Left, {.forward = -34, .elbow = 48}) + Leg(Left, {.forward = 26, .knee = 32}) +
                          Leg(Right, {.forward = -22, .knee = -34}) + Torso({.tilt = -4}) +
                          Head({.twist = 8});
    return base + right * reach;
}

// Reaching along the wall: at `reach` 1 the right hand is out to that side.
Posture Sidling(float reach) {
    // Added to the even clinging pose, so a change to `Clinging` shows here too.
    const Posture right = Arm(Right, {.forward = -20, .out = 36, .elbow = -20}) +
                          Arm(Left, {.forward = 6, .out = -14, .elbow = 30}) +
                          Leg(Right, {.out = 14, .knee = -10}) + Leg(Left, {.out = -8, .knee = 14}) +
                          Weight({.05f, 0, 0}) + Head({.twist = 16});
    return Clinging(0) + right * reach;
}

// `Travel` takes the distance of a whole cycle, hence speed times length: .75 metres a second over
// .9 seconds is .675 metres. A shorter cycle therefore keeps its speed and takes smaller steps.
Clip Climb(Vec3 way, float speed, float cycle) { return Clip::Loop(cycle).Travel(way * speed * cycle); }

ClipPtr HandOverHand(Vec3 way, float speed, float cycle) {
    // The body is lowest when the hands are furthest apart and highest as they pass each other, so
    // it rises and sinks twice a cycle. There is no key at 1, as the loop leads from .75 back to
    // the first.
    const Posture up = Weight({0, .04f, 0}), down = Weight({0, -.04f, 0});
    return Perform(Climb(way, speed, cycle))
        .Key(0, Clinging(1) + down)
        .Key(.25f, Clinging(0) + up)
        .Key(.5f, Clinging(-1) + down)
        .Key(.75f, Clinging(0) + up)
        .Finish();
}

ClipPtr Shuffle(Side side) {
    // Travel and postures must turn round together, or the body would reach one way and slide the
    // other. Left gets -1 for the direction and mirrored postures for the body.
    const float mirror = side == Right ? 1 : -1;
    // The way back stops at -.6: the leading arm's outward angle goes from 24 + 36 = 60 down to 24
    // - 21.6 = 2.4, where -1 would bring it to -12, across the body.
    const ClipKeys<Posture> keys{{0, Sidling(1)}, {.5f, Sidling(-.6f)}};
    Choreography steps = Perform(Climb(axis::Right * mirror, clips::ClimbSpeed, ClimbCycle));
    for (const auto& [time, posture] : keys) steps.Key(time, side == Right ? posture : posture.Mirrored());
    return steps.Finish();
}

// Below the edge, hanging from it by both hands.
Posture Hanging() {
    // The drop of 1.35 is measured from a root that is level with the top, not from one on the
    // wall's face.
    return Weight({0, -1.35f, -.42f}) + Hips({.bend = 4}) + Head({.bend = -18}) + Tail(-20) +
           Arm(Both, {.forward = 168, .out = 16, .elbow = 22, .palmDown = 90}) +
           Leg(Right, {.forward = 16, .knee = 30, .point = 30}) +
           Leg(Left, {.forward = 4, .knee = 16, .point = 35});
}

}  // namespace

ClipPtr clips::ClimbStill() {
    return BuiltOnce([] {
        // Laid over a slightly uneven grip, a quarter of a full reach, which both keys share so
        // that the hands' hold doesn't alternate.
        const Posture breath =
            Weight({0, -.025f, .02f}) + Torso({.bend = 4}) + Head({.bend = 6, .twist = -12});
        return Perform(Clip::Loop(2.4f)).Key(0, Clinging(.25f)).Key(.5f, Clinging(.25f) + breath).Finish();
    });
}

ClipPtr clips::ClimbUp(bool hurried) {
    return BuiltOnce(
        [](bool hurried) {
            // Hurrying raises the speed and cuts the cycle to .63 seconds, so a cycle covers 1.1 *
            // .63 = .693 metres, close to the usual .675: the hands move faster rather than much
            // further.
            return hurried ? HandOverHand(axis::Up, ClimbSprintSpeed, ClimbCycle * .7f)
                           : HandOverHand(axis::Up, ClimbSpeed, ClimbCycle);
        },
        hurried);
}

ClipPtr clips::ClimbDown() {
    // Only the travel is reversed; the postures run in the same order as on the way up.
    return BuiltOnce([] { return HandOverHand(-axis::Up, ClimbSpeed, ClimbCycle); });
}

ClipPtr clips::ClimbRight() {
    return BuiltOnce([] { return Shuffle(Right); });
}

ClipPtr clips::ClimbLeft() {
    return BuiltOnce([] { return Shuffle(Left); });
}

ClipPtr clips::TopOut() {
    return BuiltOnce([] {
        // The climb is in the `Weight` of each posture, which rises from -1.35 while hanging
        // through -.85 and -.5 to -.42 on the knee. The body also closes in on the root, from -.42
        // behind it to -.12. Keep both running one way when editing, or the body will sink back on
        // its way up.
        const Posture haul = Weight({0, -.85f, -.36f}) + Hips({.bend = 18}) + Torso({.bend = 20}) +
                             Head({.bend = -30}) + Tail(10) +
                             Arm(Both, {.forward = 70, .out = 22, .elbow = 96}) +
                             Leg(Both, {.forward = 12, .knee = 40, .point = 30});
        const Posture press = Weight({0, -.5f, -.3f}) + Hips({.bend = 42}) + Torso({.bend = 20}) +
                              Head({.bend = -36}) + Tail(20) +
                              Arm(Both, {.forward = 22, .out = 14, .elbow = 20}) +
                              Leg(Right, {.forward = 100, .out = 8, .knee = 130, .point = -30}) +
                              Leg(Left, {.forward = -10, .knee = 30, .point = 40});
        const Posture kneel = Weight({0, -.42f, -.12f}) + Hips({.bend = 30}) + Torso({.bend = 10}) +
                              Head({.bend = -24}) + Tail(25, 10) +
                              Arm(Both, {.forward = 30, .out = 20, .elbow = 40}) +
                              Leg(Right, {.forward = 75, .out = 6, .knee = 95, .point = -20}) +
                              Leg(Left, {.forward = -10, .knee = 70, .point = 10});
        const Posture rise = Crouched(.22f) + Hips({.bend = 12}) + Torso({.bend = 8}) + Head({.bend = -10}) +
                             Arm(Both, {.forward = 10, .out = 16, .elbow = 30});
        return Perform(Clip::Once(1.5f))
            .Key(0, Hanging())
            .Key(.25f, haul)
            .Key(.45f, press)
            .Key(.62f, kneel)
            .Key(.82f, rise)
            .Key(1, Upright())
            .Finish();
    });
}

ClipPtr clips::VaultOut() {
    return BuiltOnce([] {
        const Posture spring = Weight({0, -.55f, -.3f}) + Hips({.bend = 35}) + Torso({.bend = 15}) +
                               Head({.bend = -40}) + Tail(30) +
                               Arm(Both, {.forward = 30, .out = 20, .elbow = 10}) +
                               Leg(Both, {.forward = 95, .out = 10, .knee = 135, .point = 20});
        const Posture over = Weight({0, .05f, -.05f}) + Hips({.bend = 20}) + Torso({.bend = -6}) +
                             Head({.bend = -20}) + Tail(-10) +
                             Arm(Both, {.forward = -30, .out = 40, .elbow = 20}) +
                             Leg(Right, {.forward = 70, .out = 6, .knee = 80, .point = 10}) +
                             Leg(Left, {.forward = 30, .out = 6, .knee = 60, .point = 20});
        const Posture land = Crouched(.32f) + Hips({.bend = 22}) + Torso({.bend = 16}) + Head({.bend = -26}) +
                             Arm(Both, {.forward = 45, .out = 30, .elbow = 30}) + Tail(-20);
        // Feet are down at .62 of a second, which leaves the rest of the clip for standing up out
        // of the crouch.
        return Perform(Clip::Once(1))
            .Key(0, Hanging())
            .Key(.22f, spring)
            .Key(.45f, over)
            .Key(.62f, land)
            .Key(1, Upright())
            .Finish();
    });
}

ClipPtr clips::JumpFromWall() {
    return BuiltOnce([] {
        const Posture coil = Clinging(0) + Weight({0, -.1f, .06f}) + Leg(Both, {.forward = 20, .knee = 30});
        const Posture kick = Weight({0, .05f, -.5f}) + Hips({.bend = -30}) + Torso({.bend = -14}) +
                             Head({.bend = -20}) + Tail(30) +
                             Arm(Both, {.forward = 150, .out = 40, .elbow = 10}) +
                             Leg(Both, {.forward = 20, .out = 6, .knee = 8, .point = 45});
        const Posture tuck = Torso({.bend = 20}) + Head({.bend = 20}) + Tail(40) +
                             Arm(Both, {.forward = 60, .out = 20, .elbow = 100}) +
                             Leg(Both, {.forward = 100, .out = 8, .knee = 130, .point = 30});
        // The somersault is all in the hips' bend, which keeps growing the same way instead of
        // wrapping: -30, -140, -270, then -344 and -354 once the 6 degrees of `Falling` are added.
        // The last is a whole turn from 6, so it looks like plain `Falling(0)`. No step reaches
        // 180 degrees, which keeps the direction of the turn plain.
        return Perform(Clip::Once(.9f))
            .Key(0, coil)
            .Key(.15f, kick)
            .Key(.38f, tuck + Hips({.bend = -140}))
            .Key(.6f, tuck + Hips({.bend = -270}))
            .Key(.8f, Falling(1) + Hips({.bend = -350}))
            .Key(1, Falling(0) + Hips({.bend = -360}))
            .Finish();
    });
}

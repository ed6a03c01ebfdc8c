/*
 * Sums whole-body postures and keys them into a fall onto the face, the lying loop after it, the
 * way back up, and a kick taken standing. FaceDown is the seam of the first three: the fall ends
 * in it, the loop holds it and getting up starts from it, so they join without a jump and a change
 * to it reaches all three.
 */
#include "content/clips/humanoid/tumbling.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

Posture poses::FaceDown() {
    return Weight({0, -.82f, .5f}) + Hips({.bend = 86}) + Head({.bend = -30, .twist = 30}) +
           Arm(Both, {.forward = 150, .out = 30, .elbow = 40}) +
           Leg(Both, {.forward = -6, .out = 8, .knee = 10});
}

ClipPtr clips::FallFront() {
    return BuiltOnce([] {
        const Posture trip = Upright() + Weight({0, -.05f, .12f}) + Torso({.bend = 30}) +
                             Head({.bend = -20}) + Arm(Both, {.forward = 60, .out = 20, .elbow = 20});
        const Posture falling = Weight({0, -.45f, .35f}) + Hips({.bend = 50}) + Head({.bend = -30}) +
                                Arm(Both, {.forward = 110, .out = 25, .elbow = 15}) +
                                Leg(Both, {.forward = -10});
        // The body is .03 above its resting height at .88 seconds and sinks the rest by 1.1, which
        // softens the landing.
        return Perform(Clip::Once(1.1f))
            .Key(0, Upright())
            .Key(.2f, trip)
            .Key(.55f, falling)
            .Key(.8f, FaceDown() + Weight({0, .03f, 0}))
            .Key(1, FaceDown())
            .Finish();
    });
}

ClipPtr clips::LieFront() {
    // One key is enough: each track then has a single value, so the pose holds.
    return BuiltOnce([] { return Perform(Clip::Loop(2)).Key(0, FaceDown()).Finish(); });
}

ClipPtr clips::GetUpFront() {
    return BuiltOnce([] {
        const Posture pushUp = Weight({0, -.6f, .3f}) + Hips({.bend = 60}) +
                               Arm(Both, {.forward = 80, .elbow = 10}) +
                               Leg(Both, {.forward = 30, .knee = 80});
        const Posture kneel = Crouched(.4f) + Torso({.bend = 30}) + Arm(Both, {.forward = 30, .elbow = 30});
        return Perform(Clip::Once(1.4f))
            .Key(0, FaceDown())
            .Key(.35f, pushUp)
            .Key(.7f, kneel)
            .Key(1, Upright())
            .Finish();
    });
}

ClipPtr clips::Kicked() {
    return BuiltOnce([] {
        const Posture folded = Weight({0, -.15f, -.2f}) + Hips({.bend = -10}) + Torso({.bend = 45}) +
                               Head({.bend = 20}) + Arm(Both, {.forward = 40, .across = 40, .elbow = 90});
        // The step back is the clip's own travel, .4 along -z. The fold's Weight shift of -.2 is
        // separate and is undone by the last key.
        return Perform(Clip::Once(.7f).Travel({0, 0, -.4f}))
            .Key(0, Standing())
            .Key(.2f, Standing() + folded)
            .Key(.6f, Standing() + folded + Torso({.bend = -20}))
            .Key(1, Standing())
            .Finish();
    });
}

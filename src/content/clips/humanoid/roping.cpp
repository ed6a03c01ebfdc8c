/*
 * Poses a body hauling on a rope or carried by one, with the right arm held towards the line. The
 * flying poses share `Holding`, which sets the lean, the head and that arm, then add their own
 * legs, tail and left arm and a `swing` scaled by `sway`. `RopeDrag` instead strings whole stances
 * together around the moment `RopeYank`, which it turns into a fraction of its length.
 */
#include "content/clips/humanoid/roping.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

constexpr float DragSeconds = 1.9f;
constexpr float FlightSeconds = 1;

// The body leans `lean` degrees into the pull; the right arm keeps pointing along the root's forward.
Posture Holding(float lean) {
    // The arm is raised by as much as the hips lean, so it stays put in the world: at 38 it goes
    // to 126, and 126 less 38 is 88 again. The head takes back four fifths of the lean, 30.4 of
    // 38, and so still dips a little.
    return Hips({.bend = lean}) + Head({.bend = -lean * .8f}) +
           Arm(Right, {.forward = 88 + lean, .out = 4, .elbow = 8, .palmDown = 90});
}

Posture Trailing(float sway) {
    // The legs swing against each other: from `sway` 1 to -1 the right thigh goes from -4 to -32
    // while the left goes from 10 to 38.
    const Posture swing = Leg(Right, {.forward = 14, .knee = -10}) + Leg(Left, {.forward = -14, .knee = 16}) +
                          Arm(Left, {.out = 10}) + Hips({.tilt = 4}) + Tail(0, 14);
    return Holding(38) + Torso({.bend = -10, .twist = -10}) + Tail(-30) +
           Arm(Left, {.forward = 10, .out = 58, .elbow = 36}) +
           Leg(Right, {.forward = -18, .out = 6, .knee = 50, .point = 40}) +
           Leg(Left, {.forward = 24, .out = 6, .knee = 88, .point = 30}) + swing * sway;
}

Posture Tucked(float sway) {
    const Posture swing = Hips({.twist = 6}) + Leg(Both, {.forward = 8, .knee = -10}) + Tail(0, -10);
    // The torso's twist to the right brings the left shoulder forward, so that the second hand
    // reaches the line too.
    return Holding(20) + Torso({.bend = 10, .twist = 14}) + Tail(30) +
           Arm(Left, {.forward = 124, .across = -26, .elbow = 34, .palmDown = 90}) +
           Leg(Right, {.forward = 82, .out = 10, .knee = 118, .point = 30}) +
           Leg(Left, {.forward = 66, .out = 10, .knee = 126, .point = 24}) + swing * sway;
}

Posture Arrow(float sway) {
    // Just the right knee bends with the sway, between 4 and 24; the left leg stays cocked.
    const Posture swing = Hips({.tilt = 6}) + Head({.tilt = -4}) + Leg(Right, {.knee = 10}) + Tail(0, 16);
    return Holding(70) + Torso({.twist = -6}) + Tail(-55) +
           Arm(Left, {.forward = -22, .out = 16, .elbow = 10}) +
           Leg(Right, {.forward = -6, .out = 3, .knee = 14, .point = 60}) +
           Leg(Left, {.forward = 26, .out = 3, .knee = 70, .point = 45}) + swing * sway;
}

}  // namespace

ClipPtr clips::RopeDrag() {
    return BuiltOnce([] {
        // Keys are fractions of the clip, so 1.2 of 1.9 seconds becomes about .63.
        constexpr float Yank = RopeYank / DragSeconds;
        const Posture throwing = Weight({0, -.1f, .06f}) + Hips({.bend = 6, .twist = -10}) +
                                 Torso({.bend = 6, .twist = 18}) + Head({.twist = -10}) + Tail(-10, 20) +
                                 Arm(Right, {.forward = 92, .out = 2, .elbow = 2, .palmDown = 90}) +
                                 Arm(Left, {.forward = 10, .out = 30, .elbow = 50});
        const Posture taut = Weight({0, -.14f, -.04f}) + Hips({.bend = -4, .twist = -6}) +
                             Torso({.bend = -4, .twist = 14}) + Head({.bend = 4, .twist = -8}) +
                             Tail(-16, 20) +
                             Arm(Right, {.forward = 84, .out = 2, .elbow = 14, .palmDown = 90}) +
                             Arm(Left, {.forward = 70, .across = -20, .elbow = 40, .palmDown = 90});
        // The feet stay where they stood.
        const Posture yanked = Weight({0, -.16f, -.2f}) + Hips({.bend = -8, .twist = 24}) +
                               Torso({.bend = -14, .twist = 30}) + Head({.bend = 10, .twist = -40}) +
                               Tail(30, -30) +
                               Arm(Right, {.forward = -20, .out = 40, .elbow = 120, .palmDown = 90}) +
                               Arm(Left, {.forward = 60, .out = 30, .elbow = 30});
        // `RopeYank` falls between `taut` at about .58 and `yanked` at about .69, in the middle of
        // the heave. The follow-through lands near .81; it must stay below 1 if either duration
        // changes.
        return Perform(Clip::Once(DragSeconds))
            .Key(0, Standing())
            .Key(.1f, throwing)
            .Key(Yank - .05f, taut)
            .Key(Yank + .06f, yanked)
            .Key(Yank + .18f, yanked + Torso({.bend = 4}))
            .Key(1, Standing())
            .Finish();
    });
}

ClipPtr clips::RopeFlight(int way) {
    return BuiltOnce(
        [](int way) {
            // Any `way` but 1 and 2 trails the legs, so numbers out of range still give a clip.
            Posture (*const pose)(float) = way == 1 ? Tucked : way == 2 ? Arrow : Trailing;
            // The sway takes half a second each way, and the loop leads from -1 back to the first
            // key.
            return Perform(Clip::Loop(FlightSeconds)).Key(0, pose(1)).Key(.5f, pose(-1)).Finish();
        },
        way);
}

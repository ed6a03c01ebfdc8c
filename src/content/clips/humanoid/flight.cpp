/*
 * Builds three looping clips of staying in the air, each swinging between the two ends of one
 * posture function. That function adds a scaled offset to a fixed pose, so 1 and -1 lie equally
 * far on either side of it. With keys at 0 and .5, going out and coming back take the same time.
 */
#include "content/clips/humanoid/flight.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

Posture Gliding(float bank) {
    // The head gives back most of the roll: at `bank` 1 the hips tilt 7 and the head -5, leaving
    // 2.
    const Posture tilt = Hips({.tilt = 7}) + Head({.tilt = -5}) + Arm(Right, {.out = -6}) +
                         Arm(Left, {.out = 8}) + Tail(0, -14);
    return Hips({.bend = 78}) + Torso({.bend = -8}) + Head({.bend = -58}) + Tail(-50) +
           Arm(Both, {.forward = 12, .out = 84, .elbow = 8, .palmDown = 70}) +
           Leg(Both, {.forward = -6, .out = 9, .knee = 14, .point = 50}) + tilt * bank;
}

Posture Hovering(float bob) {
    // Rising also straightens the knees a little; sinking bends them further.
    const Posture lift = Weight({0, .05f, 0}) + Arm(Both, {.out = 6, .elbow = -8}) +
                         Leg(Right, {.forward = -4, .knee = -6}) + Leg(Left, {.knee = -8}) + Tail(-6);
    return Torso({.bend = 4}) + Head({.bend = 6}) + Tail(20, 10) +
           Arm(Both, {.forward = 18, .out = 34, .elbow = 42, .palmDown = 30}) +
           Leg(Right, {.forward = 22, .out = 4, .knee = 38, .point = 34}) +
           Leg(Left, {.forward = 6, .out = 4, .knee = 18, .point = 40}) + lift * bob;
}

Posture Jetting(float sway) {
    const Posture roll = Hips({.twist = 3, .tilt = 5}) + Head({.tilt = -4}) + Leg(Right, {.knee = 10}) +
                         Leg(Left, {.knee = -6}) + Tail(0, 12);
    // The head bends back against the body to look ahead: 68 - 6 - 50 leaves 12 degrees.
    return Hips({.bend = 68}) + Torso({.bend = -6}) + Head({.bend = -50}) + Tail(-45) +
           Arm(Both, {.forward = -28, .out = 16, .elbow = 12}) +
           Leg(Both, {.forward = -4, .out = 3, .knee = 16, .point = 55}) + roll * sway;
}

}  // namespace

ClipPtr clips::Glide() {
    return BuiltOnce(
        [] { return Perform(Clip::Loop(2.4f)).Key(0, Gliding(1)).Key(.5f, Gliding(-1)).Finish(); });
}

ClipPtr clips::Hover() {
    return BuiltOnce(
        [] { return Perform(Clip::Loop(1.6f)).Key(0, Hovering(-1)).Key(.5f, Hovering(1)).Finish(); });
}

ClipPtr clips::FlyAhead() {
    return BuiltOnce(
        [] { return Perform(Clip::Loop(1.2f)).Key(0, Jetting(1)).Key(.5f, Jetting(-1)).Finish(); });
}

// The clips of a beast that the animal motor drives, one set a beast: the quadrupeds', the serpents' and
// Lirra's all fit the same animator.
//
//     const AnimalClips clips = creatures::SnakeClips();
//     rig.Add<Animator>(controllers::AnimalMotor(clips, "SnakeJump"));
#pragma once

#include "platform/animation/clip.h"

struct AnimalClips {
    // Standing, and its stride at the beast's pace; the animator blends them by "Speed".
    ClipPtr idle, move;
    // A faster gait, as "RunFast" plays it.
    ClipPtr runFast;
    // The attack: it winds up, raises "SmashNow" at the blow, and follows through.
    ClipPtr action;
    // A leap forward and a leap on both hind legs; each raises "JumpBoolFalse" as it lands.
    ClipPtr jump, jumpBothLegs;
    ClipPtr death;
    // Metres a second that the stride and the faster gait cover. Moving, the animator goes over from the one
    // to the other as the body's speed rises between them, and plays each at the body's own speed over its
    // pace, so that the paws keep to the ground. Nought plays it as it is.
    float movePace = 0, runFastPace = 0;
    // How high the leap forward carries the body, and when it leaves the ground (a share of the clip); the
    // clip's own rise is what the legs do on top of that.
    float leapHeight = 0, leapPushAt = .25f;
};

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
};

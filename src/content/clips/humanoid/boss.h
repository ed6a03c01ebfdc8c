// How the robot bosses fight: a heavy two-handed blow, a roar at the sky, and a death that brings them down
// in sparks of their own.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

// Both fists raised and brought down ahead; `HitEvent` as they land.
ClipPtr BossSmash();
ClipPtr AngryRoar();
// To the knees, then over on its face.
ClipPtr BossDeath();

}  // namespace clips

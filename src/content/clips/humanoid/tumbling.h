// How passers-by go over when they are barged into, and come back up. Falling back reuses the fall of a
// death; falling on the face has its own.
#pragma once

#include "content/clips/kit/posture.h"
#include "platform/animation/clip.h"

namespace clips {

// Pitches forwards onto the hands and face, where it stays.
ClipPtr FallFront();
// Lies face down as `FallFront` ends.
ClipPtr LieFront();
// From face down, back to its feet.
ClipPtr GetUpFront();
// A blow in the belly that folds it in two and sends it a step back.
ClipPtr Kicked();

}  // namespace clips

namespace poses {
// Flat on its face, as `FallFront` leaves it.
Posture FaceDown();
}  // namespace poses

// How humanoids get about on a wall. The climbing clips keep the root on the wall's face, which the body
// looks into and hangs a little way off; they carry their root motion up, down or along the wall. The clips
// that leave the wall carry none.
#pragma once

#include "platform/animation/clip.h"

namespace clips {

// Metres a second of the clip itself; the rope ability moves the body 3.5 times as far, so that a tower is
// climbed in a quarter of a minute.
inline constexpr float ClimbSpeed = .75f;
inline constexpr float ClimbSprintSpeed = 1.1f;

ClipPtr ClimbStill();
// Hand over hand; `ClimbSpeed`, or `ClimbSprintSpeed` when hurried.
ClipPtr ClimbUp(bool hurried = false);
ClipPtr ClimbDown();
ClipPtr ClimbRight();
ClipPtr ClimbLeft();

// From hanging on the edge with the root already on the roof: hauls the body up, gets a knee over, stands.
ClipPtr TopOut();
// The same at speed: a vault over the edge into a crouch.
ClipPtr VaultOut();
// Kicks off a wall, somersaults backwards and ends as `Fall` does.
ClipPtr JumpFromWall();

}  // namespace clips

// The dog's clips, on the quadruped skeleton. The attack raises `ActivateGunMuzzle` at each lunge's bite and
// `DeactivateGunMuzzle` as the jaws let go; the others raise nothing.
#pragma once

#include "content/models/kit/built_once.h"
#include "platform/animation/clip.h"

namespace clips {

inline constexpr const char* BiteEvent = "ActivateGunMuzzle";
inline constexpr const char* LetGoEvent = "DeactivateGunMuzzle";

// Metres a second of the two gaits, which the walk and run blend of the controller is keyed by.
inline constexpr float DogTrotSpeed = 2.4f;
inline constexpr float DogGallopSpeed = 6.5f;

ClipPtr DogIdle();
ClipPtr DogTrot();
ClipPtr DogGallop();
// Barks, crouches and lunges to bite, again and again.
ClipPtr DogAttack();
ClipPtr DogHit();
// Falls onto its side and lies still.
ClipPtr DogDie();

}  // namespace clips

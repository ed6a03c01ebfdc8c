// The clips of the two beasts on four legs that the animal motor drives: the panther, which stalks low and
// bounds with its whole spine, and the wolf, which lopes with its head level and rears to slam its forepaws
// down. Each fits `controllers::AnimalMotor`; the attacks raise "SmashNow" at the blow and the leaps
// "JumpBoolFalse" as they land.
#pragma once

#include "content/clips/animals/animal_clips.h"

namespace creatures {

// Metres a second of each beast's stride and of its burst, which the motor's paces match.
inline constexpr float PantherPace = 9;
inline constexpr float WolfPace = 8;

AnimalClips PantherClips();
AnimalClips WolfClips();

}  // namespace creatures

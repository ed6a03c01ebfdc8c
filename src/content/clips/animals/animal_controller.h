// The animator of every beast on the animal motor. "Movement" blends standing and the stride by the float
// "Speed" (0 or 1), and the stride and the faster gait by the body's own speed between their paces; each gait
// plays at the body's speed over its pace, so that the paws keep to the ground at any speed the beast is
// given. "RunFast" plays the faster gait until "Movement" is played again or the beast stops; the
// leap (named by the caller: "LirraJump" or "SnakeJump") and "JumpBothLegs" play once and go back, and the
// triggers "Action" and "Death" attack and fall. The leap forward lifts the body off the ground as the clips
// say (`AnimalClips::leapHeight`), and the motor carries it on.
//
// The clips' events, each to be bound: "RunSound_play" at the footfalls of both gaits; "ActiveFireParticle"
// and "SmashNow" at the attack's blow, and "JumpBoolFalse" as the attack ends and as each leap lands.
//
//     auto& animator = rig.Add<Animator>(controllers::AnimalMotor(clips::PantherClips(), "SnakeJump"));
//     animator.On("SmashNow").Bind(motor, &AnimBehaviour::SmashNow);
#pragma once

#include "content/clips/animals/animal_clips.h"
#include "platform/animation/controller_builder.h"

namespace controllers {

inline constexpr const char* AnimalPace = "Speed";
inline constexpr const char* LirraJump = "LirraJump";
inline constexpr const char* SnakeJump = "SnakeJump";

// The events that the motor and the smash collider hear.
inline constexpr const char* SmashNowEvent = "SmashNow";
inline constexpr const char* LandedEvent = "JumpBoolFalse";
inline constexpr const char* FootfallEvent = "RunSound_play";
inline constexpr const char* FireEvent = "ActiveFireParticle";

// One controller for each set of clips and leap, built once.
AnimatorControllerPtr AnimalMotor(const AnimalClips& clips, const char* jumpState);

}  // namespace controllers

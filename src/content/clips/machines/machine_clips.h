// How the enemy machines move: the gun bot's stomp and recoil, the droid's bob and the gunship's rotors. Each
// controller has the states and the flag that the enemy rules play ("Idle", "Run", "Attack"; "Shooting"), and
// its firing clips raise "ActivateGunMuzzle" at each shot and "DeactivateGunMuzzle" after it, for content to
// bind to the enemy's AI.
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

AnimatorControllerPtr GunBot();
AnimatorControllerPtr Droid();
// Flies in one state: a lasting sway with the rotors spinning.
AnimatorControllerPtr Gunship();

}  // namespace controllers

namespace machine_events {
inline constexpr const char* ActivateGunMuzzle = "ActivateGunMuzzle";
inline constexpr const char* DeactivateGunMuzzle = "DeactivateGunMuzzle";
}  // namespace machine_events

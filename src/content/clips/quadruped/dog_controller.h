// The dog's animator controller. The AI sets the flag "Shooting_dogs" while the player is within reach,
// which barks and lunges; "Speed", in metres a second, blends standing, trotting and galloping, and
// `AgentPace` sets it from the navigation agent. The triggers "Hit" and "Die" play those clips.
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

inline constexpr const char* DogAttacking = "Shooting_dogs";
// Shared by every creature that walks or flies on an agent.
inline constexpr const char* PaceParameter = "Speed";

AnimatorControllerPtr Dog();

}  // namespace controllers

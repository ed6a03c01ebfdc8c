// The ring's boxer: it walks up, stands in its guard, throws a jab or a cross, flinches at each blow and goes
// down for good at the last. Each swing raises `BlowEvent` as it lands.
//
//     boxer.Add<Animator>(controllers::Boxer());
#pragma once

#include "platform/animation/controller_builder.h"

namespace controllers {

inline constexpr const char* BlowEvent = "Check4Hit";
// Triggers "Walk", "Idle", "Jab", "Cross", "Flinch" and "Die".
AnimatorControllerPtr Boxer();

}  // namespace controllers

// The names of the events that the animal motor's clips raise, which its animator binds.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/animation/clip.h"

namespace motor_events {
// At an attack's blow: the smash collider comes on.
inline constexpr const char* Smash = "SmashNow";
// As a jump lands: the stick steers again.
inline constexpr const char* Landed = "JumpBoolFalse";
// At a footfall of the stride and the fast gait.
inline constexpr const char* Footfall = "RunSound_play";
}  // namespace motor_events

// The same gait, raising the footfall at each of `moments`.
inline ClipPtr WithFootfalls(const ClipPtr& gait, std::initializer_list<float> moments) {
    Clip clip = *gait;
    for (float moment : moments) clip.Raise(moment, motor_events::Footfall);
    return std::make_shared<const Clip>(std::move(clip));
}

// The hovering droid of the quests and the roaming machines: a round charcoal body with one big red eye,
// a stubby gun on each side and a thruster glowing under it. It floats about 1.5 m up over its origin, which
// is on the ground, and looks along +z; its wreck lies split open on the ground.
#pragma once

#include "content/models/machines/machine_liveries.h"

namespace bones {
inline constexpr const char* Orb = "Orb";
inline constexpr const char* RightBlaster = "RightBlaster";
inline constexpr const char* LeftBlaster = "LeftBlaster";
}  // namespace bones

namespace models {

inline constexpr float DroidHover = 1.5f;
inline constexpr float DroidRadius = .45f;
// On the right blaster's bone: the mouth of its barrel.
inline constexpr Vec3 DroidMuzzle{.54f, DroidHover - .08f, .5f};
// Under the orb: the thruster's nozzle, which blows along -y.
inline constexpr Vec3 DroidThruster{0, DroidHover - .5f, 0};

ModelData Droid(const Livery& skin = liveries::Machine);
ModelData DroidWreck(const Livery& skin = liveries::Scorched);

}  // namespace models

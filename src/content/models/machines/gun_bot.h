// The gang's gun bot: a squat robot on stubby legs with a cannon for each arm and a red visor slit. About
// 1.5 m tall, it stands on the origin and aims along +z; its wreck is the same bot toppled and torn apart.
#pragma once

#include "content/models/machines/machine_liveries.h"

namespace bones {
// The cannons turn and recoil from their shoulders, the legs swing from their hips.
inline constexpr const char* RightCannon = "RightCannon";
inline constexpr const char* LeftCannon = "LeftCannon";
inline constexpr const char* RightHip = "RightHip";
inline constexpr const char* LeftHip = "LeftHip";
inline constexpr const char* Turret = "Turret";
inline constexpr const char* Hull = "Hull";
}  // namespace bones

namespace models {

// On the right cannon's bone: the mouth of the barrel, which shots leave along +z.
inline constexpr Vec3 GunBotMuzzle{.58f, .9f, .74f};
inline constexpr Vec3 GunBotSize{1.4f, 1.55f, 1.1f};

ModelData GunBot(const Livery& skin = liveries::Machine);
ModelData GunBotWreck(const Livery& skin = liveries::Scorched);
// The glowing lens in a cannon's mouth, about its own origin: the bot's visible gun, hidden at its death.
ModelData GunBotLens();

}  // namespace models

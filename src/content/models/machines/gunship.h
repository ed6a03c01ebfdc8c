// The sky squad's gunship, which hunts the eagle and the dragon: a stubby charcoal fuselage with a red nose,
// a dark red canopy, rocket pods under short wings, a ducted rotor at each wing tip and a twin cannon under
// the chin. About 4.5 m long and 4 m across the rotors, about its middle, looking along +z. Its wreck is
// the same craft broken in two with one rotor gone.
#pragma once

#include "content/models/machines/machine_liveries.h"

namespace bones {
inline constexpr const char* Airframe = "Airframe";
// Each spins about its own up axis inside its duct.
inline constexpr const char* RightRotor = "RightRotor";
inline constexpr const char* LeftRotor = "LeftRotor";
inline constexpr const char* ChinGun = "ChinGun";
}  // namespace bones

namespace models {

// On the chin gun's bone: between the mouths of its barrels.
inline constexpr Vec3 GunshipMuzzle{0, -.5f, 1.95f};
inline constexpr Vec3 GunshipSize{4.1f, 1.4f, 4.6f};

ModelData Gunship(const Livery& skin = liveries::Machine);
ModelData GunshipWreck(const Livery& skin = liveries::Machine);

}  // namespace models

// The gang's attack helicopter: a narrow charcoal fuselage with a red-tinted canopy in two steps, a long
// tail boom with a fin and a tail rotor, stub wings with a missile pod under each, skids, and a four-bladed
// main rotor. About 10 m from nose to tail and 9 m across the rotor, about its middle at skid level,
// looking along +z.
#pragma once

#include "platform/render/model_data.h"

namespace bones {
inline constexpr const char* HelicopterFrame = "Airframe";
// Spins about its own up axis.
inline constexpr const char* MainRotor = "MainRotor";
// Spins about its own right axis.
inline constexpr const char* TailRotor = "TailRotor";
}  // namespace bones

namespace models {

inline constexpr Vec3 HelicopterSize{2.6f, 2.9f, 10.2f};
// Under the nose, where the chin gun fires at the ground; and the mouth of the right missile pod.
inline constexpr Vec3 HelicopterChinGun{0, .55f, 2.75f};
inline constexpr Vec3 HelicopterPodMouth{1.25f, .95f, 1.25f};

ModelData Helicopter();

}  // namespace models

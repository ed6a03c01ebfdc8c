// The everyday car of the city's traffic.
#pragma once

#include "platform/render/model_data.h"

namespace bones {
// Each turns about its hub.
inline constexpr const char* RightFrontWheel = "RightFrontWheel";
inline constexpr const char* RightRearWheel = "RightRearWheel";
inline constexpr const char* LeftFrontWheel = "LeftFrontWheel";
inline constexpr const char* LeftRearWheel = "LeftRearWheel";
}  // namespace bones

namespace models {

inline constexpr Vec3 CarSize{1.9f, 1.6f, 4.1f};
inline constexpr float CarWheelRadius = .38f;

ModelData Car(Color paintwork);

}  // namespace models

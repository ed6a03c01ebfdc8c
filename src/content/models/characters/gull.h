// A gull on the wing, 1.5 m from tip to tip, about its middle.
#pragma once

#include "platform/render/model_data.h"

namespace bones {
inline constexpr const char* RightWing = "RightWing";
inline constexpr const char* RightWingTip = "RightWingTip";
}  // namespace bones

namespace models {

ModelData Gull();

}  // namespace models

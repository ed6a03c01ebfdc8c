// What the spawners share: where the player is, and whether this phone can carry the city's life at all.
#pragma once

#include "platform/base/ref.h"

class Object;

namespace spawning {

// The active form's model, read afresh: empty before the forms exist or when the form has no model.
Ref<Object> ThePlayer();
// Phones with little memory get no roaming enemies and no life zones.
bool IsLowQualityMobile();

}  // namespace spawning

// Where the player is for the passers-by: the active form's model, read afresh at each use.
#pragma once

#include "character/forms/transformation_animation_manager.h"
#include "platform/scene/object.h"

namespace pedestrians {

// Empty while there is no form manager, or the active form has no model in this scene.
inline Ref<Object> ThePlayer() {
    if (!TransformationAnimationManager::Instance) return {};
    return TransformationAnimationManager::Active().PlayerModel;
}

}  // namespace pedestrians

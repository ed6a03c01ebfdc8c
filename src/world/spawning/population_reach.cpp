/*
 * Answers the spawners from whichever managers exist at the time of the call, so neither answer
 * should be taken as fixed before those managers are up.
 */
#include "world/spawning/population_reach.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/quality/device_memory.h"
#include "core/remote/morvane_data_manager.h"

namespace spawning {

Ref<Object> ThePlayer() {
    if (!TransformationAnimationManager::Instance) return {};
    return TransformationAnimationManager::Active().PlayerModel;
}

bool IsLowQualityMobile() {
    // The manager's flag wins once it exists; the device's own memory is asked only until then.
    if (MorvaneDataManager::Instance) return MorvaneDataManager::Instance->isLowQualityMobile;
    return device_memory::IsShortOfSystemMemory();
}

}  // namespace spawning

/*
 * Gives the camera a separate culling distance for layers 10 to 30. OnEnable chooses the distance
 * by the device's quality and OnStart applies it once, so a later change of cullingDist does not
 * reach the camera from here.
 */
#include "character/camera/camera_culling.h"

#include "core/remote/morvane_data_manager.h"
#include "platform/render/camera.h"

namespace {

constexpr uint8_t FirstCulledLayer = 10;
constexpr uint8_t LastCulledLayer = 30;

}  // namespace

LayerMask camLayringSystem::CulledLayers() {
    LayerMask culled;
    for (uint8_t index = FirstCulledLayer; index <= LastCulledLayer; ++index)
        culled = culled.With(Layer{index});
    return culled;
}

void camLayringSystem::OnEnable() {
    // Without isPlayer, cullingDist keeps the value it had, and OnStart applies that.
    if (!isPlayer) return;
    const bool weak = MorvaneDataManager::Instance && MorvaneDataManager::Instance->isLowQualityMobile;
    cullingDist = weak ? LowQualityReach : FullReach;
}

void camLayringSystem::OnStart() {
    thisCam = Get<Camera>();
    if (!thisCam) return;
    // The reset covers all layers, so it has to come before the line that sets the culled ones.
    thisCam->SetCullDistance(LayerMask::All(), 0);
    thisCam->SetCullDistance(CulledLayers(), cullingDist);
}

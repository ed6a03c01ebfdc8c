// How far a camera draws the scenery's many small layers: a player camera draws them less far on a weak
// phone. The distances are given to the camera once, when it starts; showing it again later changes the
// reach it reports but not what it draws.
//
//     eye.Add<camLayringSystem>().isPlayer = true;
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Camera;

class camLayringSystem : public Component {
public:
    // Metres.
    float cullingDist = 50;
    bool isPlayer = false;
    Ref<Camera> thisCam;

    static constexpr float LowQualityReach = 80;
    static constexpr float FullReach = 170;
    // The layers that are cut at `cullingDist`: those above the game's own, kept for scenery.
    static LayerMask CulledLayers();

private:
    void OnEnable() override;
    void OnStart() override;
};

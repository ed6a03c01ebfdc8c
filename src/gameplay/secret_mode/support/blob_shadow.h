// A soft dark disc on the ground under a fighter or a prop, which shrinks as it rises and lies flat on
// slopes. It follows a bone, when given one.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace secret_mode {

class SimpleBlobShadow : public Component {
public:
    // Where the shadow is cast from; the object itself without one.
    Ref<Object> FollowBone;
    float BlobShadowSize = 1;
    // How fast it shrinks with height: gone at this many times its size above the ground.
    float DistanceScale = 2;
    float Yoffset = 0;
    LayerMask GroundLayerMask;
    bool followTerrainRotation = true;
    float rayDist = 10;

    // The disc, a child of this object; hidden while there is no ground below.
    Ref<Object> Shadow() const { return shadow; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Object> shadow;
};

}  // namespace secret_mode

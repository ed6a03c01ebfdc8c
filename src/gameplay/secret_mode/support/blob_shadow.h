// A soft dark disc on the ground under a fighter or a prop, which shrinks as it rises and is gone where there
// is no ground below. The platform draws the disc under the caster's model, lying on the ground; this
// measures the height of a bone above the street and sizes the disc by it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Drawable;

namespace secret_mode {

class SimpleBlobShadow : public Component {
public:
    // Whose height is measured, a bone near the middle of the body; the object itself without one.
    Ref<Object> FollowBone;
    // Across, in metres, while it stands on the ground.
    float BlobShadowSize = 1;
    // How fast it shrinks with height: gone at this many times its size above the ground.
    float DistanceScale = 2;
    // The height of `FollowBone` above the ground that counts as standing.
    float Yoffset = 0;
    LayerMask GroundLayerMask;
    bool followTerrainRotation = true;
    float rayDist = 10;
    // The model that casts it; the first in its object's tree without one.
    Ref<Drawable> caster;

    // The size that it gave the disc in the last frame, 0 for none.
    float CurrentSize() const { return size; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    float size = 0;
};

}  // namespace secret_mode

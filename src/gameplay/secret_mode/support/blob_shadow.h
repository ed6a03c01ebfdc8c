// A soft dark disc on the ground under a fighter or a prop, which shrinks as it rises and is gone where there
// is no ground below. The platform draws the disc under the caster's model, lying on the ground; this finds
// the ground below a bone, measures how high the fighter's feet (its object's origin) are above it, and sizes
// the disc by that.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Drawable;

namespace secret_mode {

class SimpleBlobShadow : public Component {
public:
    // Where the ground is looked for, a bone near the middle of the body; the object itself without one.
    Ref<Object> FollowBone;
    // Across, in metres, while it stands on the ground.
    float BlobShadowSize = 1;
    // How fast it shrinks with height: gone at this many times its size above the ground.
    float DistanceScale = 2;
    // How high above the ground the feet may be and still count as standing on it.
    float Yoffset = 0;
    LayerMask GroundLayerMask;
    // The disc always lies along the slope of the ground below it.
    bool followTerrainRotation = true;
    float rayDist = 10;
    // What casts it; without one, the first model in its object's tree.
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

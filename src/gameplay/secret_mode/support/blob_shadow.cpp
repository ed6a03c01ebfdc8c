/*
 * Each late update casts a ray down, turns the height above the hit into a disc size and writes it
 * to the caster; disabling writes 0.
 */
#include "gameplay/secret_mode/support/blob_shadow.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/render/model.h"

namespace secret_mode {

void SimpleBlobShadow::OnStart() {
    // The body, not a bar over the head or a spark.
    if (!caster) caster = Self().GetInTree<Model>(Search::All);
}

void SimpleBlobShadow::OnLateUpdate() {
    if (!caster) return;
    const Vec3 from = FollowBone ? FollowBone->Position() : Position();
    const std::optional<RaycastHit> ground =
        Physics::Raycast({from, -axis::Up}, rayDist, {.mask = GroundLayerMask, .triggers = false});
    size = 0;
    if (ground) {
        const float height = std::max(0.f, Position().y - ground->point.y - Yoffset);
        const float fadeHeight = DistanceScale * BlobShadowSize;
        // With a size of 1 and a scale of 2 the fade height is 2, so 0.5 above the ground gives 1
        // - 0.5 / 2 = 0.75. A fade height of 0 is kept out of the division.
        size = fadeHeight > 0 ? BlobShadowSize * std::max(0.f, 1 - height / fadeHeight) : BlobShadowSize;
    }
    caster->ShadowSize = Vec2(size);
}

void SimpleBlobShadow::OnDisable() {
    if (caster) caster->ShadowSize = Vec2(0);
}

}  // namespace secret_mode

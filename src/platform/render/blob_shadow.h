// The soft patch on the ground under something that moves, for the draw list. The ground is the first solid
// collider below that has no body; where there is none, there is no shadow.
#pragma once

#include "platform/render/drawable.h"

class BlobShadow {
public:
    // `bounds` are the caster's in the world.
    BlobShadow(const Drawable& caster, const Bounds& bounds);

    // All that it could fall on. Finding where it does takes a ray, so cull by this first.
    Bounds Reach() const;
    // Every shadow has the same material, so that those drawn in a row are one call.
    void Draw(DrawQueue& queue) const;

private:
    const Object& caster;
    Bounds bounds;
    Vec2 size;
    // Above the ground, where it has faded away.
    float greatestHeight;
};

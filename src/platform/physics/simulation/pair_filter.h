// Which shapes may meet at all. For the physics folder.
#pragma once

#include "platform/physics/simulation/shape.h"

namespace physics {

class PairFilter {
public:
    void IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
        const auto change = [&](LayerMask& row, LayerMask mask) {
            row = ignore ? row.With(mask) : row.Without(mask);
        };
        change(ignoredBy[layer.index], others);
        for (uint8_t index = 0; index < Layer::Count; ++index) {
            if (others.Has({index})) change(ignoredBy[index], layer);
        }
    }

    // Two shapes without a body are on the same one, as far as this goes.
    bool Allows(const Shape& a, const Shape& b) const {
        return a.body != b.body && !ignoredBy[a.layer.index].Has(b.layer) &&
               std::ranges::find(a.ignored, &b.collider, &Ref<Collider>::Ptr) == a.ignored.end();
    }

    // The layers that shapes on `layer` may meet.
    LayerMask MetBy(Layer layer) const { return LayerMask::All().Without(ignoredBy[layer.index]); }

private:
    std::array<LayerMask, Layer::Count> ignoredBy;
};

}  // namespace physics

// The one sphere cast of the hero's area attacks and of the cloth change: everything that takes damage
// around a point takes a fixed amount, once for each of its colliders that the sphere finds.
//
//     CastAreaBlast({.centre = rig.Position(), .radius = 20, .damage = 2000, .mostColliders = 10}, own);
#pragma once

#include <cstddef>
#include <limits>

#include "platform/base/ref.h"
#include "platform/math/vector.h"
#include "platform/scene/layer.h"

namespace Zorvik {

class IHitable;

struct AreaBlast {
    Vec3 centre{0};
    float radius = 0;
    float damage = 0;
    LayerMask layers = layers::Castable;
    // Only the nearest this many colliders count, whether or not they take damage.
    size_t mostColliders = std::numeric_limits<size_t>::max();
};

// Leaves out `own`, the caster's own receiver. Returns how many blows were dealt.
int CastAreaBlast(const AreaBlast& blast, const Ref<IHitable>& own);

}  // namespace Zorvik

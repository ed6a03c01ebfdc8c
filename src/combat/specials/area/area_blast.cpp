#include "combat/specials/area/area_blast.h"

#include "character/health/hitable.h"
#include "platform/physics/physics.h"

namespace Zorvik {

int CastAreaBlast(const AreaBlast& blast, const Ref<IHitable>& own) {
    const std::vector<Ref<Collider>> found =
        Physics::OverlapSphere(blast.centre, blast.radius, {.mask = blast.layers});
    int blows = 0;
    for (size_t i = 0; i < found.size() && i < blast.mostColliders; ++i) {
        // An earlier blow may have ended the object that owns a later collider.
        if (!found[i]) continue;
        const Ref<IHitable> receiver = found[i]->Self().Get<IHitable>();
        if (!receiver || receiver == own) continue;
        receiver->ApplyDamage(blast.damage, false);
        ++blows;
    }
    return blows;
}

}  // namespace Zorvik

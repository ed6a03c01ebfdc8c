/*
 * Offers the object pooler as a named resource, built from two effect pools and the guns' pools.
 */
#include "content/services/resource_list.h"

#include "combat/guns/bullet_line.h"
#include "combat/guns/rpg_projectile.h"
#include "content/combat/gun_pools.h"
#include "content/effects/rewards.h"
#include "content/effects/specials/fire.h"
#include "core/pools/object_pooler.h"
#include "core/pools/pool_ids.h"

namespace {

std::unique_ptr<Tracked> MakePools() {
    // Each row holds the pool's id, the template for its objects and a number for the pool.
    std::vector<Zorvik::Pool> pools{
        {pool_ids::CoinShower, effects::CoinShower, 4},
        {pool_ids::FireBall, effects::ThrownFireBall, 6},
    };
    // The tracers fly on their own, and the rockets burst.
    std::ranges::move(GunPools({.tracer = [](Object& tracer) { tracer.Add<BulletLine>(); },
                                .rocket = [](Object& rocket) { rocket.Add<RpgProjectile>(); }}),
                      std::back_inserter(pools));
    return std::make_unique<Zorvik::ObjectPooler>(std::move(pools));
}

}  // namespace

// `MakePools` is passed uncalled, so making this list creates no pools; each call of it makes a
// new pooler.
ResourceList GameResources() { return {{Zorvik::ObjectPooler::ResourceName, MakePools}}; }

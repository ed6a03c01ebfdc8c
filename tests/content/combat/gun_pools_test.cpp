/*
 * Spawns copies from the templates that GunPools returns and checks their parts and behaviour. One
 * test passes in marker rules and looks for them on the copies; the other takes the defaults,
 * pushes a rocket and lets a blast run out. Pools are picked by position, in the order that the
 * first test pins: tracer, rocket, trail, explosion.
 */
#include "content/combat/gun_pools.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/trail_renderer.h"
#include "support/platform_test.h"

namespace {

using GunPoolCopies = PlatformTest;

// Leaves a named child behind, so that finding it on a copy proves the rule was applied.
const Template MarkRule = [](Object& object) { object.AddChild("Rule"); };

TEST_F(GunPoolCopies, EachCopyHasItsLooksAndTheRuleItWasGiven) {
    const std::vector<Zorvik::Pool> pools =
        GunPools({.tracer = MarkRule, .rocket = MarkRule, .bulletTrail = MarkRule, .explosion = MarkRule});
    std::vector<std::string> ids;
    for (const Zorvik::Pool& pool : pools) {
        SCOPED_TRACE(pool.poolId);
        ids.push_back(pool.poolId);
        EXPECT_GT(pool.budget, 0);
        const Object& copy = Spawn(pool.objectTemplate);
        EXPECT_TRUE(copy.Find("Rule"));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Tracer", "Rpg", "bullet_Trail", "explosion"}));
    EXPECT_TRUE(Spawn(pools[0].objectTemplate).Get<TrailRenderer>());
    EXPECT_TRUE(Spawn(pools[2].objectTemplate).Get<TrailRenderer>());
}

// The launcher pushes its rocket for one physics step with its forward × 2.5 × 1000.
TEST_F(GunPoolCopies, ARocketFliesStraightAndFastAndItsBlastEndsForTheNextOne) {
    const std::vector<Zorvik::Pool> pools = GunPools();
    Object& rocket = Spawn(pools[1].objectTemplate, {0, 20, 0});
    const Ref<Collider> body = rocket.Get<Collider>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->IsTrigger()) << "it must meet walls";
    rocket.Get<Rigidbody>()->AddForce(rocket.Forward() * 2500.f);
    Wait(1s);
    // Free fall would take it almost 5 m down in this second, so the tight bound shows that
    // gravity does not act on the rocket.
    EXPECT_NEAR(rocket.Position().y, 20, .01f);
    // About 50 m in one second from a single push means that the rocket keeps its speed instead of
    // slowing down.
    EXPECT_NEAR(rocket.Position().z, 50, 3);

    const Ref<ParticleSystem> blast = Spawn(pools[3].objectTemplate).Get<ParticleSystem>();
    Step();
    EXPECT_GT(blast->ParticleCount(), 0);
    Wait(1s * blast->Duration() + .05s);
    EXPECT_FALSE(blast->Self().IsShown());
    EXPECT_TRUE(blast) << "hidden, for its pool to hand out again";
}

}  // namespace

/*
 * Spawns particle effects and lets time run to see how they end: one-shots hide themselves, and
 * copies wrapped in Disposable are destroyed outright, while lasting effects keep a steady number
 * of particles.
 */
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/effects/rewards.h"
#include "support/platform_test.h"

namespace {

using Effects = PlatformTest;

TEST_F(Effects, EveryOneShotEndsByItselfWithinItsDuration) {
    for (const auto effect : {effects::CoinShower, effects::DustPuff, effects::Sparks, effects::Explosion}) {
        const Ref<ParticleSystem> kept = Spawn(effect).Get<ParticleSystem>();
        const Ref<Object> forgotten = Spawn(effects::Disposable(effect));
        Step();
        EXPECT_GT(kept->ParticleCount(), 0);
        Wait(1s * kept->Duration() + 0.05s);
        EXPECT_FALSE(kept->Self().IsShown());
        EXPECT_FALSE(forgotten);
    }
}

TEST_F(Effects, LastingOnesGoOnWithoutPilingUp) {
    for (const Template& effect : {effects::ReadyGlow(palette::Gold), Template(effects::JetFlame)}) {
        const Ref<ParticleSystem> system = Spawn(effect).Get<ParticleSystem>();
        Wait(60s);
        // After a minute, particles that never died would exceed the upper bound; the lower one
        // shows that the effect is still emitting.
        EXPECT_THAT(system->ParticleCount(), testing::AllOf(testing::Gt(5), testing::Lt(40)));
    }
}

}  // namespace

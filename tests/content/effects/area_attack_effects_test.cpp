#include "content/effects/specials/area_attacks.h"
#include "support/platform_test.h"

namespace {

using AreaAttackEffects = PlatformTest;

// The attacks switch their effects off when they end; one that went on by itself would stay on the rig.
TEST_F(AreaAttackEffects, EachPlaysOnceAndEndsByItself) {
    for (const auto effect :
         {effects::GroundSmashShock, effects::ThunderStrike, effects::SharkBurst, effects::TornadoWhirl,
          effects::RunSmashTrail, effects::ClothChangeGlow, effects::ClothChangeBlast}) {
        const Ref<ParticleSystem> system = Spawn(effect).Get<ParticleSystem>();
        Wait(0.2s);
        EXPECT_GT(system->ParticleCount(), 0);
        EXPECT_LT(system->Duration(), 3) << "longer than any attack";
        Wait(1s * system->Duration());
        EXPECT_FALSE(system->Self().IsShown());
    }
}

}  // namespace

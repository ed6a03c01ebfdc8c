/*
 * Checks the life span of the enemies' effects in a running scene. Effects that are shown again
 * and again must hide themselves after each play, shots and blasts that are spawned must destroy
 * themselves, and damage smoke must keep going without growing in number.
 */
#include "content/effects/enemy_fire.h"
#include "content/effects/wreckage.h"
#include "content/population/machine_bodies.h"
#include "platform/animation/animator.h"
#include "support/platform_test.h"

namespace {

using EnemyEffects = PlatformTest;
using effects::GunKind;

constexpr GunKind Kinds[] = {GunKind::Laser, GunKind::Rifle, GunKind::Cannon, GunKind::Fireball};

// Shown by a rule over and over: each must hide itself again, ready for the next.
TEST_F(EnemyEffects, FlashesBeamsAndBlastsHideThemselvesAndPlayAgainWhenShown) {
    std::vector<Template> shown{effects::VehicleExplosion, effects::DestructionBurst, effects::Spatter,
                                effects::FootEnemyDeath, effects::FireBreath};
    for (const GunKind kind : Kinds) {
        shown.push_back(effects::MuzzleFlash(kind));
        shown.push_back(effects::ShotBeam(kind));
    }
    // Thirteen effects in all: the five listed, then a flash and a beam for each of the four
    // kinds.
    for (const Template& effect : shown) {
        Object& object = Spawn(effect);
        const Ref<ParticleSystem> system = object.Get<ParticleSystem>();
        // The second round catches an effect that plays only the first time, or that hides but
        // cannot start afresh.
        for (int round = 0; round < 2; ++round) {
            object.Show();
            Step();
            EXPECT_GT(system->ParticleCount(), 0);
            // The .05 s on top of the duration leaves a few frames for the effect to notice its
            // end and hide.
            Wait(1s * system->Duration() + 0.05s);
            EXPECT_FALSE(object.IsShown()) << object.Name();
        }
    }
}

// What a rule spawns and forgets must not pile up in the city, whether or not it hits anything.
TEST_F(EnemyEffects, ShotsAndTheirHitsDestroyThemselves) {
    const GunnerBody bot = BuildGunBotBody(AddObject("Bot"));
    const GunshipBody gunship = BuildGunshipBody(AddObject("Gunship"));
    bot.Animator->IgnoreUnboundEvents();
    for (const Template& shot : {effects::GunHit(GunKind::Laser), effects::GunHit(GunKind::Cannon),
                                 EnemyMissileBlast(), EnemyMissileBody(), bot.projectile, gunship.Fireball}) {
        // Held as a Ref, which reads as false once its object is destroyed; a plain reference
        // could not be asked that.
        const Ref<Object> flying = Spawn(shot, {0, 50, 0});
        Wait(std::chrono::duration<double>(effects::MissileFuelSeconds + 3));
        EXPECT_FALSE(flying) << shot.Name();
    }
}

TEST_F(EnemyEffects, DamageSmokeGoesOnForAsLongAsItIsShown) {
    // A braced list in a range-for needs one element type, hence the explicit Template around
    // each.
    for (const Template& smoke : {Template(effects::LightDamageSmoke), Template(effects::HeavyDamageSmoke)}) {
        Object& object = Spawn(smoke);
        Wait(30s);
        EXPECT_TRUE(object.IsShown());
        // The lower bound shows that smoke still comes out after 30 s, the upper that old puffs
        // die as new ones come.
        EXPECT_THAT(object.Get<ParticleSystem>()->ParticleCount(),
                    testing::AllOf(testing::Gt(5), testing::Lt(80)));
    }
}

}  // namespace

/*
 * Builds the bodies of the dog and the dragon without their AI and drives their animators by hand.
 * Counters bound to the clips' events show that an attack calls its bite or breath once per pass,
 * and the positions of the spawners are compared with the mouths of the models. The corpse is
 * tested apart, since it is shown and hidden again and again.
 */
#include "content/population/creature_bodies.h"

#include "content/clips/quadruped/dog.h"
#include "content/clips/quadruped/dog_controller.h"
#include "content/clips/winged/dragon.h"
#include "content/clips/winged/dragon_controller.h"
#include "content/models/creatures/attack_dog.h"
#include "content/models/creatures/dragon.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "support/matchers.h"
#include "support/platform_test.h"

namespace {

using CreatureBodies = PlatformTest;

TEST_F(CreatureBodies, ADogBitesFromItsMouthAndItsClipCallsEachBite) {
    Object& dog = AddObject("Dog");
    const population::DogParts parts = population::DogBody(dog);
    int bites = 0, letGoes = 0;
    parts.animator.On(clips::BiteEvent).Bind(parts.body, [&] { ++bites; });
    parts.animator.On(clips::LetGoEvent).Bind(parts.body, [&] { ++letGoes; });
    // The dog stands at the origin unturned, so a position in the world equals one in the model.
    EXPECT_THAT(parts.GunBulletSpawner.Position(), IsNear(models::DogMouth, .01f));
    Step();
    EXPECT_FALSE(parts.GunMuzzle.IsActive());
    EXPECT_FALSE(parts.DeathDoll.IsActive());

    parts.animator.SetBool(controllers::DogAttacking, true);
    // Three passes of the clip, with the length cut down to whole milliseconds.
    Wait(std::chrono::milliseconds(int(1000 * 3 * clips::DogAttack()->Seconds())));
    EXPECT_EQ(bites, 3);
    EXPECT_EQ(letGoes, 3);
    parts.animator.SetBool(controllers::DogAttacking, false);
    // Leaves time for the change back to moving.
    Wait(1s);
    EXPECT_TRUE(parts.animator.IsIn("Move"));
}

TEST_F(CreatureBodies, TheDragonBreathesFireFromItsMouthAndShowsItsHealth) {
    Object& dragon = AddObject("Dragon");
    const population::DragonParts parts = population::DragonBody(dragon);
    int breaths = 0;
    parts.animator.On(clips::FireBreathEvent).Bind(parts.body, [&] { ++breaths; });
    EXPECT_THAT(parts.GunBulletSpawner.Position(), IsNear(models::DragonMouth, .01f));
    Step();
    auto fire = parts.Particles_Dragoen.Get<ParticleSystem>();
    ASSERT_TRUE(fire);
    EXPECT_FALSE(fire->IsPlaying());
    EXPECT_GT(parts.HealthCanvas.Position().y, 4);
    EXPECT_FLOAT_EQ(parts.HealthBar.FillAmount(), 1);

    parts.animator.SetBool(controllers::DragonAttacking, true);
    Wait(std::chrono::milliseconds(int(1000 * clips::DragonAttack()->Seconds())));
    // One pass has gone by and the flag is still set, so the dragon must remain in its attack.
    EXPECT_TRUE(parts.animator.IsIn("Attack"));
    EXPECT_EQ(breaths, 1);
    // The handler bound above merely counts, so the test starts the fire itself.
    fire->Play();
    Wait(500ms);
    EXPECT_GT(fire->ParticleCount(), 20);

    parts.animator.SetBool(controllers::DragonAttacking, false);
    Wait(3s);
    EXPECT_TRUE(parts.animator.IsIn("Idle"));
}

TEST_F(CreatureBodies, ACorpseFallsEachTimeItIsShown) {
    Object& dog = AddObject("Dog");
    const population::DogParts parts = population::DogBody(dog);
    // No handlers are bound to the clip's events in this test.
    parts.animator.IgnoreUnboundEvents();
    for (int death = 0; death < 2; ++death) {
        parts.DeathDoll.Show();
        Step();
        // Taken one frame after showing. If the second fall began with the corpse still lying
        // down, the head could not drop another .4.
        const Vec3 standing = parts.DeathDoll.Find(quadruped::bones::Head)->Position();
        Wait(2s);
        EXPECT_LT(parts.DeathDoll.Find(quadruped::bones::Head)->Position().y, standing.y - .4f);
        parts.DeathDoll.Hide();
        Step();
    }
}

}  // namespace

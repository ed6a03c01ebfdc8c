/*
 * Tests that muzzle flashes come and go with each shot and that a rocket's exhaust neither stops
 * nor piles up, then draws these effects, the tracer and the blast for the eye. The tests drive
 * the particle systems directly, with no weapon behind them.
 */
#include "content/effects/gunfire.h"

#include "platform/render/camera.h"
#include "support/platform_test.h"
#include "support/sheets.h"

namespace {

using Gunfire = PlatformTest;

// A gun plays its flash at every shot; one that stayed would hang in front of the muzzle.
TEST_F(Gunfire, AFlashShowsAtEachShotAndIsGoneBeforeTheNext) {
    for (const bool launcher : {false, true}) {
        SCOPED_TRACE(launcher ? "launcher" : "gun");
        Object& gun = AddObject("Gun");
        const Ref<ParticleSystem> flash =
            gun.AddHiddenChild("MuzzleFlash", effects::HeroMuzzleFlash(.6f, launcher)).Get<ParticleSystem>();
        for (int shot = 0; shot < 2; ++shot) {
            // The flash starts as a hidden child, so Play has to show its object as well as start
            // the particles.
            flash->Play();
            Step();
            EXPECT_TRUE(flash->Self().IsShown());
            EXPECT_GT(flash->ParticleCount(), 0);
            // Waits just past the flash's length; the second shot then proves that it can be
            // played again after hiding itself.
            Wait(1s * flash->Duration() + .05s);
            EXPECT_FALSE(flash->Self().IsShown());
        }
    }
}

TEST_F(Gunfire, ARocketSmokesForAsLongAsItFliesWithoutPilingUp) {
    Object& rocket = AddObject("Rocket", effects::Rocket);
    const Ref<ParticleSystem> exhaust = rocket.Find("Exhaust")->Get<ParticleSystem>();
    Wait(8s);
    EXPECT_TRUE(exhaust->Self().IsShown());
    // After 8 s a steady exhaust has a bounded number of puffs: over 10 if it still smokes, under
    // 80 if the old ones die.
    EXPECT_THAT(exhaust->ParticleCount(), testing::AllOf(testing::Gt(10), testing::Lt(80)));
}

// For the eye (see support/sheets.h): the pictures go to the folder that WEAPON_PICTURES names.
class GunfirePictures : public SheetTest {
protected:
    GunfirePictures() : SheetTest("WEAPON_PICTURES", "weapon-pictures") {}
};

TEST_F(GunfirePictures, DISABLED_FlashesTracerRocketAndBlast) {
    Look({0, 2.5f, 8}, {0, 2.5f, 0}, 34);
    const float sizes[] = {.5f, .9f, 1.1f};
    for (int index = 0; index < 3; ++index) {
        // The guns stand at x = 3, 1.5 and 0; the last, index 2, has the launcher's flash.
        Object& gun = AddObject("Gun").SetPosition({3 - 1.5f * index, 3.5f, 0}).SetLocalEuler({0, -90, 0});
        gun.AddHiddenChild("Flash", effects::HeroMuzzleFlash(sizes[index], index == 2))
            .Get<ParticleSystem>()
            ->Play();
    }
    Object& tracer = AddObject("Tracer", effects::Tracer).SetPosition({3, 2, 0});
    Object& rocket = AddObject("Rocket", effects::Rocket).SetPosition({3, 1, 0}).SetLocalEuler({0, -90, 0});
    // These three steps also age the flashes played above, so more frames for the tracer mean
    // older flashes in the picture. The tracer goes from x = 3 to .6.
    for (int frame = 0; frame < 3; ++frame) {
        tracer.Move({-.8f, 0, 0});
        rocket.Move({-.4f, 0, 0});
        Step();
    }
    Save("gunfire");

    Look({0, 4, 22}, {0, 3, 0}, 34);
    AddObject("Blast", effects::RocketBlast);
    Step(9);
    Save("blast");
}

}  // namespace

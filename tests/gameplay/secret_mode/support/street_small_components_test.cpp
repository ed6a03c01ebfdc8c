// The street's small pieces: copies that expire, a blink that ends, the hero's spawn point, the floor that
// moves on ahead, and the dummy that flies back from a blow.
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/support/flicker_effect.h"
#include "gameplay/secret_mode/support/player_spawn_point.h"
#include "gameplay/secret_mode/support/tiling_floor_trigger.h"
#include "gameplay/secret_mode/support/time_to_live.h"
#include "gameplay/secret_mode/support/training_dummy.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetSmallComponents = PlatformTest;

// Tries each small component on its own in a bare scene, where time, a trigger or a blow sets it
// off. Most checks come in pairs, one just before the effect is due and one after, so an effect
// that is early, late or repeated fails. Refs are taken to objects that may end by themselves,
// since they turn false once the object is gone.
TEST_F(StreetSmallComponents, ACopyLivesItsTimeAndAFlickerBlinksThenHidesForGood) {
    Object& dust = AddObject("Dust");
    dust.Add<TimeToLive>().LifeTime = 0.5f;
    const Ref<Object> lasting = dust;

    Object& item = AddObject("Item");
    Object& look = item.AddChild("Look");
    FlickerEffect& flicker = item.Add<FlickerEffect>();
    flicker.GFX = {look};
    flicker.DestroyOnFinish = true;
    const Ref<Object> flickering = item;

    Wait(0.4s);
    EXPECT_TRUE(lasting);
    Wait(0.2s);
    EXPECT_FALSE(lasting);

    Wait(0.6s);
    EXPECT_TRUE(look.IsActive()) << "still before it starts";
    int hidden = 0;
    for (int frame = 0; frame < 110; ++frame) {
        Step();
        // The Ref is asked first because look is a plain reference, which must not be used once
        // the item and its child are gone.
        hidden += flickering && !look.IsActive();
    }
    EXPECT_GT(hidden, 20);
    EXPECT_TRUE(flickering) << "blinks for its two seconds";
    Wait(0.4s);
    EXPECT_FALSE(flickering);
}

TEST_F(StreetSmallComponents, TheSpawnPointBringsTheChosenFighterElseItsOwn) {
    for (const bool chosen : {false, true}) {
        if (chosen) GlobalGameSettings().Player1Prefab = Template("Chosen", [](Object&) {});
        // Made hidden so that the place and the default fighter are set before Show wakes the
        // spawn point, which brings the fighter at once.
        Object& point = AddHiddenObject("Spawn");
        point.SetPosition({-3, 0, 1});
        point.Add<PlayerSpawnPoint>().defaultPlayerPrefab = Template("Own", [](Object&) {});
        point.Show();
        const Ref<Object> hero = FindNamed(chosen ? "Chosen" : "Own");
        ASSERT_TRUE(hero);
        EXPECT_THAT(hero->Position(), IsNear(Vec3(-3, 0, 1)));
        EXPECT_FALSE(FindNamed(chosen ? "Own" : "Chosen"));
        Destroy(*hero);
        Step();
    }
    // The chosen fighter is kept in global settings, so it is cleared here for whatever runs next.
    GlobalGameSettings().Player1Prefab = {};
}

TEST_F(StreetSmallComponents, WalkingIntoTheTriggerMovesTheFloorOnAlongTheStreet) {
    Object& floor = AddObject("Floor");
    Object& gate = AddObject("Gate");
    gate.SetPosition({-2, 1, 0});
    gate.Add<BoxCollider>(Vec3(0.5f, 2, 4)).MakeTrigger();
    TilingFloorTrigger& tiling = gate.Add<TilingFloorTrigger>();
    tiling.ObjectToMove = floor;
    tiling.MoveOffset = 20;
    tiling.MoveDirection = DIRECTION::Right;
    Object& walker = AddObject("Walker");
    walker.SetPosition({0, 1, 0});
    walker.Add<SphereCollider>(0.4f);
    walker.Add<Rigidbody>().SetGravity(false);
    // The gate's near face is at x = -1.75 and the walker's radius is 0.4, so they touch when it
    // reaches -1.35, about 0.34 s on at speed 4. The checks at 0.3 s and 0.6 s fall before and
    // after that.
    walker.Get<Rigidbody>()->SetVelocity({-4, 0, 0});
    Wait(0.3s);
    EXPECT_EQ(floor.Position().x, 0);
    Wait(0.3s);
    // A second move would have left the floor at -40.
    EXPECT_EQ(floor.Position().x, -20) << "towards smaller x, once";
}

TEST_F(StreetSmallComponents, TheDummyFliesBackAwayFromWhoeverStruckItAtTheNextStep) {
    for (const float attackerX : {2.f, -2.f}) {
        Object& attacker = AddObject("Attacker");
        attacker.SetPosition({attackerX, 0, 0});
        Object& dummy = AddObject("Dummy");
        Rigidbody& body = dummy.Add<Rigidbody>().SetGravity(false);
        TrainingDummy& training = dummy.Add<TrainingDummy>();
        Step();
        DamageObject blow(1, attacker);
        blow.knockBackForce = 3;
        training.Hit(blow);
        // Hit only notes the blow; the speed changes at a later physics step.
        EXPECT_EQ(body.Velocity().x, 0);
        Wait(0.04s);
        // The attacker at x = 2 sends the dummy to -3, the one at -2 sends it to 3.
        EXPECT_FLOAT_EQ(body.Velocity().x, attackerX > 0 ? -3 : 3);
        // Stopped by hand, so that a blow applied again at a later step would show as new speed.
        body.SetVelocity({});
        Wait(0.04s);
        EXPECT_EQ(body.Velocity().x, 0) << "once";
        Destroy(attacker);
        Destroy(dummy);
        Step();
    }
}

}  // namespace

// The fighter's model: its push along the facing, its last blinking, its clip events and what it throws.
#include "gameplay/secret_mode/fighters/unit_animator.h"

#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/support/projectile.h"
#include "gameplay/secret_mode/support/state_machine_functions.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetUnitAnimator = PlatformTest;

// Receives what the model passes up to the fighter's combat, and counts the hit checks and the
// ready calls separately.
struct Combat : Component, UnitCombat {
    int hits = 0;
    int readies = 0;
    void CheckForHit() override { ++hits; }
    void Ready() override { ++readies; }
};

// A fighter floating clear of everything, with its model below it.
UnitAnimator& AddFighter(const Template& model = {}) {
    Object& fighter = AddObject("Fighter");
    // The body sits on the parent while the UnitAnimator sits on the model, so a push has to reach
    // upwards. Without gravity the push is what changes the velocity.
    fighter.Add<Rigidbody>().SetGravity(false);
    return fighter.AddChild("Model", model).Add<UnitAnimator>();
}

TEST_F(StreetUnitAnimator, APushGoesAlongTheFacingAndDiesOutWithinAnEighthOfASecond) {
    struct Case {
        DIRECTION facing;
        float force;
        float sign;
    };
    // Facing Right means -x on this street, so a force of 4 gives -4 there and +4 when facing
    // Left. A negative force pushes backwards: -4 facing Right gives +4.
    for (const Case& c :
         {Case{DIRECTION::Right, 4, -1}, Case{DIRECTION::Left, 4, 1}, Case{DIRECTION::Right, -4, 1}}) {
        UnitAnimator& model = AddFighter();
        Rigidbody& body = *model.Self().Parent()->Get<Rigidbody>();
        model.currentDirection = c.facing;
        Step();
        model.AddForce(c.force);
        // Read without a step in between, so AddForce must set the velocity itself and not wait
        // for the next physics step.
        EXPECT_FLOAT_EQ(body.Velocity().x, 4 * c.sign) << "at once";

        Wait(0.04s);
        EXPECT_GT(body.Velocity().x * c.sign, 0.5f);
        EXPECT_LT(body.Velocity().x * c.sign, 4) << "dying out";
        // The sideways 5 is a probe: a running push rewrites the whole velocity and brings z back
        // to 0, while a finished one leaves the 5 alone, as the second probe below expects.
        body.SetVelocity({0, 0, 5});
        Step(2);
        EXPECT_EQ(body.Velocity().z, 0) << "still pushing";

        Wait(0.12s);
        body.SetVelocity({0, 0, 5});
        Wait(0.1s);
        EXPECT_EQ(body.Velocity().z, 5) << "over";
        Destroy(model.Self().Root());
    }
}

TEST_F(StreetUnitAnimator, AFallenFighterBlinksForTwoSecondsAfterItsDelayAndIsGone) {
    // The line renderer gives the model something visible to blink. The fighter added further down
    // has none.
    UnitAnimator& model = AddFighter([](Object& model) { model.AddChild("Body").Add<LineRenderer>(); });
    // Held as a Ref because the fighter is destroyed during the test; the Ref then tests false
    // where a plain reference would dangle.
    const Ref<Object> fighter = model.Self().Parent();
    const Ref<LineRenderer> body = fighter->GetInTree<LineRenderer>();
    Step();
    model.StartFlicker(1);
    Wait(0.9s);
    EXPECT_TRUE(body->IsEnabled());
    int hidden = 0;
    // These frames begin just before the delay of 1 s is over and have to end before 3 s, when
    // delay and blinking are both done and the fighter goes.
    for (int frame = 0; frame < 110; ++frame) {
        Step();
        hidden += !body->IsEnabled();
    }
    EXPECT_GT(hidden, 20) << "blinks";
    EXPECT_TRUE(fighter) << "not before its two seconds";
    Wait(1.2s);
    EXPECT_FALSE(fighter);

    UnitAnimator& bare = AddFighter();
    const Ref<Object> unseen = bare.Self().Parent();
    // With no renderer there is nothing to blink, so the two seconds are skipped and the fighter
    // goes as soon as the delay of 0.5 s has passed.
    bare.StartFlicker(0.5f);
    Wait(0.6s);
    EXPECT_FALSE(unseen) << "nothing to blink: gone at once";
}

TEST_F(StreetUnitAnimator, ClipEventsReachTheFightersCombatAndAStateThatEndsTellsItReady) {
    // The punch lasts 1 s and raises its event halfway. The checks fall at 0.3 s with no hit, at
    // 0.7 s with one hit and not yet ready, and at 1.2 s, after the change to Idle, with one ready
    // call.
    static const auto controller = ControllerBuilder()
                                       .State("Punch", Clip::Once(1).Raise(0.5f, "Check4Hit"))
                                       .Attach<StateMachineFunctions>()
                                       .To("Idle")
                                       .State("Idle")
                                       .Build();
    Object& fighter = AddObject("Fighter");
    Combat& combat = fighter.Add<Combat>();
    Object& model = fighter.AddChild("Model");
    Animator& animator = model.Add<Animator>(controller);
    // Joins the clip's events to the UnitAnimator on the model, which passes them on to the Combat
    // on the parent.
    BindClipEvents(animator, model.Add<UnitAnimator>());
    Wait(0.3s);
    EXPECT_EQ(combat.hits, 0);
    Wait(0.4s);
    EXPECT_EQ(combat.hits, 1);
    EXPECT_EQ(combat.readies, 0);
    Wait(0.5s);
    EXPECT_EQ(combat.readies, 1) << "as the move ends";
    // Resting in Idle for another second must not call Ready again, as the state with the
    // behaviour attached is left only once.
    Wait(1s);
    EXPECT_EQ(combat.readies, 1);
}

TEST_F(StreetUnitAnimator, TheHerosThrowLeavesFromItsMarkerWithItsFacingAndBlow) {
    // SpawnProjectile finds the thrown object by this name, so the template has to be registered
    // before the throw.
    secret_mode::Resources::AddTemplate("SpecialWeapon", [](Object& thrown) {
        thrown.Add<SphereCollider>(0.2f);
        thrown.Add<Projectile>();
    });
    Object& hero = AddObject("Hero");
    hero.SetTag("Player").SetPosition({3, 0, 0});
    hero.Add<Rigidbody>().SetGravity(false);
    PlayerCombat& combat = hero.Add<PlayerCombat>();
    // The marker is a child of the hero, so its place in the world is (3, 0, 0) + (0, 1.2, 0.3) =
    // (3, 1.2, 0.3).
    hero.AddChild("Hand").SetLocalPosition({0, 1.2f, 0.3f}).Add<ProjectileSpawnPos>();
    UnitAnimator& model = hero.AddChild("Model").Add<UnitAnimator>();
    Step();
    // Facing and damage are set on the combat component and not on the model, so the throw has to
    // fetch both from there.
    combat.currentDirection = DIRECTION::Left;
    combat.lastAttack.damage = 7;
    model.SpawnProjectile("SpecialWeapon");
    const Ref<Projectile> thrown = FindComponent<Projectile>();
    ASSERT_TRUE(thrown);
    EXPECT_THAT(thrown->Position(), IsNear(Vec3(3, 1.2f, 0.3f)));
    EXPECT_EQ(thrown->direction, DIRECTION::Left);
    EXPECT_EQ(thrown->damage.damage, 7);
    Wait(0.1s);
    EXPECT_GT(thrown->Position().x, 3.5f) << "flies towards +x";

    // An unknown name leaves a warning that mentions it and throws nothing, so the one projectile
    // from before remains the only one.
    model.SpawnProjectile("NoSuchThing");
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("NoSuchThing")));
    EXPECT_EQ(FindAllComponents<Projectile>().size(), 1u);
}

}  // namespace

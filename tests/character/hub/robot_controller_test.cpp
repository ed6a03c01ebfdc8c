/*
 * Puts a hero through frames, damage, healing and animator triggers, and checks what its hub
 * passes on to the abilities listed with it. The hub sets them up in its first frame, then calls
 * them by list entry, not by object, so counts double for one listed twice. Damage and healing go
 * in through the health component and come out as hub flags, animator bools and events. The later
 * tests add states whose attached behaviours raise or clear the hub's custom action.
 */
#include "character/hero_rig.h"
#include "character/hub/state_call_backs.h"
#include "core/events/event_manager.h"
#include "support/probe.h"

namespace {

using Zorvik::CancelCustomAction;
using Zorvik::CustomActionCallBack;

class Hub : public HeroRig {};

TEST_F(Hub, DispatchesEveryStepInListOrderAndTwiceToAnAbilityListedTwice) {
    CountingAbility* twice = nullptr;
    CountingAbility* off = nullptr;
    const Hero hero = AddHero({.abilities = [&](Object& rig, auto& list) {
        twice = &Listed<CountingAbility>(rig, list);
        list.emplace_back(*twice);
        off = &Listed<CountingAbility>(rig, list);
        off->isAbilityActive = false;
    }});
    EXPECT_FALSE(hero.hub.isInit);
    // A frame of 0.04 s holds two physics steps of 0.02 s. With two list entries that makes 2 x 2
    // = 4 step calls, but 2 x 1 = 2 frame calls.
    Frame(0.04);
    EXPECT_TRUE(hero.hub.isInit);
    EXPECT_EQ(twice->inits, 2);
    EXPECT_EQ(twice->steps, 4);
    EXPECT_EQ(twice->animatorSteps, 4);
    EXPECT_EQ(twice->frames, 2);
    EXPECT_EQ(off->inits, 1) << "a switched-off ability is still initialised";

    hero.health.ApplyDamage(100, false);
    EXPECT_EQ(off->deaths, 1) << "and told of death";
    EXPECT_EQ(twice->deaths, 2);
}

TEST_F(Hub, DeathAndHealSetTheFlagAndTheAnimatorButTellNoAbilityOfTheHeal) {
    CountingAbility* counter = nullptr;
    const Hero hero = AddHero(
        {.abilities = [&](Object& rig, auto& list) { counter = &Listed<CountingAbility>(rig, list); }});
    Probe& listener = AddObject("Listener").Add<Probe>();
    int died = 0;
    Zorvik::EventManager::onPlayerDied.Add(listener, [&] { ++died; });
    Step();

    hero.health.HealPlayer();
    EXPECT_FALSE(hero.hub.isDead) << "healing the living only resets the death trigger";
    hero.health.ApplyDamage(40, true);
    EXPECT_FALSE(hero.hub.isDead);
    // The two hits add up: 40 leaves 60 of the 100 health, and 70 is more than that.
    hero.health.ApplyDamage(70, true);
    EXPECT_TRUE(hero.hub.isDead);
    EXPECT_TRUE(hero.animator.GetBool("isDead"));
    EXPECT_EQ(died, 1);
    EXPECT_EQ(counter->deaths, 1);

    hero.health.HealPlayer();
    EXPECT_FALSE(hero.hub.isDead);
    EXPECT_FALSE(hero.animator.GetBool("isDead"));
    EXPECT_EQ(hero.health.currentHealth, 100);
    EXPECT_EQ(counter->deaths, 1);
}

TEST_F(Hub, SwitchingTheRigOffDropsTheCustomActionAndTheHealthEvents) {
    const Hero hero = AddHero({});
    Step();
    hero.hub.customAction = true;
    hero.rig.Hide();
    EXPECT_FALSE(hero.hub.customAction);
    // Twice the full health would kill a hero whose hub still listened, so a clear flag shows that
    // hiding the rig cut the link.
    hero.health.ApplyDamage(200, false);
    EXPECT_FALSE(hero.hub.isDead);
}

TEST_F(Hub, ATouchEndsTheRise) {
    AddObject("Wall").SetPosition({2, 5, 0}).Add<BoxCollider>(Vec3(1, 10, 10));
    const Hero hero = AddHero({.at = {0, 5, 0}});
    Step();
    // The wall's near face is at x = 2 - 0.5 = 1.5, and the hero's middle stops 0.4 m short of it.
    // At 6 m/s, 0.25 s would carry it 1.5 m, so it does touch. Untouched, it would still rise at 4
    // - 9.81 x 0.25, about 1.5 m/s.
    hero.body.SetVelocity({6, 4, 0});
    Wait(0.25s);
    EXPECT_NEAR(hero.rig.Position().x, 1.1f, 0.01f) << "it reached the wall";
    EXPECT_LT(hero.body.Velocity().y, 0) << "a free rise would still go on at 1.5 m/s";
}

class StateCallBacks : public HeroRig {
protected:
    Hero AddActor() {
        return AddHero({.states = [](ControllerBuilder& builder) {
            builder.State("Attack", Clip::Once(1))
                .EnteredBy("attack")
                .Attach<CustomActionCallBack>()
                .To("Move");
            builder.State("Cancel", Clip::Once(1))
                .EnteredBy("cancel")
                .Attach<CancelCustomAction>()
                .To("Move");
        }});
    }
};

TEST_F(StateCallBacks, ACustomActionLastsNineTenthsOfItsState) {
    const Hero hero = AddActor();
    Step();
    hero.animator.SetTrigger("attack");
    Step();
    EXPECT_TRUE(hero.hub.customAction);
    // The clip lasts 1 s, so the action should end near 0.9 s. The two waits look at about 0.85 s
    // and 0.95 s, on either side of that moment.
    Wait(0.85s);
    EXPECT_TRUE(hero.hub.customAction);
    Wait(0.1s);
    EXPECT_FALSE(hero.hub.customAction);

    hero.animator.SetTrigger("attack");
    Step();
    EXPECT_TRUE(hero.hub.customAction);
    // Forcing the animator out early, long before nine tenths of the clip, shows that the exit
    // clears the flag as well as the timer.
    hero.animator.Play("Move");
    Step(2);
    EXPECT_FALSE(hero.hub.customAction) << "leaving the state ends it";
}

TEST_F(StateCallBacks, TheLaserEyeKeepsACustomActionFromBeingCancelled) {
    const Hero hero = AddActor();
    Step();
    hero.hub.customAction = true;
    hero.hub.lazerEyeActive = true;
    hero.animator.SetTrigger("cancel");
    Step(2);
    // Without this check the flag could have survived just because the trigger was ignored and the
    // state was not entered.
    EXPECT_TRUE(hero.animator.IsIn("Cancel"));
    EXPECT_TRUE(hero.hub.customAction);

    hero.hub.lazerEyeActive = false;
    // Back to Move first, so that the second trigger enters Cancel afresh and its behaviour runs
    // again, this time with the eye off.
    hero.animator.Play("Move");
    Step();
    hero.animator.SetTrigger("cancel");
    Step(2);
    EXPECT_FALSE(hero.hub.customAction);
}

}  // namespace

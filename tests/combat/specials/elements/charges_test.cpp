/*
 * Drives the fire torch and the tornado by hand, one input step at a time, and checks when each
 * may start, how its charge drains and refills, and what ends it. One hero carries both abilities,
 * so a single step can feed both. Each has its own charge in seconds: more than five are needed to
 * start, and the mode ends by itself at about two. Ticks of .02 seconds move the charges, while
 * Step runs the platform, which the animator and the bars need.
 */
#include "combat/specials/elements/charge_sliders.h"
#include "combat/specials/elements/element_rig.h"
#include "combat/specials/elements/fire_torch_ability.h"
#include "combat/specials/elements/tornado_ability.h"
#include "core/events/event_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/slider.h"
#include "support/probe.h"

namespace {

using Zorvik::EventManager;
using Zorvik::FireTorchAbility;
using Zorvik::InputModel;
using Zorvik::RobotController;
using Zorvik::TornadoAbility;

class Charges : public ElementRig {
protected:
    Charges() {
        EventManager::fireTorchChangedEvent.Add(listener, [this](bool on) { torchEvents.push_back(on); });
        EventManager::onTorandoChangeEvent.Add(listener, [this](bool on) { tornadoEvents.push_back(on); });
    }

    // Both modes on one hero, with the torch's trigger and flames and the tornado's stand-in.
    Rig AddBoth() {
        return AddRig([this](Object& hero, Abilities& list) {
            auto& torch = hero.Add<FireTorchAbility>();
            Object& flames = hero.AddChild("Flames");
            Collider& trigger = flames.Add<SphereCollider>(1.f).MakeTrigger();
            trigger.Disable();
            torch.fireTorchAbilityTrigger = trigger;
            torch.allFireTorchParticles = {
                flames.Add<ParticleSystem>(std::vector<ParticleRecipe>{{.loop = true, .rate = 10}})};
            // Otherwise the flames could play from the moment they are enabled, and IsPlaying
            // would not show that the torch lit them.
            flames.Get<ParticleSystem>()->PlayOnEnable = false;
            auto& tornado = hero.Add<TornadoAbility>();
            tornado.torandoTimer = 20;
            tornado.tornadoPower = hero.AddHiddenChild("Tornado");
            // Shown when the tornado starts, while the button below is hidden; the two objects
            // begin the other way round, so that a start visibly swaps them.
            tornado.buttonToTurnOn = {onButton};
            tornado.buttonToTurnOff = {offButton};
            list = {torch, tornado};
        });
    }

    static FireTorchAbility& Torch(const Rig& rig) { return *rig.hero.Get<FireTorchAbility>(); }
    static TornadoAbility& Tornado(const Rig& rig) { return *rig.hero.Get<TornadoAbility>(); }

    Probe& listener = AddObject("Listener").Add<Probe>();
    Object& onButton = AddHiddenObject("OnButton");
    Object& offButton = AddObject("OffButton");
    std::vector<bool> torchEvents, tornadoEvents;
};

TEST_F(Charges, EachModeStartsOnlyWhenTheHeroIsFreeAndHasMoreThanFiveSecondsInHand) {
    struct Case {
        const char* what;
        float charge;
        std::function<void(RobotController&)> state;
        bool torch, tornado;
    };
    // The limit is strict: 5.5 starts both modes and exactly 5 starts neither.
    const Case cases[] = {
        {"grounded and charged", 5.5f, [](RobotController&) {}, true, true},
        {"at five", 5, [](RobotController&) {}, false, false},
        {"at four", 4, [](RobotController&) {}, false, false},
        {"in the air", 50, [](RobotController& hub) { hub.isGrounded = false; }, false, false},
        {"in a custom action", 50, [](RobotController& hub) { hub.customAction = true; }, false, false},
        {"dead", 50, [](RobotController& hub) { hub.isDead = true; }, false, false},
        // The tornado asks after neither.
        {"aiming", 50, [](RobotController& hub) { hub.isAiming = true; }, false, true},
        {"on the rope", 50, [](RobotController& hub) { hub.isRopeActive = true; }, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new hero for each case, since hub flags and charges would otherwise carry over into
        // the next one.
        const Rig rig = AddBoth();
        Torch(rig).fireTorchLocalTimer = test.charge;
        Tornado(rig).tornadoLocalTimer = test.charge;
        test.state(rig.hub);
        // Both buttons go down in the same step, so the first case also shows that neither mode
        // blocks the other from starting.
        Tick(rig.hub, {.fireTorchInput = true, .tornadoInput = true});
        EXPECT_EQ(Torch(rig).fireTorchActive, test.torch);
        EXPECT_EQ(Tornado(rig).isDoingTornado, test.tornado);
        EXPECT_EQ(rig.hub.isTornadoActive, test.tornado);
        Destroy(rig.hero);
        Step();
    }
}

TEST_F(Charges, ATorchLitWithFiveAndAHalfSecondsBurnsThreeAndAHalfThenRefillsToFifty) {
    const Rig rig = AddBoth();
    FireTorchAbility& torch = Torch(rig);
    EXPECT_EQ(torch.fireTorchLocalTimer, 50) << "full at the start";
    torch.fireTorchLocalTimer = 5.5f;
    Press(rig.hub, &InputModel::fireTorchInput);
    EXPECT_TRUE(torch.fireTorchAbilityTrigger->IsEnabled());
    EXPECT_TRUE(torch.allFireTorchParticles[0]->IsPlaying());
    Step(2);
    EXPECT_EQ(rig.animator.CurrentState().name, moves::FireTorch);

    // 5.5 less these 3.44 seconds and the step of the press leaves a little over 2, so the torch
    // still burns. The .06 that follow, three more steps, use up the rest.
    Idle(rig.hub, 3.44f);
    EXPECT_TRUE(torch.fireTorchActive);
    Idle(rig.hub, .06f);
    EXPECT_FALSE(torch.fireTorchActive);
    EXPECT_FALSE(torch.fireTorchAbilityTrigger->IsEnabled());
    EXPECT_EQ(torchEvents, (std::vector<bool>{true, false}));

    Press(rig.hub, &InputModel::fireTorchInput);
    EXPECT_FALSE(torch.fireTorchActive) << "two seconds are not enough to light it";
    // Longer than the refill takes, so the exact 50 shows that the charge stops at its maximum.
    Idle(rig.hub, 60);
    EXPECT_EQ(torch.fireTorchLocalTimer, 50);
}

TEST_F(Charges, ThePressThatStartsTheTornadoAlsoEndsItAndItsChargeRefillsOnlyToItsMaximum) {
    const Rig rig = AddBoth();
    TornadoAbility& tornado = Tornado(rig);
    tornado.tornadoLocalTimer = 4;
    Press(rig.hub, &InputModel::tornadoInput);
    // The charge grows by about a second each second: 4 and these .96, with the step of the
    // refused press, make about 4.98, still too little. The .1 further on carries it past 5.
    Idle(rig.hub, .96f);
    Press(rig.hub, &InputModel::tornadoInput);
    EXPECT_FALSE(tornado.isDoingTornado) << "not with less than five in hand";
    Idle(rig.hub, .1f);
    Press(rig.hub, &InputModel::tornadoInput);
    ASSERT_TRUE(tornado.isDoingTornado);
    EXPECT_TRUE(tornado.tornadoPower->IsActive());
    EXPECT_TRUE(onButton.IsActive());
    EXPECT_FALSE(offButton.IsActive());
    const Quat before = tornado.tornadoPower->Rotation();
    Tick(rig.hub);
    // One step of .02 seconds at that rate turns it by 1200 * .02 = 24 degrees.
    EXPECT_NEAR(Angle(before, tornado.tornadoPower->Rotation()), 24, .1f) << "1200 degrees a second";

    Press(rig.hub, &InputModel::tornadoInput);
    EXPECT_FALSE(tornado.isDoingTornado);
    EXPECT_FALSE(rig.hub.isTornadoActive);
    EXPECT_FALSE(tornado.tornadoPower->IsActive());
    EXPECT_TRUE(offButton.IsActive());
    EXPECT_EQ(tornadoEvents, (std::vector<bool>{true, false}));

    Idle(rig.hub, 30);
    EXPECT_EQ(tornado.tornadoLocalTimer, 20);
}

TEST_F(Charges, TheTornadoRunsDownByItselfAndEndsAtOnceWhenTheGameEndsIt) {
    const Rig rig = AddBoth();
    TornadoAbility& tornado = Tornado(rig);
    Press(rig.hub, &InputModel::tornadoInput);
    // From a full 20 this leaves just over 2, about 2.08 with the step of the press; the next .2
    // seconds take it to about 1.88 and end the tornado.
    Idle(rig.hub, 17.9f);
    EXPECT_TRUE(tornado.isDoingTornado);
    Idle(rig.hub, .2f);
    EXPECT_FALSE(tornado.isDoingTornado) << "below two of its twenty";

    // Brings the charge back well above five, without which the next press would be refused.
    Idle(rig.hub, 10);
    Press(rig.hub, &InputModel::tornadoInput);
    ASSERT_TRUE(rig.hub.isTornadoActive);
    EventManager::DoFireEndTornado();
    // No step has run since the event, so the tornado ends inside the call.
    EXPECT_FALSE(tornado.isDoingTornado);
    EXPECT_FALSE(rig.hub.isTornadoActive);
    EXPECT_FALSE(tornado.tornadoPower->IsActive());
}

TEST_F(Charges, DeathPutsOutTheTorchAndEndsTheTornado) {
    const Rig rig = AddBoth();
    Press(rig.hub, &InputModel::fireTorchInput);
    Press(rig.hub, &InputModel::tornadoInput);
    rig.health.ApplyDamage(10000, false);
    // Read straight after the damage, without another step: death itself ends both modes and
    // raises their closing events.
    EXPECT_FALSE(Torch(rig).fireTorchActive);
    EXPECT_FALSE(Tornado(rig).isDoingTornado);
    EXPECT_EQ(torchEvents.back(), false);
    EXPECT_EQ(tornadoEvents.back(), false);
}

TEST_F(Charges, TheBarsSpanTheFullChargeAndFollowIt) {
    const Rig rig = AddBoth();
    Object& hud = AddObject("Hud");
    hud.Add<Canvas>();
    auto& torchBar = rig.hero.Add<Zorvik::FireTorchUIUpdater>();
    torchBar.slider = AddWidget(hud, "TorchBar").Add<Slider>();
    auto& tornadoBar = rig.hero.Add<Zorvik::TornadoUIUpdater>();
    tornadoBar.slider = AddWidget(hud, "TornadoBar").Add<Slider>();
    Step();
    EXPECT_EQ(torchBar.slider->Max(), 50);
    EXPECT_EQ(tornadoBar.slider->Max(), 20);
    Press(rig.hub, &InputModel::fireTorchInput);
    Idle(rig.hub, 10);
    // The ticks change the charges but run no frame; this step lets the bars catch up.
    Step();
    // 50 less ten seconds of burning is 40, and the slack covers the extra .02 of the press. The
    // unused tornado stays full at 20.
    EXPECT_NEAR(torchBar.slider->Value(), 40, .05f);
    EXPECT_EQ(tornadoBar.slider->Value(), 20);
}

}  // namespace

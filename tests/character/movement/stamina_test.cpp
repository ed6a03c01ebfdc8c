/*
 * Wires a StaminaHandler to a hero, a bar, a panel and a thumb, and checks how stamina is spent,
 * regained and shown. Several tests set Stamina close to a limit and run a counted number of
 * physics steps, so that the step in which something changes is known. The panel stops time, and a
 * stored setting remembers that it was shown, which makes the order of calls matter.
 */
#include "character/hero_rig.h"
#include "character/movement/stamina_handler.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"

namespace {

using Zorvik::FreeMovementAbility;

class Stamina : public HeroRig {
protected:
    // The widgets and the hero are members, so they exist before this body runs. The remote switch
    // is set ahead of the Step that lets the handler start.
    explicit Stamina(int remoteSwitch = 1) {
        AddObject("Remote").Add<MorvaneDataManager>()._ServerGameData.Stamina = remoteSwitch;
        bar.Self().Add<Animator>(Playing(Clip::Loop(1)));
        AddObject("Stamina", [this, moves = Ref<FreeMovementAbility>(Moves())](Object& object) {
            auto& handler = object.Add<StaminaHandler>();
            handler.UIImage = bar;
            handler.Panel = panel;
            handler.StaminaBarThumb = thumb;
            handler.StaminaBar = bar.Self();
            handler.Tpi = moves;
        });
        Step();
    }

    FreeMovementAbility& Moves() const { return hero.Ability<FreeMovementAbility>(); }
    Image& Bar() const { return bar; }
    Object& Panel() const { return panel; }
    // Whole physics steps.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Frame(0.02);
    }

    Image& bar = AddWidget(hud, "Bar").Add<Image>();
    Object& panel = AddHiddenObject("Panel");
    Object& thumb = AddHiddenObject("Thumb");
    // The controller needs a state that the Tired trigger can enter, as the running-out test looks
    // for it.
    const Hero hero = AddHero({.abilities = AllMoves, .states = [](ControllerBuilder& builder) {
                                   builder.State("Tired", Clip::Loop(1)).EnteredBy("Tired");
                               }});
};

TEST_F(Stamina, SprintingSpendsItAndShowsIt) {
    EXPECT_TRUE(bar.Self().IsShown());
    Hold("Left Shift");
    Step();
    const float before = Moves().Stamina;
    Steps(10);
    EXPECT_NEAR(Moves().Stamina, before - 10 * 0.005f, 1e-4f);
    EXPECT_EQ(Bar().FillAmount(), Moves().Stamina);
    EXPECT_EQ(Moves().moveAmount, 2.5f);
    EXPECT_FALSE(Bar().Get<Animator>()->IsEnabled());
    // One step of spending leaves 0.295, low enough to start the blinking that was still off after
    // the ten steps above.
    Moves().Stamina = 0.3f;
    Steps(1);
    EXPECT_TRUE(Bar().Get<Animator>()->IsEnabled()) << "a low bar blinks";
}

TEST_F(Stamina, RunningOutStopsTheGameOnThePanelOnceThenTiresTheHero) {
    Hold("Left Shift");
    Step();
    // At 0.005 a step, three steps leave 0.103 and the fourth 0.098, the first value under 0.1.
    Moves().Stamina = 0.118f;
    Steps(4);
    EXPECT_LT(Moves().Stamina, 0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Settings::GetInt(keys::StaminaPanel), 1);

    // With time scaled to 0 no physics steps run, so the panel has to go before the hero can tire.
    StaminaHandler::Instance->PanelOff();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Panel().IsShown());
    Steps(3);
    EXPECT_TRUE(Moves().tired);
    EXPECT_EQ(Moves().moveAmount, 1) << "no sprint while tired";
    EXPECT_TRUE(hero.animator.IsIn("Tired"));
    EXPECT_FALSE(Panel().IsShown()) << "once for the life of the stored settings";
    const float resting = Moves().Stamina;
    Steps(10);
    EXPECT_NEAR(Moves().Stamina, resting + 10 * 0.0005f, 1e-4f) << "it comes back slowly, sprint or not";

    // Tiredness ends in one step and the sprint returns in the next, since Shift is still held.
    Moves().Stamina = 0.52f;
    Steps(1);
    EXPECT_FALSE(Moves().tired);
    Steps(1);
    EXPECT_EQ(Moves().moveAmount, 2.5f);
}

TEST_F(Stamina, TheSecondTimeItShowsTheBarHint) {
    Settings::SetInt(keys::StaminaPanel, 1);
    Hold("Left Shift");
    Step();
    Moves().Stamina = 0.103f;
    Steps(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_TRUE(thumb.IsShown());
    EXPECT_EQ(Settings::GetInt(keys::StaminaPanelSecond), 1);
}

TEST_F(Stamina, FullStaminaAtRestChangesNothing) {
    // A fill that disagrees with the full stamina of 1 would give away a write to the bar.
    Bar().SetFillAmount(0.3f);
    Steps(10);
    EXPECT_EQ(Moves().Stamina, 1);
    EXPECT_EQ(Bar().FillAmount(), 0.3f);
}

TEST_F(Stamina, TheAdvertRefillsItAndThePanelGoesEitherWay) {
    Moves().Stamina = 0.05f;
    Moves().tired = true;
    StaminaHandler::Instance->PanelOn();
    EXPECT_EQ(Time::Scale(), 0);
    StaminaHandler::Instance->Watch_RewardedAd();
    EXPECT_EQ(Time::Scale(), 1) << "no advert to be had";
    EXPECT_FALSE(Panel().IsShown());

    // No advert plays here, so its completion is called by hand.
    StaminaHandler::Instance->CompletedAd();
    EXPECT_EQ(Moves().Stamina, 1);
    EXPECT_FALSE(Moves().tired);
    EXPECT_EQ(Bar().FillAmount(), 1);
}

class NoStamina : public Stamina {
protected:
    NoStamina() : Stamina(0) {}
};

TEST_F(NoStamina, SprintAlwaysAddsItsShareAndThereIsNoBarNorPanel) {
    EXPECT_FALSE(bar.Self().IsShown());
    Hold("Left Shift");
    Step();
    // At 0.005 a step, 300 steps would cost 1.5, more than a full bar.
    Steps(300);
    EXPECT_EQ(Moves().Stamina, 1);
    EXPECT_EQ(Moves().moveAmount, 2.5f);
    StaminaHandler::Instance->PanelOn();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

// The flash that hides itself, the tutorial button's event and the panel that lets go of the controls.
#include "gameplay/components/deactive_delay_cash.h"
#include "gameplay/components/disable_all_inputs.h"
#include "gameplay/components/event_based_quest_tutorial_button.h"
#include "platform/ui/button.h"
#include "support/platform_test.h"

namespace {

using SmallComponents = PlatformTest;

// Keeps each delay it hears in order, so a test can check both the values and how often the event
// was raised.
struct Listener : Component {
    std::vector<float> heard;
    void Hear(float delay) { heard.push_back(delay); }
};

TEST_F(SmallComponents, AFlashShownInAPauseHidesAfterItsRealSeconds) {
    Object& flash = AddHiddenObject("Flash");
    flash.Add<DeactiveDelayCash>();
    // Scaled time stands still from here on, so a timer that counted it would never hide the
    // flash.
    Time::SetScale(0);
    // The second round proves that the countdown starts afresh with each showing. The waits check
    // at 2.9 and 3.1 seconds, either side of three.
    for (int showing = 0; showing < 2; ++showing) {
        flash.Show();
        Wait(2.9s);
        EXPECT_TRUE(flash.IsActive());
        Wait(0.2s);
        EXPECT_FALSE(flash.IsActive());
    }
}

TEST_F(SmallComponents, TheTutorialButtonRaisesItsDelayOnlyWhenAskedTo) {
    auto& listener = AddObject("Tutorial").Add<Listener>();
    EventBasedQuestTutorialButton::btnClickedEvent.Add(listener, &Listener::Hear);
    for (const bool useDelay : {false, true}) {
        Object& object = AddObject("Next");
        Button& button = object.Add<Button>();
        auto& next = object.Add<EventBasedQuestTutorialButton>();
        next.useDelayForNextStep = useDelay;
        next.delay = 2.5f;
        Step();
        button.OnClick.Raise();
    }
    // The first button has a delay of 2.5 as well, but with the flag off it sends 0.
    EXPECT_THAT(listener.heard, testing::ElementsAre(0, 2.5f));
}

TEST_F(SmallComponents, APanelClosedWhereThereIsNoGameplayManagerLetsGoOfNothing) {
    Object& panel = AddObject("Panel");
    panel.Add<DisableAllInputs>();
    Step();
    // There is no expectation here: the test passes by getting through the hide and the step after
    // it without a manager.
    panel.Hide();
    Step();
}

}  // namespace

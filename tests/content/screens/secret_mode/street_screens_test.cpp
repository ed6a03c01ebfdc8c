/*
 * Builds the street screens at three screen shapes and checks them as a player's fingers and keys
 * would meet them. The fixture puts up the HUD with the boss bar and the hand pointer, then
 * records what the input manager reports. Layout is judged from the rectangles of touchable
 * widgets, and touches are aimed at those same rectangles, so a control that is hidden or cannot
 * be touched counts as missing. Behaviour is read back from the recorded actions and the last
 * direction.
 */
#include "content/screens/secret_mode/street_screens.h"

#include "gameplay/secret_mode/flow/hand_pointer.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/support/hud_health_bar.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/widgets.h"
#include "support/picture_test.h"
#include "support/probe.h"

namespace {

using namespace secret_mode;
using enum TouchPhase;
using input_queue::AddKey;
using input_queue::AddTouch;
using testing::ElementsAre;

// Matched against the last part of a widget's path, so renaming one of these objects makes it
// count as missing. The same list serves the layout test and the cut scene test.
const char* const Controls[] = {"Joystick", "Punch", "Kick", "Jump", "Defend", "Run", "BatRangBtn", "Pause"};

// The parameter is the screen size in pixels, so each test below runs once per size given at the
// end.
class StreetScreensTest : public PictureTest, public testing::WithParamInterface<IVec2> {
protected:
    // The order matters: the screens need the input manager, and the menu and bars can be shown
    // only after the step in which the screens are built. The listeners are in place before that,
    // so no input is missed.
    StreetScreensTest() {
        Restart({.screenSize = GetParam()});
        Object& services = AddObject("Services");
        input = services.Add<InputManager>();
        probe = services.Add<Probe>();
        InputManager::onInputEvent.Add(*probe, [this](const std::string& action, BUTTONSTATE state) {
            heard.push_back(action + (state == BUTTONSTATE::PRESS ? " down" : " up"));
        });
        InputManager::onDirectionInputEvent.Add(*probe,
                                                [this](Vec2 direction, bool) { steering = direction; });
        AddObject("Screens", [this](Object&) { screens = AddStreetScreens(*input); });
        Step();
        UIManager::Instance->ShowMenu("HUD");
        // The boss bar and the hand pointer are put up as well, so that the layout is judged with
        // the HUD at its fullest.
        screens.bossBar->Self().Show();
        screens.handPointer->ActivateHandPointer();
        Wait(1.2s);
    }

    // Where a control is on the screen, as a finger would find it (from the bottom left).
    std::optional<Rect> Find(std::string_view name) const {
        // Takes the first touchable widget whose path ends in a slash and the name. The slash
        // keeps "Run" from matching an object whose longer name merely ends in it.
        for (const ListedWidget& widget : Widgets::List()) {
            if (widget.touchable && widget.path.ends_with("/" + std::string(name))) return widget.screenRect;
        }
        return {};
    }

    Ref<InputManager> input;
    Ref<Probe> probe;
    StreetScreens screens;
    std::vector<std::string> heard;
    // Holds the last direction reported; heard, by contrast, keeps the whole sequence of actions
    // in order.
    Vec2 steering;
};

TEST_P(StreetScreensTest, EveryControlIsOnTheScreenBigEnoughAndClearOfTheOthers) {
    const Rect screen{{0, 0}, Vec2(GetParam())};
    std::vector<std::pair<std::string, Rect>> placed;
    for (const char* name : Controls) {
        const std::optional<Rect> found = Find(name);
        ASSERT_TRUE(found) << name;
        EXPECT_GE(found->Size().x, 64) << name;
        EXPECT_GE(found->Size().y, 64) << name;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(found->min, screen.min)) &&
                    glm::all(glm::lessThanEqual(found->max, screen.max)))
            << name;
        for (const auto& [other, rect] : placed) {
            // Two rectangles are apart if one ends before the other begins on at least one axis.
            // Shared edges pass: one that ends at x = 100 is clear of one that starts at 100.
            const bool apart = glm::any(glm::lessThanEqual(found->max, rect.min)) ||
                               glm::any(glm::lessThanEqual(rect.max, found->min));
            EXPECT_TRUE(apart) << name << " overlaps " << other;
        }
        placed.emplace_back(name, *found);
    }
    // Nor do the bars meet each other or the pause button.
    const Rect hero = screens.heroBar->Self().Get<Widget>()->ScreenRect();
    const Rect boss = screens.bossBar->Self().Get<Widget>()->ScreenRect();
    EXPECT_LT(hero.max.x, boss.min.x);
    EXPECT_LT(boss.max.x, Find("Pause")->min.x);
}

TEST_P(StreetScreensTest, FingersWorkTheStickAndTheButtons) {
    const Rect stick = *Find("Joystick");
    AddTouch(0, Down, stick.Center());
    AddTouch(1, Down, Find("Punch")->Center());
    Step();
    // The finger goes 60 up from the centre, and y grows upwards, so the expected direction is (0,
    // 1). The length must come out as 1, not just the angle.
    AddTouch(0, Move, stick.Center() + Vec2(0, 60));
    Step(2);
    EXPECT_THAT(steering, IsNear(Vec2(0, 1), 0.01f));
    AddTouch(1, Up, Find("Punch")->Center());
    AddTouch(0, Up, stick.Center());
    Step();
    EXPECT_EQ(steering, Vec2(0));
    // The stick was worked at the same time by another finger, yet it must add no action of its
    // own.
    EXPECT_THAT(heard, ElementsAre("Punch down", "Punch up"));
}

TEST_P(StreetScreensTest, TheThrowTakesItsKeysOnlyWhileItIsReady) {
    int throws = 0;
    Button& button = *screens.batRangButton->Get<Button>();
    // Plays the part of the cooldown: the first throw swaps the ready button for the filling one,
    // which stays for the rest of the test.
    button.OnClick.Add(button, [&] {
        ++throws;
        screens.batRangButton->Hide();
        screens.fillBatRangButton->Show();
    });
    // T finds the button shown and throws. The shoulder button comes when it is hidden, so the
    // count stays at 1.
    for (KeyCode key : {KeyCode("T"), KeyCode("Joypad leftshoulder")}) {
        AddKey(key, true);
        Step();
        AddKey(key, false);
        Step();
    }
    EXPECT_EQ(throws, 1) << "the second waits for the cooldown";
    EXPECT_TRUE(heard.empty()) << "and is no action of the input manager";
}

TEST_P(StreetScreensTest, TheBossCutSceneHidesEveryControl) {
    // Hiding the canvas is enough, because Find looks only at widgets listed as touchable.
    screens.canvas->Hide();
    Step();
    for (const char* name : Controls) EXPECT_FALSE(Find(name)) << name;
}

// These are 16:9, 4:3 and about 21:9 at one height, so only the width varies.
INSTANTIATE_TEST_SUITE_P(Screens, StreetScreensTest,
                         testing::Values(IVec2(1280, 720), IVec2(960, 720), IVec2(1680, 720)),
                         [](const auto& info) {
                             // Gives names such as 1280x720; GoogleTest takes only letters, digits
                             // and underscores here.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace

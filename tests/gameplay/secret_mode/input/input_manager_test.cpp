/*
 * Feeds made-up keys, joypad values and touches to the input manager and checks what it raises
 * through its two static events, one for actions and one for directions. The fixture subscribes to
 * both and writes down what arrives, so a test queues input, steps a frame and reads the lists. An
 * on-screen stick and a punch button are wired to the same manager, which lets touches be compared
 * with the other devices. Tests that compare a whole list first call Forget or rely on the one at
 * the end of the fixture's constructor.
 */
#include "gameplay/secret_mode/input/input_manager.h"

#include "gameplay/secret_mode/input/ui_button.h"
#include "gameplay/secret_mode/input/ui_joystick.h"
#include "support/probe.h"
#include "support/widget_test.h"

namespace {

using namespace secret_mode;
using enum TouchPhase;
using input_queue::AddJoypadStick;
using input_queue::AddKey;
using testing::ElementsAre;
using testing::IsEmpty;

// Where the stick's centre and the punch button lie on the screen.
constexpr Vec2 StickCentre{200, 200};
// Both points are the middles of boxes laid out in the fixture and must move with them: {1100,
// 100} to {1200, 200} gives {1150, 150}.
constexpr Vec2 OnPunch{1150, 150};

class StreetInput : public WidgetTest {
protected:
    StreetInput() {
        InputManager::onInputEvent.Add(probe, [this](const std::string& action, BUTTONSTATE state) {
            actions.push_back(action + (state == BUTTONSTATE::PRESS ? " down" : " up"));
        });
        // Each call adds one entry to both lists, so the same index in directions and taps speaks
        // of the same event.
        InputManager::onDirectionInputEvent.Add(probe, [this](Vec2 direction, bool doubleTapped) {
            directions.push_back(direction);
            taps.push_back(doubleTapped);
        });
        stick.handle = AddWidget(stick.Self(), "Knob").Pin(anchor::Center, {}, {80, 80});
        stick.inputmanager = input;
        punch.inputmanager = input;
        // Lets the new components run a frame, then drops whatever they raised, so that a test
        // starts with empty lists.
        Step();
        Forget();
    }

    void Forget() {
        actions.clear();
        directions.clear();
        taps.clear();
    }

    // The queued change is seen by the frame that Step runs, so each call costs exactly one frame;
    // the tests count on this.
    void Key(KeyCode key, bool down) {
        AddKey(key, down);
        Step();
    }
    // Down in one frame, up in the next.
    void Tap(KeyCode key) {
        Key(key, true);
        Key(key, false);
    }

    // The order matters: these initialisers run from top to bottom before the constructor's body,
    // so root must come before the components added to it.
    Object& root = AddObject("Input");
    InputManager& input = root.Add<InputManager>();
    Probe& probe = root.Add<Probe>();
    UIJoystick& stick = AddBox(screen, "Joystick", {{100, 100}, {300, 300}}).Add<UIJoystick>();
    UIButton& punch = AddBox(screen, "Punch", {{1100, 100}, {1200, 200}}).Add<UIButton>("Punch");
    std::vector<std::string> actions;
    std::vector<Vec2> directions;
    std::vector<bool> taps;
};

TEST_F(StreetInput, EachKeyPressesAndReleasesItsAction) {
    const std::pair<const char*, const char*> bindings[] = {
        {"J", "Punch"}, {"K", "Kick"}, {"Space", "Jump"}, {"L", "Defend"}, {"Left Shift", "Run"}};
    for (const auto& [key, action] : bindings) {
        Forget();
        Tap(key);
        EXPECT_THAT(actions, ElementsAre(std::string(action) + " down", std::string(action) + " up")) << key;
    }
    EXPECT_EQ(input.inputType, INPUTTYPE::KEYBOARD);
}

TEST_F(StreetInput, HeldKeysGiveTheDirectionOnceAFrame) {
    Key("D", true);
    Key("W", true);
    Step();
    Key("D", false);
    Key("Left", true);
    // Frames: D, D and W, the same again, W alone, W and Left; once each, also in the first.
    EXPECT_THAT(directions, ElementsAre(Vec2(1, 0), Vec2(1, 1), Vec2(1, 1), Vec2(0, 1), Vec2(-1, 1)));
    // Both keys of one way do not make it faster.
    Key("A", true);
    // Left and A are both down, and x is still -1 rather than -2.
    EXPECT_EQ(directions.back(), Vec2(-1, 1));
}

TEST_F(StreetInput, DefendIsTrackedWhileItsKeyIsHeld) {
    Key("L", true);
    Wait(0.5s);
    EXPECT_TRUE(input.defendKeyDown);
    Key("L", false);
    EXPECT_FALSE(input.defendKeyDown);
}

TEST_F(StreetInput, TheSameDirectionTwiceWithinTheDoubleTapTimeRuns) {
    // The tap takes two frames and the wait six, so the second press comes about .13 s after the
    // first. With .35 s further down the gap is about .38 s, which is too long.
    Tap("D");
    Wait(0.1s);
    Key("D", true);
    EXPECT_TRUE(taps.back());
    EXPECT_EQ(directions.back(), Vec2(1, 0));
    Key("D", false);
    EXPECT_FALSE(taps.back()) << "only the frame of the second press";

    // Outlasts the double tap time, so that the presses above cannot count as the first half of a
    // pair.
    Wait(0.5s);
    Forget();
    Tap("A");
    Wait(0.35s);
    Tap("A");
    EXPECT_THAT(taps, testing::Each(false)) << "too slow";

    Wait(0.5s);
    Forget();
    Tap("A");
    Tap("D");
    EXPECT_THAT(taps, testing::Each(false)) << "another direction";

    Wait(0.5s);
    Forget();
    Key("D", true);
    Tap("J");
    Tap("J");
    EXPECT_THAT(taps, testing::Each(false)) << "two quick punches while walking are a combo, not a run";
}

TEST_F(StreetInput, TheJoypadStickAndButtons) {
    // The length of {.3, .4} is .5, and dividing by it gives {.6, .8}: a half tilt already counts
    // as a full push.
    AddJoypadStick({0.3f, 0.4f});
    Step();
    EXPECT_EQ(input.inputType, INPUTTYPE::JOYPAD);
    EXPECT_THAT(directions.back(), IsNear(Vec2(0.6f, 0.8f), 0.01f));
    EXPECT_FALSE(taps.back());

    AddJoypadStick({0.1f, 0});
    Step();
    EXPECT_EQ(directions.back(), Vec2(0)) << "resting in the dead zone";

    const std::pair<const char*, const char*> bindings[] = {{"Joypad x", "Punch"},
                                                            {"Joypad y", "Kick"},
                                                            {"Joypad a", "Jump"},
                                                            {"Joypad b", "Defend"},
                                                            {"Joypad rightshoulder", "Run"}};
    for (const auto& [key, action] : bindings) {
        Forget();
        Tap(key);
        EXPECT_THAT(actions, ElementsAre(std::string(action) + " down", std::string(action) + " up")) << key;
    }
    Key("Joypad b", true);
    EXPECT_TRUE(input.defendKeyDown);
}

TEST_F(StreetInput, TheLastDeviceUsedLeadsAndTheOldOneLetsGo) {
    Key("D", true);
    EXPECT_EQ(input.inputType, INPUTTYPE::KEYBOARD);
    Forget();
    // The point lies outside both the stick and the punch button, so a touch anywhere is enough to
    // change the device.
    Touch(Down, {640, 400});
    EXPECT_EQ(input.inputType, INPUTTYPE::TOUCHSCREEN);
    // The held key no longer walks the hero.
    EXPECT_THAT(directions, ElementsAre(Vec2(0)));
    // D is still down during these frames, yet nothing more is raised: the halt is told once and
    // not repeated.
    Step(5);
    EXPECT_THAT(directions, ElementsAre(Vec2(0)));
    Touch(Up, {640, 400});

    // D has been down all along, so it has to go up before it can give the fresh press that brings
    // the keyboard back.
    Key("D", false);
    Key("D", true);
    EXPECT_EQ(input.inputType, INPUTTYPE::KEYBOARD);
    EXPECT_EQ(directions.back(), Vec2(1, 0));
}

TEST_F(StreetInput, AFingerDragsTheStickWithinItsRadius) {
    // The stick's radius is 40, so 20 from the centre reads as .5. The 90 further down is cut to
    // 40, which reads as 1.
    Touch(Down, StickCentre + Vec2(20, 0));
    EXPECT_EQ(input.inputType, INPUTTYPE::TOUCHSCREEN);
    EXPECT_THAT(directions.back(), IsNear(Vec2(0.5f, 0), 0.01f));
    Touch(Move, StickCentre + Vec2(0, 90));
    EXPECT_THAT(directions.back(), IsNear(Vec2(0, 1), 0.01f)) << "held at the rim";
    EXPECT_THAT(stick.handle->Offset(), IsNear(Vec2(0, 40), 0.01f));
    // About 3.6 from the centre, or .09 of the radius, must read as exactly zero and not as a
    // faint push.
    Touch(Move, StickCentre + Vec2(-3, 2));
    EXPECT_EQ(directions.back(), Vec2(0)) << "near the centre is at rest";

    Touch(Move, StickCentre + Vec2(-30, -30));
    Forget();
    Touch(Up, StickCentre + Vec2(-30, -30));
    // It stops at once and says so once; the knob glides home.
    EXPECT_THAT(directions, ElementsAre(Vec2(0)));
    EXPECT_GT(Length(stick.handle->Offset()), 10);
    Wait(1s);
    EXPECT_THAT(directions, ElementsAre(Vec2(0)));
    EXPECT_EQ(stick.handle->Offset(), Vec2(0));
}

TEST_F(StreetInput, AFingerOnAButtonPressesItsActionOnce) {
    Touch(Down, OnPunch);
    // The last argument is the finger. The action goes down with the first finger and up only when
    // the second has left too, so lifting one of them raises nothing.
    Touch(Down, OnPunch + Vec2(20, 0), 1);
    Touch(Up, OnPunch);
    EXPECT_THAT(actions, ElementsAre("Punch down"));
    Touch(Up, OnPunch + Vec2(20, 0), 1);
    EXPECT_THAT(actions, ElementsAre("Punch down", "Punch up"));
    EXPECT_EQ(input.inputType, INPUTTYPE::TOUCHSCREEN);
}

TEST_F(StreetInput, TheOnScreenButtonsWorkWhateverTheDeviceAndKeysNeverPressThem) {
    // Set by hand, so that the screen's button is shown to work even when another device leads.
    input.inputType = INPUTTYPE::KEYBOARD;
    UIButton& defend = AddBox(screen, "Defend", {{900, 100}, {1000, 200}}).Add<UIButton>("Defend");
    Tap("J");
    EXPECT_THAT(actions, ElementsAre("Punch down", "Punch up"));
    // The key raises the same action as the button but leaves the button's own pressed state
    // alone.
    EXPECT_FALSE(punch.IsPressed());

    Forget();
    Touch(Down, {950, 150});
    EXPECT_THAT(actions, ElementsAre("Defend down"));
    Step(3);
    EXPECT_TRUE(input.defendKeyDown) << "held on the screen";
    // Hidden under the finger, it lets go.
    defend.Self().Hide();
    // No finger is lifted here: the release comes from hiding alone. Without it defendKeyDown
    // would stay set and the hero would go on defending.
    Step();
    EXPECT_THAT(actions, ElementsAre("Defend down", "Defend up"));
    EXPECT_FALSE(input.defendKeyDown);
}

}  // namespace

/*
 * Drives a stick, a pad, a button and hotkeys with queued touches and keys, and reads the outcome
 * through Controls as a game would. Input takes effect at a Step(), so the tests queue, step and
 * then read. The fixture notes presses and clicks in one list, reads the jump button frame by
 * frame as short marks, and can cover the hud with a panel. Other tests look from inside physics
 * steps, where a tap or a swipe must be neither lost nor counted twice.
 */
#include "platform/audio/audio_source.h"
#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/input/on_screen/touch_pad.h"
#include "platform/input/on_screen/touch_stick.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using enum TouchPhase;
using input_queue::AddKey;
using input_queue::AddTouch;
using testing::ElementsAre;

// Points on the 1280 by 720 screen: the centres of the stick and of the jump button, and a spot on
// the pad clear of both.
constexpr Vec2 OnStick{150, 150};
constexpr Vec2 OnJump{1230, 50};
constexpr Vec2 OnPad{500, 400};

class OnScreen : public PlatformTest {
protected:
    OnScreen() {
        hud.Add<Canvas>();
        pad.Keys = {"Up", "Left", "Down", "Right"};
        stick.Keys = {"W", "A", "S", "D"};
        // With this radius and no dead zone a reading is the finger's offset over 100: 30 right
        // and 60 up reads (0.3, 0.6).
        stick.Radius = 100;
        stick.DeadZone = 0;
        jump.Self().Add<Hotkey>("Space");
        jump.OnPress.Add(jump, [this] { heard.push_back("press"); });
        jump.OnRelease.Add(jump, [this] { heard.push_back("release"); });
        cover.Add<Image>().BlocksTouches = true;
    }

    static Vec2 Steering() { return {Controls::Axis("Horizontal"), Controls::Axis("Vertical")}; }
    static Vec2 Look() { return {Controls::Axis("Mouse X"), Controls::Axis("Mouse Y")}; }

    // What "Jump" reads in each of the next frames: v for down, = for held, ^ for up.
    Diary JumpOver(int frames) {
        Diary readings;
        for (int i = 0; i < frames; ++i) {
            Step();
            // A bool used as a count writes its mark once or not at all, so the frame of a press
            // reads "v=" and an idle one is empty.
            readings.push_back(std::string(Controls::IsDown("Jump"), 'v') +
                               std::string(Controls::IsHeld("Jump"), '=') +
                               std::string(Controls::IsUp("Jump"), '^'));
        }
        return readings;
    }

    void Tap(Vec2 point) {
        // Both phases are queued without a step between them, so the whole tap falls into one
        // frame.
        for (TouchPhase phase : {Down, Up}) AddTouch(9, phase, point);
    }

    Button& AddKeyedButton(Object& parent, std::string name) {
        Button& button = AddWidget(parent, name).Pin(anchor::TopLeft, {}, {100, 100}).Add<Button>();
        button.Self().Add<Hotkey>("Escape");
        button.OnClick.Add(button, [this, name] { heard.push_back(name); });
        return button;
    }

    Diary heard;
    // Declared before the widgets, whose initialisers build on it.
    Object& hud = AddObject("Hud");
    TouchPad& pad = AddWidget(hud, "Pad").Add<TouchPad>();
    TouchStick& stick = AddWidget(hud, "Stick").Pin(anchor::BottomLeft, {}, {300, 300}).Add<TouchStick>();
    TouchButton& jump =
        AddWidget(hud, "Jump").Pin(anchor::BottomRight, {}, {100, 100}).Add<TouchButton>("Jump");
    // Sits on a canvas of its own and starts hidden. Once shown, it cuts the hud off from touches
    // and keys.
    Object& cover = AddObject("Cover", [](Object& canvas) { canvas.Add<Canvas>(1); }).AddHiddenChild("Panel");
    Probe& probe = hud.Add<Probe>();
};

TEST_F(OnScreen, TwoFingersWorkTheStickAndAButtonAtOnce) {
    AddTouch(0, Down, OnStick);
    AddTouch(1, Down, OnJump);
    // The finger is 500 away, five times the radius, so the reading is cut to length 1 and keeps
    // its direction: (0.6, 0.8).
    AddTouch(0, Move, OnStick + Vec2(300, 400));
    EXPECT_THAT(JumpOver(2), ElementsAre("v=", "="));
    EXPECT_THAT(Steering(), IsNear(Vec2(0.6f, 0.8f)));
    EXPECT_EQ(Look(), Vec2(0)) << "the stick's finger strayed over the pad";

    Tap(OnStick - 50.f);  // a third finger cannot take the stick over
    AddTouch(1, Up, OnJump);
    EXPECT_THAT(JumpOver(2), ElementsAre("^", ""));
    EXPECT_THAT(Steering(), IsNear(Vec2(0.6f, 0.8f)));
    AddTouch(0, Up, OnStick + Vec2(300, 400));
    Step();
    EXPECT_EQ(Steering(), Vec2(0));
}

TEST_F(OnScreen, ASnappingStickMeasuresFromWhereTheFingerLandedAndPastItsDeadZone) {
    stick.SnapsToFinger = true;
    stick.DeadZone = 0.2f;
    const Vec2 landing = OnStick + Vec2(90, 40);
    AddTouch(0, Down, landing);
    // Travel counts from the landing point, and what is left beyond the dead zone is stretched to
    // the full range: 19 stays under 0.2 and reads 0, 60 reads (0.6 - 0.2) / 0.8 = 0.5, and 250 is
    // cut to 1.
    for (auto [travel, reading] : {std::pair{0, 0.f}, {19, 0.f}, {60, 0.5f}, {250, 1.f}}) {
        AddTouch(0, Move, landing - Vec2(travel, 0));
        Step();
        EXPECT_THAT(Steering(), IsNear(Vec2(-reading, 0))) << travel;
    }
    AddTouch(0, Up, landing);
    Step();
    // The base had moved to the finger and has to be home again after the release.
    EXPECT_THAT(stick.Base().ScreenPosition(), IsNear(OnStick));
}

TEST_F(OnScreen, HidingOrReleasingLetsGoUntilTheNextTouch) {
    for (const std::function<void()>& letGo :
         {std::function([&] { hud.Restart(); }), {Controls::ReleaseAll}}) {
        AddTouch(0, Down, OnStick + 50.f);
        AddTouch(1, Down, OnJump);
        Step(2);
        letGo();
        EXPECT_EQ(Steering(), Vec2(0));
        EXPECT_FALSE(Controls::IsHeld("Jump"));
        // The fingers are still down, but a move must not take hold again; that needs a new
        // landing.
        AddTouch(0, Move, OnStick + 60.f);
        EXPECT_THAT(JumpOver(2), ElementsAre("^", ""));
        EXPECT_EQ(Steering(), Vec2(0));

        // Lifts the fingers left over, so that the next round can land them afresh. The controls
        // were let go already, so no second release may show.
        input_queue::AddReleaseOfAll();
        EXPECT_THAT(JumpOver(1), ElementsAre(""));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press", "release"));
    }
}

TEST_F(OnScreen, ATapInsideOneFrameIsHeldForAFrame) {
    Tap(OnJump);
    // The release is put off to the next frame, so that code which asks only for held still sees
    // the tap.
    EXPECT_THAT(JumpOver(3), ElementsAre("v=", "^", ""));
    AddKey("Space", true);
    AddKey("Space", false);
    EXPECT_THAT(JumpOver(3), ElementsAre("v=", "^", ""));
    // Here the button hides itself from its own press, with the finger still down, and the press
    // has to run its course all the same.
    jump.OnPress.Add(jump, &Component::Hide);
    AddTouch(0, Down, OnJump);
    EXPECT_THAT(JumpOver(3), ElementsAre("v=", "^", ""));
}

TEST_F(OnScreen, ExactlyOnePhysicsStepSeesATapUnlessItWasMadeInAPause) {
    int downs = 0;
    probe.onPhysicsStep = [&] { downs += Controls::IsDown("Jump"); };
    // A very short frame may pass without a physics step and a long one may hold several, yet the
    // tap has to be seen once. The scale doubles as the expected count: at 0 the tap is gone by
    // the time the clock runs again.
    for (auto [frame, scale] : {std::pair{0.004, 1}, {0.07, 1}, {0.02, 0}}) {
        Time::SetScale(scale);
        Tap(OnJump);
        runtime->RunFrame(frame);
        Time::SetScale(1);
        Step(5);
        EXPECT_EQ(std::exchange(downs, 0), scale) << "in a frame of " << frame;
    }
}

TEST_F(OnScreen, ButtonsShareANameAndPushTheAxisThatNoStickPublishes) {
    // Returns the centre of the new button: pinned at x 100 it is (150, 670), 50 below the top of
    // a screen 720 high.
    const auto addButton = [&](float x, const char* name, float push) {
        AddWidget(hud, name).Pin(anchor::TopLeft, {x, 0}, {100, 100}).Add<TouchButton>(name, push);
        return Vec2(x + 50, 670);
    };
    AddTouch(0, Down, addButton(0, "Vertical", -1));
    AddTouch(1, Down, addButton(100, "Jump", 1));
    Step();
    AddTouch(2, Down, OnJump);
    // The other finger still holds a button of the same name, so the name stays held and shows
    // neither a release nor a new press.
    AddTouch(1, Up, {});
    EXPECT_THAT(JumpOver(1), ElementsAre("="));
    EXPECT_EQ(Controls::Axis("Jump"), 1);
    // The button pushes -1, but the stick publishes this axis and is at rest. The push shows only
    // once the stick is hidden.
    EXPECT_EQ(Controls::Axis("Vertical"), 0);
    stick.Hide();
    EXPECT_EQ(Controls::Axis("Vertical"), -1);

    Controls::Release("Jump");
    EXPECT_FALSE(Controls::IsHeld("Jump"));
    EXPECT_TRUE(Controls::IsHeld("Vertical"));
    TouchButton::disableButtonAxis();
    EXPECT_FALSE(Controls::IsHeld("Vertical"));
}

TEST_F(OnScreen, KeysLetGoUnderACoveringPanel) {
    for (KeyCode key : {"W", "D", "Left", "Space"}) AddKey(key, true);
    EXPECT_THAT(JumpOver(1), ElementsAre("v="));
    // Two keys at once are cut to length 1, so that a diagonal is no stronger than a straight
    // push.
    EXPECT_THAT(Steering(), IsNear(Normalized(Vec2(1, 1))));
    EXPECT_LT(Look().x, 0);

    cover.Show();
    EXPECT_THAT(JumpOver(1), ElementsAre("^"));
    // A fresh press under the panel must not get through either.
    AddKey("Space", false);
    AddKey("Space", true);
    EXPECT_THAT(JumpOver(1), ElementsAre(""));
    EXPECT_EQ(Steering(), Vec2(0));
    EXPECT_EQ(Look(), Vec2(0));

    // Steering goes on, but a button wants a fresh press.
    cover.Hide();
    EXPECT_THAT(JumpOver(1), ElementsAre(""));
    EXPECT_GT(Steering().y, 0);
}

TEST_F(OnScreen, OneKeyOpensAPanelAndThenClosesIt) {
    Button& pause = AddKeyedButton(hud, "Pause");
    pause.OnClick.Bind(cover, &Object::Show);
    AddKeyedButton(cover, "Resume").OnClick.Bind(cover, &Object::Hide);
    // With 0 frames the press and the release fall into the same frame; with 3 the key stays down
    // while the panel opens or closes.
    const auto pressEscape = [&](int frames) {
        AddKey("Escape", true);
        Step(frames);
        AddKey("Escape", false);
        Step(2);
        return std::exchange(heard, {});
    };
    // A single name shows that the press which opened the panel did not go on to click the button
    // inside it.
    EXPECT_THAT(pressEscape(0), ElementsAre("Pause"));
    EXPECT_THAT(pressEscape(3), ElementsAre("Resume"));
    pause.SetInteractable(false);
    EXPECT_THAT(pressEscape(3), ElementsAre());
}

TEST_F(OnScreen, TheSprintLockKeepsTheStickForwardAndSounding) {
    const AudioSource& sound = stick.Self().Add<AudioSource>("click");
    // Looped, so that IsPlaying() tells whether the stick keeps the sound going and not whether a
    // short clip has run out.
    stick.Get<AudioSource>()->Loop = true;
    AddTouch(0, Down, OnStick + Vec2(30, 60));
    Step();
    stick.PressSprint(true);
    AddTouch(0, Move, OnStick - 90.f);
    Step();
    // The lock holds the reading from before it, (0.3, 0.6), against the finger's move to the
    // opposite corner and against each of these calls.
    for (auto order : {&TouchStick::ForcedYInput, &TouchStick::HaltYInput, &TouchStick::customeHide}) {
        std::invoke(order, stick);
        EXPECT_THAT(Steering(), IsNear(Vec2(0.3f, 0.6f)));
    }

    AddTouch(0, Up, OnStick);
    AddTouch(1, Down, OnStick - 90.f);
    Step();
    // Lifting the finger drops the sideways part and keeps the forward one. The new finger, down
    // at the far corner, changes nothing.
    EXPECT_THAT(Steering(), IsNear(Vec2(0, 0.6f)));
    EXPECT_EQ(stick.Knob().Offset(), Vec2(0));
    EXPECT_TRUE(sound.IsPlaying());

    stick.PressSprint(false);
    // The second finger is still down, yet unlocking leaves the stick centred and silent.
    Step();
    EXPECT_EQ(Steering(), Vec2(0));
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(OnScreen, AStickSoundsWhileTouchedUntilReleasedOrHiddenUnlessItSnaps) {
    const AudioSource& sound = stick.Self().Add<AudioSource>("click");
    stick.Get<AudioSource>()->Loop = true;
    AddTouch(0, Down, OnStick);
    Step();
    EXPECT_TRUE(sound.IsPlaying());
    AddTouch(0, Up, OnStick);
    Step();
    EXPECT_FALSE(sound.IsPlaying());

    AddTouch(0, Down, OnStick);
    Step();
    stick.Self().Hide();
    EXPECT_FALSE(sound.IsPlaying());
    stick.Self().Show();
    stick.SnapsToFinger = true;
    // Another finger, because the first was never lifted.
    AddTouch(1, Down, OnStick + Vec2(20, 0));
    Step();
    AddTouch(1, Move, OnStick + Vec2(60, 0));
    Step();
    EXPECT_GT(Steering().x, 0);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(OnScreen, ForcedForwardInputReachesPhysicsStepsAndLeavesSteeringFree) {
    Vec2 inStep;
    probe.onPhysicsStep = [&] { inStep = Steering(); };
    stick.ForcedYInput();
    AddTouch(0, Down, OnStick + Vec2(50, -20));
    Step(2);
    // Forward is forced to 1 in place of the finger's -0.2, while sideways still follows the
    // finger.
    EXPECT_THAT(inStep, IsNear(Vec2(0.5f, 1)));
    stick.HaltYInput();
    // Forward goes to 0 and not back to the finger's -0.2.
    EXPECT_THAT(Steering(), IsNear(Vec2(0.5f, 0)));
}

TEST_F(OnScreen, ASwipeReachesFramesAndStepsWholeAndEvenlyAtAnyRateAndResolution) {
    struct Case {
        int framesASecond;
        int height;
        float timeScale;
    };
    for (auto [rate, height, scale] : {Case{60, 720, 1}, {24, 720, 1}, {144, 1440, 1}, {60, 720, 0.2f}}) {
        SCOPED_TRACE(fmt::format("{} frames a second, {} high, time scale {}", rate, height, scale));
        Screen::SetSize({height * 16 / 9, height});
        Time::SetScale(scale);
        Vec2 inFrames, inSteps;
        float fastestStep = 0;
        // Look() is a speed, so speed times time adds up to the distance swiped. Frames count real
        // time and physics steps the game's time, and both sums have to reach the whole swipe.
        probe.onUpdate = [&] { inFrames += Look() * Time::RealDelta(); };
        probe.onPhysicsStep = [&] {
            inSteps += Look() * Time::Delta();
            fastestStep = std::max(fastestStep, Look().x);
        };

        // In screen heights, over one second.
        const Vec2 swipe{0.5f, -0.25f};
        // Scaled with the height, so the swipe covers the same share of each screen: (500, 400)
        // becomes (1000, 800) at 1440.
        AddTouch(0, Down, OnPad / 720.f * float(height));
        // The swipe takes the first second; the other one gives the physics steps time to receive
        // what is left.
        for (int frame = 1; frame <= 2 * rate; ++frame) {
            const Vec2 point = (OnPad / 720.f + swipe * float(frame) / float(rate)) * float(height);
            if (frame <= rate) AddTouch(0, frame < rate ? Move : Up, point);
            runtime->RunFrame(1.0 / rate);
        }
        EXPECT_THAT(inFrames, IsNear(swipe));
        EXPECT_THAT(inSteps, IsNear(swipe));
        // At scale 0.2 the steps have a fifth of the time, so each reads 0.5 / 0.2 = 2.5, and
        // multiplying by the scale gives 0.5 again. A higher peak would mean that the motion came
        // in bursts.
        EXPECT_NEAR(fastestStep * scale, swipe.x, 0.01f);
    }
}

}  // namespace

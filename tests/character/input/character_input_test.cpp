/*
 * Sends keys, touches and frames of chosen lengths through the input component and checks the
 * input model that each physics step receives. A counting ability in the hero's list records those
 * models, and the tests read them back from it. Taps are latched until a physics step has used
 * them, while held buttons are read as they stand. Frame lengths therefore matter: a frame shorter
 * than 0.02 s may hold no physics step, and one of 0.04 s holds two.
 */
#include "character/camera/robot_camera_controller.h"
#include "character/hero_rig.h"
#include "character/input/input_handler.h"
#include "character/movement/airborne_ability.h"
#include "character/movement/check_grounded.h"
#include "character/movement/jump_ability.h"
#include "core/events/event_manager.h"
#include "platform/render/camera.h"
#include "support/probe.h"

namespace {

using Zorvik::InputModel;

class CharacterInput : public HeroRig {
protected:
    CharacterInput() {
        hero.rig.Get<Zorvik::CheckGrounded>()->groundedLayerMask = layers::Walkable;
        Zorvik::EventManager::onJumpStarted.Add(listener, [this] { ++jumps; });
        Step();
    }

    // How many of the physics steps since the last ask saw a jump request, and how many there were.
    std::pair<int, int> JumpRequests() {
        // Taking the record and leaving it empty makes each call count just the steps since the
        // one before.
        const auto inputs = std::exchange(counter->inputs, {});
        const auto requests =
            std::ranges::count_if(inputs, [](const InputModel& input) { return input.jumpInput; });
        return {static_cast<int>(requests), static_cast<int>(inputs.size())};
    }

    // Must be declared ahead of the hero: building the hero runs the lambda that sets this
    // pointer, and a later declaration would put it back to null.
    CountingAbility* counter = nullptr;
    const Hero hero = AddHero({.abilities = [this](Object& rig, auto& list) {
        Listed<Zorvik::CheckGrounded>(rig, list);
        // The hub calls abilities in list order, so the counter notes a step's input before the
        // jump ability has its turn.
        counter = &Listed<CountingAbility>(rig, list);
        Listed<Zorvik::JumpAbility>(rig, list);
        Listed<Zorvik::AirborneAbility>(rig, list);
    }});
    Probe& listener = AddObject("Listener").Add<Probe>();
    int jumps = 0;
};

TEST_F(CharacterInput, ATapActsOnceInTheNextPhysicsStepHoweverFramesAndStepsFall) {
    Tap("Space");
    Frame(0.001);
    EXPECT_EQ(JumpRequests(), std::pair(0, 0)) << "the steps of a frame come before its input is latched";
    // Both physics steps of this frame run after the latch, and just the first may see it, hence
    // one request in two steps. A second would mean that the tap was not used up.
    Frame(0.04);
    EXPECT_EQ(JumpRequests(), std::pair(1, 2));
    EXPECT_EQ(jumps, 1);

    Wait(2s);
    ASSERT_TRUE(hero.hub.isGrounded);
    // Throws away what the two seconds of landing recorded, so that the next count covers the
    // second tap alone.
    JumpRequests();
    Tap("Space");
    // Three frames of 5 ms make 15 ms, less than one physics step. The tap has to outlast frames
    // without a step and still act once, not once for each frame.
    for (int frame = 0; frame < 3; ++frame) Frame(0.005);
    Frame(0.02);
    Frame(0.02);
    EXPECT_EQ(JumpRequests().first, 1);
    EXPECT_EQ(jumps, 2);
}

TEST_F(CharacterInput, HeldButtonsAreNotLatched) {
    Hold("F");
    Step();
    counter->inputs.clear();
    Wait(0.1s);
    // A check of all the elements passes on an empty list, so make sure first that there were
    // steps to look at.
    ASSERT_FALSE(counter->inputs.empty());
    EXPECT_TRUE(std::ranges::all_of(counter->inputs, &InputModel::fireInput));
    Hold("F", false);
    Wait(0.1s);
    EXPECT_FALSE(counter->inputs.back().fireInput);
}

TEST_F(CharacterInput, SprintPushesForwardUnlessFiring) {
    // Turned 90 degrees, the camera faces +x. The expected direction (1, 0, 0) thus proves that
    // the push follows the camera and not the world's z axis.
    camera.SetWorldEuler({0, 90, 0});
    Hold("Left Shift");
    Wait(0.1s);
    EXPECT_EQ(counter->inputs.back().vertical, 1);
    EXPECT_TRUE(counter->inputs.back().sprintInput);
    EXPECT_THAT(counter->inputs.back().freeMoveDirection, IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(counter->inputs.back().strafeMoveDirection, IsNear(Vec3(1, 0, 0)));

    Hold("F");
    Wait(0.1s);
    EXPECT_EQ(counter->inputs.back().vertical, 0);
    // Shift and F are still down here: firing has taken the sprint's push away, and the stick's
    // own backward push gets through.
    Hold("S");
    Wait(0.1s);
    EXPECT_EQ(counter->inputs.back().vertical, -1);
}

TEST_F(CharacterInput, TheStickSteersAlongTheCameraTiltAndAll) {
    camera.SetWorldEuler({30, 0, 0});
    Hold("W");
    Hold("D");
    Wait(0.1s);
    const InputModel& input = counter->inputs.back();
    // Two keys at once give a diagonal of length 1, not of 1.41, so each axis holds the square
    // root of a half.
    EXPECT_NEAR(input.horizontal, std::sqrt(0.5f), 1e-4f);
    EXPECT_THAT(input.freeMoveDirection,
                IsNear(camera.Forward() * input.vertical + camera.Right() * input.horizontal));
    // Pitched down 30 degrees, the camera's forward has y = -0.5. Times a vertical of 0.707 that
    // is about -0.35, so the tilt is not flattened out.
    EXPECT_LT(input.freeMoveDirection.y, -0.3f) << "the camera looks down";
    EXPECT_EQ(input.MoveAmount(), 1);
}

TEST_F(CharacterInput, HowHardTheStickIsPushed) {
    // The amount is the sum of both axes without their signs, capped at 1: 0.7 + 0.6 = 1.3 gives
    // 1, and 0.2 + 0.3 stays 0.5.
    EXPECT_EQ((InputModel{.horizontal = 0.7f, .vertical = -0.6f}).MoveAmount(), 1);
    EXPECT_FLOAT_EQ((InputModel{.horizontal = 0.2f, .vertical = 0.3f}).MoveAmount(), 0.5f);
}

TEST_F(CharacterInput, TheLookPadTurnsTheCameraOnceItIsGiven) {
    AddWidget(hud, "Look").Add<TouchButton>("Mouse X").Self().Add<Hotkey>("Right");
    camera.Add<Camera>();
    auto& turner = camera.Add<Zorvik::RobotCameraController>();
    turner.target = hero.rig;
    turner.kavrin = hero.hub;
    turner.cameraValues = Zorvik::HeroCameraValues();
    Hold("Right");
    Wait(0.5s);
    EXPECT_EQ(turner.mouseX, 0) << "no camera of its own yet";

    // The key has been down all along. Giving the input component its camera is the one change, so
    // the turn that follows comes from it.
    hero.input.kavrinCamera = turner;
    Wait(1s);
    EXPECT_NEAR(turner.mouseX, 150 * 0.9f, 10) << "a screen height a second, less the smoothing";
}

TEST_F(CharacterInput, ResetInputsForgetsEveryLatch) {
    Tap("Space");
    Tap("G");
    // Too short for a physics step, so both latches are still waiting when the reset comes. The
    // frame after it does hold a step, and would show a jump that had been kept.
    Frame(0.001);
    EXPECT_TRUE(hero.input.jumpInput);
    EXPECT_TRUE(hero.input.flyingInput);
    hero.input.ResetInputs();
    EXPECT_FALSE(hero.input.jumpInput || hero.input.flyingInput);
    Frame(0.02);
    EXPECT_EQ(JumpRequests().first, 0);
}

TEST_F(CharacterInput, TheHandlerReadsTheControlsAndThePointer) {
    using Zorvik::InputHandler;
    Hold("R");
    Step();
    EXPECT_TRUE(InputHandler::GetButton("UpDown"));
    EXPECT_TRUE(InputHandler::GetButtonDown("UpDown"));
    EXPECT_EQ(InputHandler::GetAxis("UpDown"), 1) << "a button pushes the axis that no stick publishes";
    Hold("R", false);
    Step();
    EXPECT_TRUE(InputHandler::GetButtonUp("UpDown"));
    EXPECT_EQ(InputHandler::GetAxis("UpDown"), 0);

    // A first touch stands in for mouse button 0 and gives the pointer its position, with z at 0.
    // Button 1 stays up.
    input_queue::AddTouch(0, TouchPhase::Down, {640, 300});
    Step();
    EXPECT_TRUE(InputHandler::GetMouseButtonDown(0));
    EXPECT_TRUE(InputHandler::GetMouseButton(0));
    EXPECT_FALSE(InputHandler::GetMouseButton(1));
    EXPECT_EQ(InputHandler::GetMousePosition(), Vec3(640, 300, 0));
    input_queue::AddTouch(0, TouchPhase::Up, {640, 300});
    Step();
    EXPECT_TRUE(InputHandler::GetMouseButtonUp(0));
}

}  // namespace

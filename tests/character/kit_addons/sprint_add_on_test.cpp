/*
 * Presses the sprint button through its hotkey and checks everything the sprint takes over: both
 * speed multipliers, the stick, the stick's touches, the trail and the warp. The constructor wires
 * these parts into the sprint component, which changes them on a press and puts them back on
 * release. Hiding the character in mid-sprint has to undo the speed and the warp as well.
 */
#include "character/kit_addons/sprint_add_on.h"

#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/input/on_screen/touch_stick.h"
#include "platform/kits/sample_character/third_person_character.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "support/platform_test.h"

namespace {

// A sample character with a stick and a sprint button on Left Shift, its trail and warp hidden.
class Sprint : public PlatformTest {
protected:
    Sprint() {
        hud.Add<Canvas>();
        sprintButton.Self().Add<Hotkey>("Left Shift");
        beast.Add<Rigidbody>(1.f).SetConstraints(Freeze::Rotation);
        beast.Add<CapsuleCollider>(.5f, 2.f, Vec3(0, 1, 0));
        sprint.JoystickInput = stick;
        sprint.JoyStickImage = touches;
        sprint.CharacterController = character;
        sprint.BlurryTrails = {trail};
        sprint.Warp = warp;
        sprint.UseBlurryTrails = sprint.UseWarp = true;
    }

    // Queues the key change and then runs three frames, so that it can pass from the key through
    // the button to the sprint before a test looks.
    void Hold(bool held) {
        input_queue::AddKey("Left Shift", held);
        Step(3);
    }

    // The order of these members matters: the widgets are made under the hud, the touch group sits
    // on the stick's object, and the trail, the warp and the sprint hang on the beast.
    Object& hud = AddObject("Hud");
    TouchStick& stick = AddWidget(hud, "Stick").Pin(anchor::BottomLeft, {}, {300, 300}).Add<TouchStick>();
    CanvasGroup& touches = stick.Self().Add<CanvasGroup>();
    TouchButton& sprintButton =
        AddWidget(hud, "Sprint").Pin(anchor::BottomRight, {}, {100, 100}).Add<TouchButton>("Sprint");
    Object& beast = AddObject("Beast");
    ThirdPersonCharacter& character = beast.Add<ThirdPersonCharacter>();
    Object& trail = beast.AddHiddenChild("Trail");
    Object& warp = beast.AddHiddenChild("Warp");
    SprintAddOn& sprint = beast.Add<SprintAddOn>();
};

// Whatever the sprint's speed, letting go puts both multipliers back to exactly 1, not to what they were.
TEST_F(Sprint, HoldingRunsAheadFasterAndLettingGoRestoresEverything) {
    for (float speed : {1.37f, 2.9f}) {
        sprint.SprintSpeed = speed;
        // Starting from .8 tells a reset to 1 apart from a return to the saved value: a sprint
        // that remembered the old multipliers would end at .8 and fail below.
        character.m_MoveSpeedMultiplier = character.m_AnimSpeedMultiplier = .8f;
        Hold(true);
        EXPECT_FLOAT_EQ(character.m_MoveSpeedMultiplier, speed);
        EXPECT_FLOAT_EQ(character.m_AnimSpeedMultiplier, speed);
        // No touch drags the stick, so its full forward value comes from the sprint itself. Its
        // group lets touches through meanwhile.
        EXPECT_FLOAT_EQ(stick.Value().y, 1);
        EXPECT_FALSE(touches.BlocksTouches);
        EXPECT_TRUE(trail.IsShown() && warp.IsShown());
        Hold(false);
        EXPECT_EQ(character.m_MoveSpeedMultiplier, 1.f);
        EXPECT_EQ(character.m_AnimSpeedMultiplier, 1.f);
        EXPECT_FLOAT_EQ(stick.Value().y, 0);
        EXPECT_TRUE(touches.BlocksTouches);
        EXPECT_FALSE(trail.IsShown() || warp.IsShown());
    }
}

TEST_F(Sprint, LeavingTheFormInMidSprintLeavesItWalking) {
    sprint.SprintSpeed = 2;
    Hold(true);
    // The key is still down, so what ends the sprint here is the character being switched off, not
    // a release of the button.
    beast.Hide();
    EXPECT_EQ(character.m_MoveSpeedMultiplier, 1.f);
    EXPECT_FALSE(warp.IsShown());
}

}  // namespace

/*
 * Follows one button through press, hold and release: the press runs Begin, the hold forces the
 * stick forward again in each frame, and the release runs End. End sets the multipliers to 1
 * whatever they were before Begin, so 1 counts as the normal pace. `sprinting` remembers that a
 * Begin still waits for its End.
 */
#include "character/kit_addons/sprint_add_on.h"

#include "platform/base/log.h"
#include "platform/input/controls.h"
#include "platform/input/on_screen/touch_stick.h"
#include "platform/kits/sample_character/third_person_character.h"
#include "platform/ui/canvas_group.h"

namespace {
constexpr const char* SprintButton = "Sprint";
}

void SprintAddOn::OnUpdate() {
    if (Controls::IsDown(SprintButton)) Begin();
    if (Controls::IsHeld(SprintButton)) {
        Log::Debug("Sprint Button Pressed");
        if (JoystickInput) JoystickInput->ForcedYInput();
    }
    if (Controls::IsUp(SprintButton)) End();
}

// A form that is left in mid-sprint comes back walking.
void SprintAddOn::OnDisable() {
    // Without the test, disabling a form at a walk would still halt the stick's vertical input and
    // reset both multipliers.
    if (sprinting) End();
}

void SprintAddOn::Begin() {
    sprinting = true;
    if (JoyStickImage) JoyStickImage->BlocksTouches = false;
    if (CharacterController) {
        // Clip and movement take the same factor, so the steps keep matching the ground covered:
        // at 1.5 both run half as fast again.
        CharacterController->m_AnimSpeedMultiplier = SprintSpeed;
        CharacterController->m_MoveSpeedMultiplier = SprintSpeed;
    }
    ShowEffects(true);
}

void SprintAddOn::End() {
    sprinting = false;
    Log::Debug("Sprint Button Retreated");
    if (JoyStickImage) JoyStickImage->BlocksTouches = true;
    if (JoystickInput) JoystickInput->HaltYInput();
    if (CharacterController) {
        CharacterController->m_AnimSpeedMultiplier = 1;
        CharacterController->m_MoveSpeedMultiplier = 1;
    }
    ShowEffects(false);
}

void SprintAddOn::ShowEffects(bool shown) {
    if (UseBlurryTrails) {
        for (const Ref<Object>& trail : BlurryTrails) {
            if (trail) trail->SetActive(shown);
        }
    }
    if (UseWarp && Warp) Warp->SetActive(shown);
}

void SprintAddOnVariant::OnUpdate() {
    if (BlurryComicStrip) BlurryComicStrip->SetActive(Controls::IsHeld("Run"));
}

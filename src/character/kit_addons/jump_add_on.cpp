/*
 * Polls the motor's falling flag each frame. `Resetter` carries the dive from the falling branch
 * to the first frame that no longer falls, where the pose, trails and look pad are put back.
 */
#include "character/kit_addons/jump_add_on.h"

#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/physics/rigidbody.h"

namespace {

void SetShown(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void JumpAddOn::OnCreate() {
    if (!CM) CM = Get<CharacterMotor>();
    animator = Get<Animator>();
}

void JumpAddOn::Land() { Log::Debug("Landed"); }

void JumpAddOn::OnUpdate() {
    if (!CM) return;
    if (CM->IsFalling) {
        // The stick must pass 0.49. Letting go in mid-fall only stops the speeding up; the pose
        // and trails stay until the landing.
        if (Controls::Axis("Vertical") <= DiveStick || !CanDive) return;
        if (animator) animator->SetFloat("JumpDirection", DivePose);
        // The gain compounds and scales the whole velocity, sideways too: 60 diving frames
        // multiply it by about 1.82.
        if (CM->body) CM->body->SetVelocity(CM->body->Velocity() * DiveGain);
        SetShown(BlurryTrails, true);
        SetShown(LookPad, false);
        Resetter = true;
        return;
    }
    // A fall without a dive ends here, at no cost.
    if (!Resetter) return;
    SetShown(BlurryTrails, false);
    if (animator) {
        animator->SetFloat("JumpDirection", 0);
        animator->SetFloat("JumpLandingModifier", 1);
    }
    SetShown(LookPad, true);
    // Cleared so that one dive is charged once, not on every grounded frame.
    Resetter = false;
    if (GameManager::Instance) GameManager::Instance->ConsumeEnergy(DiveEnergy);
}

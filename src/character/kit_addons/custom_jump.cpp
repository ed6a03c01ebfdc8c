/*
 * Each phase sets the motor's gravity and schedules the next. With the defaults a press gives 5
 * for one second, 40 for one more, then 20.
 */
#include "character/kit_addons/custom_jump.h"

#include "platform/base/time.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/physics/rigidbody.h"

void CustomJump::OnStart() {
    // The motor is looked up on the body's own object; without one, every gravity change is
    // skipped.
    if (player) motor = player->Self().Get<CharacterMotor>();
}

void CustomJump::SetGravity(float gravity) {
    if (motor) motor->Gravity = gravity;
}

void CustomJump::WhenPress() {
    SetGravity(upGravity);
    CallAfter(landingTime, &CustomJump::WhenRelease);
}

void CustomJump::WhenRelease() {
    SetGravity(downGravity);
    CallAfter(resetTime, &CustomJump::ResetGravity);
}

void CustomJump::ResetGravity() { SetGravity(normalGravity); }

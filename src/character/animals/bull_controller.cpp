/*
 * Gives the motor its sound source at start, then passes it the stick before each physics step.
 */
#include "character/animals/bull_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/input/controls.h"
#include "platform/scene/object.h"

void BullController::OnStart() {
    auto& source = Self().Add<AudioSource>(JumpSound);
    source.Volume = 1;
    source.PlayOnEnable = false;
    JumpSoundSource = source;
    Init();
}

void BullController::OnPhysicsStep() {
    if (!JumpBool) input = {Controls::Axis("Horizontal"), Controls::Axis("Vertical")};
    DoFixedUpdate();
}

void BullController::ResetBullInputs() {
    // During a leap this zero stays until JumpBool falls; otherwise the next step reads the stick
    // again.
    input = Vec2(0);
    isrunning = false;
}

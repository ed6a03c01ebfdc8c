/*
 * Shows the smash collider on one clip event and hides it on another.
 */
#include "character/animals/lirra_animation_event.h"

#include "platform/scene/object.h"

void LirraAnimationEvent::SmashNow() {
    if (Smashollider) Smashollider->Show();
}

void LirraAnimationEvent::JumpBoolFalse() {
    if (Smashollider) Smashollider->Hide();
}

/*
 * A frame with swipe input starts two tweens, one turning the model and one easing the stored
 * value to zero; reset and disable kill both.
 */
#include "frontend/shop/character_rotator.h"

#include <algorithm>

#include "platform/input/controls.h"
#include "platform/scene/object.h"
#include "platform/sequence/tweens.h"

void CharacterRotator::ResetRotation() {
    // Killed first, or a running turn would carry the model away from the yaw set below.
    Tweens::Kill(Self());
    Tweens::Kill(*this);
    mouseAxisValue = finalRotationValue = 0;
    Vec3 euler = Self().LocalEuler();
    euler.y = yEulerOnEnable;
    Self().SetLocalEuler(euler);
}

void CharacterRotator::OnDisable() {
    Tweens::Kill(Self());
    Tweens::Kill(*this);
}

// Only a swipe starts the tweens: a still finger would start two idle ones every frame.
void CharacterRotator::OnUpdate() {
    if (!canRotate) return;
    mouseAxisValue = Controls::Axis("Mouse X");
    if (mouseAxisValue == 0) return;
    finalRotationValue = std::clamp(mouseAxisValue, -1.f, 1.f);
    Tweens::To(*this, &CharacterRotator::finalRotationValue, 0.f, decelerationSpeed).InRealTime();
    Tweens::Turn(Self(), Vec3(0, finalRotationValue * speed, 0), 1).InRealTime();
}

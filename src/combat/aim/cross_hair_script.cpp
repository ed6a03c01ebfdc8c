/*
 * Listens to the shared shooting event only between enable and disable. The two must stay paired,
 * or a crosshair switched off would still be called.
 */
#include "combat/aim/cross_hair_script.h"

#include "combat/guns/shooter_ability.h"
#include "platform/animation/animator.h"

void CrossHairScript::OnEnable() {
    ShooterAbility::shootingEvent.Add(*this, &CrossHairScript::AnimateCrossHair);
}

void CrossHairScript::OnDisable() {
    ShooterAbility::shootingEvent.Remove(*this, &CrossHairScript::AnimateCrossHair);
}

// Every shot kicks, whatever the flag says.
void CrossHairScript::AnimateCrossHair(bool /*isShooting*/) {
    if (crossHairAnim) crossHairAnim->Play("Shooting");
}

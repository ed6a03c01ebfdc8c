#include "combat/aim/cross_hair_script.h"

#include "platform/animation/animator.h"

// Every shot kicks, whatever the flag says.
void CrossHairScript::AnimateCrossHair(bool /*isShooting*/) { crossHairAnim->Play("Shooting"); }

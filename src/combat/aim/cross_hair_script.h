// The crosshair's kick when a gun fires: plays its animator's "Shooting" state. The gun ability raises the
// shots; while the crosshair shows it listens to them.
//
//     crossHair.Add<CrossHairScript>().crossHairAnim = crossHair.Add<Animator>(kick);
#pragma once

#include "platform/scene/component.h"

class Animator;

class CrossHairScript : public Component {
public:
    Ref<Animator> crossHairAnim;

    void AnimateCrossHair(bool isShooting);

private:
    void OnEnable() override;
    void OnDisable() override;
};

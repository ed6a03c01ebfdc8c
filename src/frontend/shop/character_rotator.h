// Turns the shop's preview model by a horizontal swipe, easing to a stop, in real time: the shop has stopped
// the game's. It faces the camera again at every reset.
//
//     auto& rotator = previewRoot.Add<CharacterRotator>();
//     shop.characterRotator = rotator;
#pragma once

#include "platform/scene/component.h"

class CharacterRotator : public Component {
public:
    bool canRotate = true;
    // Degrees for a full swipe of the look axis.
    float speed = 50;
    // The yaw that a reset turns it to.
    float yEulerOnEnable = 135;
    // Seconds for a swipe to die away.
    float decelerationSpeed = 10;
    float mouseAxisValue = 0;
    float finalRotationValue = 0;

    void ResetRotation();
    void RotateSetting(bool vsl) { canRotate = vsl; }

private:
    void OnEnable() override { ResetRotation(); }
    void OnDisable() override;
    void OnUpdate() override;
};

// Small switches on the form cameras, each acting as its camera comes on: a focal point shown only while a
// camera looks at it, a chase camera's distance set for the form that it follows, with the form's change
// animation started at its pace, and a view among the enemies that turns the hero to face it as it comes on.
//
//     auto& length = eye.Add<SetCameraLength>();
//     length.smCamera = eye.Get<SmoothFollow>();
//     length.CameraLength = 7;
#pragma once

#include "platform/scene/component.h"

class Animator;
class SmoothFollow;

class EnableFocusCamera : public Component {
public:
    Ref<Object> CameraFocalPoint;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SetCameraLength : public Component {
public:
    Ref<SmoothFollow> smCamera;
    // Metres behind the followed form.
    float CameraLength = 0;
    // Played from its state "transform" at this "Speed", when set.
    Ref<Animator> anim;
    float speed = 1;

private:
    void OnEnable() override;
};

// On a view of the shooter kit's third-person camera, set among a fight: as it comes on, the hero turns to
// face it.
class TPCValues_H_V : public Component {
public:
    // The kit's camera, and its turn and tilt for this view, in degrees.
    Ref<Object> tpsCamera;
    float HValu = 0, VValu = 0;

private:
    void OnEnable() override;
};

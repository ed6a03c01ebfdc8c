// Small switches on the form cameras, each acting as its camera comes on: a focal point shown only while a
// camera looks at it, and a chase camera's distance set for the form that it follows, with the form's
// change animation started at its pace.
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

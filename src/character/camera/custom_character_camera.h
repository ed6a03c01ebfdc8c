// An orbit camera of its own, for a form that has no hub to turn its camera: it keeps a focus point that may
// lag a little behind what it follows, orbits it by the look pad's two axes, swings behind the direction of
// travel once the player has left the look pad alone for a while, and keeps its near plane out of walls.
//
//     auto& orbit = eye.Add<CustomCharacterCamera>();
//     orbit.Focus = rig.Find("LookAt");
//     orbit.Distance = 6;
//     orbit.ObstructionMask = layers::CameraBlockers;
//
// It reads the axes "Horizontal Camera" and "Vertical Camera", so the form's look pad publishes those. It
// works in real time, so a slowed game still turns at the player's pace.
#pragma once

#include "platform/math/rotation.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Camera;

class CustomCharacterCamera : public Component {
public:
    Ref<Object> Focus;
    // Metres that the focus point may trail `Focus`, and the share of the gap that closes each second.
    float FocusRadius = 1;
    float FocusCentering = .5f;
    float Distance = 5;
    // Pitch and yaw, in degrees; positive pitch looks down.
    Vec2 OrbitAngles{45, 0};
    // Degrees a second, by hand and when it swings behind.
    float RotationSpeed = 90;
    float MinVerticalAngle = -30, MaxVerticalAngle = 60;
    // Seconds without look input before it swings behind the travel.
    float AlignmentDelayTime = 5;
    // Within this many degrees of the heading the swing slows, so that it does not jerk at each small turn.
    float AlignmentSmoothingRange = 45;
    LayerMask ObstructionMask = LayerMask::All();
    Ref<Camera> RegularCamera;

    Vec3 FocusPoint{}, PreviousFocusPoint{};
    Quat LookRotation = NoRotation;
    // Real seconds.
    double LastManualRotationTime = 0;
    // Squared metres of level focus movement in a frame below which it does not swing.
    float NegligibleMovementVector = 1e-6f;

    // The heading of a level direction (x, z) in degrees, 0 along z and 90 along x, in 0..360.
    static float GetAngle(Vec2 direction);
    // Raises the highest pitch to the lowest when they cross.
    void OnValidate();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdateFocusPoint();
    bool ManualRotation();
    bool AutomaticRotation();
    void ConstrainAngles();
    // Where the camera would stand, moved in front of anything between it and the focus.
    Vec3 Unobstructed(Vec3 lookDirection) const;
};

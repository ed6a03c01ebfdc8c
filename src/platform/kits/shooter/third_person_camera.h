// The shooter kit's third-person camera: it orbits a pivot above its target by a yaw (`Horizontal`) and a
// pitch (`Vertical`) in degrees, `Distance` metres back and a little to the right, and comes in where a wall
// stands between. The kit's input turns it; anything else may set the two angles, as a camera that snaps
// behind the player does.
//
//     auto& orbit = eye.Add<ThirdPersonCamera>();
//     orbit.Target = rig;
//     orbit.blockers = walls;
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class ThirdPersonCamera : public Component {
public:
    Ref<Object> Target;
    // Degrees: the yaw, 0 along +z, and the pitch, positive looking down.
    float Horizontal = 0;
    // Nearly level, so that the middle of the screen, where a gun aims, lies on what stands ahead.
    float Vertical = 3;
    float MinVertical = -35;
    float MaxVertical = 70;
    float Distance = 9;
    // The pivot above the target's origin, and how far to the right of it the camera looks over.
    float PivotHeight = 1.6f;
    float Shoulder = .6f;
    // How quickly the pivot catches the target up, per second.
    float Follow = 12;
    // What it may not look through.
    LayerMask blockers;

    // Behind the target at once, where the angles put it.
    void Snap();
    // The direction that it looks, along the ground.
    Vec3 FlatForward() const;

private:
    void OnEnable() override { Snap(); }
    void OnLateUpdate() override;
    void Place(Vec3 pivotPoint);

    Vec3 pivot{0};
};

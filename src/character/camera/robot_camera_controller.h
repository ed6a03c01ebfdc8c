// The third-person camera of a humanoid form, on the rig's gameplay camera. It runs at two rates: in each
// physics step the input component hands it the look and move axes, and it picks its distance for the
// hero's state and turns; after each frame's updates it follows the hero and keeps out of walls.
//
//     // in CharacterInput's physics step
//     kavrinCamera->RotateCamera(Controls::Axis("Mouse X"), Controls::Axis("Mouse Y"), horizontal, vertical,
//                                rightLeft);
//
// The look axes are the look pad's: screen heights a second. The sensitivities are therefore degrees per
// screen height dragged, and the turn does not depend on the length of a step.
#pragma once

#include <optional>

#include "character/camera/camera_values.h"
#include "character/camera/clip_plane_points.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Camera;

namespace Zorvik {

class RobotController;

class RobotCameraController : public Component {
public:
    // The hero's rig, and what the camera follows now.
    Ref<Object> target;
    Ref<Object> currentTarget;
    CameraValues cameraValues;
    // Its flags choose the distance and whether the camera swings back.
    Ref<RobotController> kavrin;
    LayerMask cullingLayer{layers::Default};

    // Goals, chosen in each physics step.
    float defaultDistance = 2.5f;
    float rightOffset = 0;
    float height = 1.4f;

    float distance = 5;
    float cullingDistance = 0;
    float currentHeight = 0;
    // Headroom found above the pivot.
    float cullingHeight = 0.2f;
    float checkHeightRadius = 0.4f;
    float cullingMinDist = 0.1f;
    // Widens the near plane that the wall rays aim at, as a share.
    float clipPlaneMargin = 0;
    // The camera looks along the pivot's forward times this.
    float forward = -1;
    // Metres of the pivot above the target.
    float offSetPlayerPivot = 0;
    // Seconds in which the pivot's height catches up with the hero's, so that a jump shows the hero leaving
    // the ground instead of the street dropping away; 0 follows at once. It never trails a rising hero by
    // more than `heightFollowLag` metres, nor a falling one by more than `heightFollowDrop`, since the
    // camera looks level and a falling hero would soon leave the bottom of the picture.
    float heightFollowTime = 0;
    float heightFollowLag = 1;
    float heightFollowDrop = 0.3f;

    // Pitch and yaw, in degrees.
    float mouseX = 0, mouseY = 0;
    float smoothX = 0, smoothY = 0;
    float smoothXVelocity = 0, smoothYVelocity = 0;
    float turnSmooth = 0.1f;
    // Degrees per screen height dragged over the look pad.
    float xMouseSensitivity = 150;
    float yMouseSensitivity = 100;
    float yMinLimit = -40, yMaxLimit = 80;
    float xMinLimit = -360, xMaxLimit = 360;

    // After this many seconds without look input the camera swings back behind the hero.
    float resetTme = 1;
    float resetter = 0;
    bool lockCamera = false;
    // Per frame, not per second: the swing back is slow on purpose.
    float autoRotateSpeed = 0.02f;
    float normalSmoothRotation = 5;
    float smoothCameraRotation = 12;

    // The hidden pivot that follows the hero.
    Ref<Object> targetLookAt;
    Vec3 currentTargetPos{0}, current_cPos{0}, desired_cPos{0};
    Ref<Camera> _camera;
    // Degrees added to the camera's final rotation.
    Vec3 rotationOffset{0};
    bool isInit = false;

    // Once per physics step: the look axes "Mouse X" and "Mouse Y", then the move axes.
    void RotateCamera(float x, float y, float horizontal, float vertical, float rightLeft);
    // Snaps the camera's goal behind the hero.
    void HaradResetCamera();
    void SetTarget(Ref<Object> t);
    void SetMainTarget(Ref<Object> t);
    Ray ScreenPointToRay(Vec2 point) const;
    // Wraps the angle into -360..360, then clamps it.
    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Init();
    void ChooseGoals(float& x, float& y, float horizontal, float vertical, float rightLeft);
    float AutoRotate(float& x, float y, float horizontal, float vertical);
    void CameraMovement();
    void FindHeadroom();
    // The nearest wall between `from` and the near plane's corners, within `length`.
    std::optional<float> CullingRays(Vec3 from, const ClipPlanePoints& corners, float length);
    Vec3 BehindHero() const;
    float FollowHeight(float y);

    // Pitch and yaw as of the last physics step, turned smoothly in between.
    Ref<Object> lookGoal;
    float followY = 0, followYVelocity = 0;
};

}  // namespace Zorvik

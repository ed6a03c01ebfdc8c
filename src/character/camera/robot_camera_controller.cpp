#include "character/camera/robot_camera_controller.h"

#include "character/hub/robot_controller.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/scene/step_smoothing.h"

namespace Zorvik {

namespace {

// Below this a look axis counts as at rest.
constexpr float LookDeadZone = 0.01f;
// A sideways stick turns the camera at this share of the look pad's sensitivity: with the defaults, 120
// degrees a second at full tilt.
constexpr float StickTurnShare = 0.8f;
// In flight with the look pad at rest, the side axis stands for a drag of this many screen heights a second:
// 90 degrees a second at full tilt.
constexpr float FlyingTurnDrag = 0.6f;
// The wall rays reach this far past the camera, and the camera stops this far before what they hit.
constexpr float WallClearance = 0.2f;
// How far in front of the pivot the camera looks.
constexpr float LookAhead = 2;

// Read back as -180..180, so that a rig leaning back by a hair gives a pitch just below 0, not just below
// 360.
float Signed(float degrees) { return DeltaAngle(0, degrees); }

}  // namespace

void RobotCameraController::OnStart() { Init(); }

void RobotCameraController::OnDestroy() {
    if (targetLookAt) Destroy(*targetLookAt);
    if (lookGoal) Destroy(*lookGoal);
}

void RobotCameraController::Init() {
    if (!target) return;
    _camera = Get<Camera>();
    currentTarget = target;
    currentTargetPos = target->Position() + axis::Up * offSetPlayerPivot;
    followY = currentTargetPos.y;
    followYVelocity = 0;
    if (targetLookAt) Destroy(*targetLookAt);
    targetLookAt = AddObject("targetLookAt");
    targetLookAt->SetWorldPose(target->WorldPose());
    // The goal turns in physics steps; smoothing shows it turning in every frame between them.
    if (!lookGoal) {
        lookGoal = AddObject("lookGoal");
        lookGoal->Add<StepSmoothing>();
    }
    const Vec3 angles = target->WorldEuler();
    mouseY = Signed(angles.x);
    mouseX = Signed(angles.y);
    lookGoal->SetRotation(Euler(mouseY, mouseX, 0));
    distance = defaultDistance;
    currentHeight = height;
    isInit = true;
}

void RobotCameraController::RotateCamera(float x, float y, float horizontal, float vertical,
                                         float rightLeft) {
    if (!isInit) return;
    ChooseGoals(x, y, horizontal, vertical, rightLeft);
    const float sensitivity = AutoRotate(x, y, horizontal, vertical);

    const float step = Time::Delta();
    if (turnSmooth > 0) {
        smoothX = SmoothDamp(smoothX, x, smoothXVelocity, turnSmooth, step);
        smoothY = SmoothDamp(smoothY, y, smoothYVelocity, turnSmooth, step);
    } else {
        smoothX = x;
        smoothY = y;
    }
    mouseY -= smoothY * yMouseSensitivity * step;
    mouseX += sensitivity * smoothX * step;

    if (lockCamera) {
        const Vec3 behind = BehindHero();
        mouseY = behind.x;
        mouseX = behind.y;
        smoothCameraRotation = autoRotateSpeed;
    } else {
        mouseY = ClampAngle(mouseY, yMinLimit, yMaxLimit);
        mouseX = ClampAngle(mouseX, xMinLimit, xMaxLimit);
    }
    lookGoal->SetRotation(Euler(mouseY, mouseX, 0));
}

void RobotCameraController::ChooseGoals(float& x, float& y, float horizontal, float vertical,
                                        float rightLeft) {
    const CameraValues& v = cameraValues;
    const RobotController& hub = *kavrin;
    const auto set = [this](float z, float side, float up) {
        defaultDistance = z;
        rightOffset = side;
        height = up;
    };
    if (!hub.isStrafing || hub.isChangingCloth) {
        set(v.normalZ, v.normalX, v.normalY);
    } else {
        set(v.aimZ, v.aimX, v.aimY);
    }
    if (hub.isTornadoActive) {
        x = y = 0;
        set(v.tornadoZ, v.tornadoX, v.tornadoY);
    }
    if (!hub.isFlying) return;
    set(v.flyingIdleZ, v.flyingIdleX, v.flyingIdleY);
    if (std::abs(x) < LookDeadZone) x = rightLeft * FlyingTurnDrag;
    const float epsilon = std::numeric_limits<float>::epsilon();
    const bool moving = std::abs(horizontal) > epsilon || std::abs(vertical) > epsilon;
    if (hub.isAiming) {
        if (moving) {
            set(v.aimMoveZ, v.aimMoveX, v.aimMoveY);
        } else {
            set(v.aimIdleZ, v.aimIdleX, v.aimIdleY);
        }
    } else if (moving) {
        set(v.flyingMoveZ, v.flyingMoveX, v.flyingMoveY);
    }
}

// Decides whether the camera swings back behind the hero, and returns the sensitivity of this step's turn.
float RobotCameraController::AutoRotate(float& x, float y, float horizontal, float vertical) {
    const RobotController& hub = *kavrin;
    float sensitivity = xMouseSensitivity;
    if (std::abs(x) >= LookDeadZone || std::abs(y) >= LookDeadZone) {
        resetter = 0;
        lockCamera = false;
        return sensitivity;
    }
    // Running sideways, the stick steers the camera round.
    if (std::abs(horizontal) > LookDeadZone && hub.isGrounded && !hub.isClimbing) {
        x = horizontal;
        sensitivity = StickTurnShare * xMouseSensitivity;
        resetter = 0;
        lockCamera = false;
    }
    if (vertical == 0 || hub.isClimbing || !hub.isGrounded) {
        // Aiming keeps the camera where the player put it.
        resetter = hub.isAiming ? 0 : resetter + Time::Delta();
        if (resetter > resetTme) lockCamera = true;
    } else {
        resetter = 0;
        lockCamera = false;
    }
    return sensitivity;
}

Vec3 RobotCameraController::BehindHero() const {
    const Vec3 angles = currentTarget->Root().LocalEuler();
    return {Signed(angles.x), Signed(angles.y), 0};
}

void RobotCameraController::HaradResetCamera() {
    if (!isInit) return;
    const Vec3 behind = BehindHero();
    mouseY = behind.x;
    mouseX = behind.y;
}

void RobotCameraController::SetTarget(Ref<Object> t) { currentTarget = t ? t : target; }

void RobotCameraController::SetMainTarget(Ref<Object> t) {
    target = currentTarget = t;
    Init();
}

Ray RobotCameraController::ScreenPointToRay(Vec2 point) const { return _camera->ScreenRay(point); }

float RobotCameraController::ClampAngle(float angle, float min, float max) {
    while (angle < -360) angle += 360;
    while (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void RobotCameraController::OnLateUpdate() {
    if (target && targetLookAt && currentTarget) CameraMovement();
}

void RobotCameraController::CameraMovement() {
    // In every frame, not in physics steps: a distance that moved 50 times a second stood still in every
    // sixth frame as it eased from one state's distance to the next.
    const float frame = Time::Delta();
    distance = Lerp(distance, defaultDistance, cameraValues.adaptSpeed * frame);
    cullingDistance = Lerp(cullingDistance, distance, frame);

    Object& pivot = *targetLookAt;
    const Vec3 direction = Normalized(forward * pivot.Forward() + rightOffset * pivot.Right());

    currentTargetPos = currentTarget->Position() + Vec3(0, offSetPlayerPivot, 0);
    currentTargetPos.y = FollowHeight(currentTargetPos.y);
    current_cPos = currentTargetPos + Vec3(0, currentHeight, 0);
    desired_cPos = currentTargetPos + Vec3(0, height, 0);

    const Camera& camera = *_camera;
    const ClipPlanePoints old =
        Extent::NearClipPlanePoints(camera, current_cPos + direction * distance, clipPlaneMargin);
    const ClipPlanePoints desired =
        Extent::NearClipPlanePoints(camera, desired_cPos + direction * distance, clipPlaneMargin);

    FindHeadroom();

    if (const auto wall = CullingRays(desired_cPos, desired, distance + WallClearance)) {
        distance = std::max(*wall - WallClearance, 0.f);
        if (distance < defaultDistance) {
            const float share = Clamp01((*wall - cullingMinDist) / cullingMinDist);
            currentHeight = Lerp(cullingHeight, height, share);
            current_cPos = currentTargetPos + Vec3(0, currentHeight, 0);
        }
    } else {
        currentHeight = height;
    }
    if (CullingRays(current_cPos, old, distance)) distance = Clamp(cullingDistance, 0, defaultDistance);

    const Vec3 pivotForward = pivot.Forward();
    const Vec3 pivotRight = pivot.Right();
    pivot.SetPosition(current_cPos);
    smoothCameraRotation = resetter > resetTme ? autoRotateSpeed : normalSmoothRotation;
    pivot.SetRotation(Slerp(pivot.Rotation(), lookGoal->Rotation(), smoothCameraRotation));

    Object& view = Self();
    const Vec3 position = current_cPos + direction * distance;
    const Vec3 lookPoint =
        current_cPos + LookAhead * pivotForward + pivotRight * (distance * Dot(direction, pivotRight));
    view.SetPosition(position);
    view.SetRotation(Euler(EulerAngles(LookRotation(lookPoint - position)) + rotationOffset));
}

float RobotCameraController::FollowHeight(float y) {
    if (heightFollowTime <= 0) return y;
    followY = SmoothDamp(followY, y, followYVelocity, heightFollowTime, Time::Delta());
    followY = Clamp(followY, y - heightFollowLag, y + heightFollowDrop);
    return followY;
}

// A low ceiling above the hero lowers the height that the camera may drop to behind a wall.
void RobotCameraController::FindHeadroom() {
    const Ray up{currentTargetPos, axis::Up};
    const auto ceiling =
        Physics::SphereCast(up, checkHeightRadius, cullingHeight + WallClearance, {.mask = cullingLayer});
    if (!ceiling || cullingHeight == height) return;
    const float share = Clamp01((ceiling->distance - WallClearance - height) / (cullingHeight - height));
    cullingHeight = Lerp(height, cullingHeight, share);
}

// Every corner counts: a wall that only one corner's ray meets would still show through that corner.
std::optional<float> RobotCameraController::CullingRays(Vec3 from, const ClipPlanePoints& corners,
                                                        float length) {
    std::optional<float> nearest;
    for (const Vec3& corner :
         {corners.LowerLeft, corners.LowerRight, corners.UpperLeft, corners.UpperRight}) {
        const Ray ray{from, Normalized(corner - from)};
        const auto hit = Physics::Raycast(ray, length, {.mask = cullingLayer, .triggers = false});
        if (hit && (!nearest || hit->distance < *nearest)) nearest = hit->distance;
    }
    if (nearest) cullingDistance = *nearest;
    return nearest;
}

}  // namespace Zorvik

// The secret mode's side-on camera: it follows the players along the street, stops at the edge of the
// current wave's area, and can shake and slow time for a heavy blow.
#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

class BoxCollider;

namespace secret_mode {

class CameraFollow : public Component {
public:
    Vec3 MiddlePosition;
    std::vector<Ref<Object>> targets;
    float distanceToTarget = 10;
    float heightOffset = -2;
    float viewAngle = -6;
    Vec3 AdditionalOffset;
    bool FollowZAxis = false;
    float DampX = 3;
    float DampY = 2;
    float DampZ = 3;
    // The street runs towards smaller x: `MinLeft` is the upper bound of x and `MaxRight` the lower.
    float MinLeft = 0;
    float MaxRight = 0;
    bool UseWaveAreaCollider = false;
    Ref<BoxCollider> CurrentAreaCollider;
    float AreaColliderViewOffset = 0;
    bool firstFrameActive = true;

    // Finds the objects tagged "Player" again.
    void UpdatePlayerTargets();
    // Where the camera looks from: +z of the street, a little above, tilted down by `viewAngle`.
    Quat ViewRotation() const;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    // The right-hand limit of x, the lower bound.
    float RightLimit();

    // The damped point, kept apart from the offsets so that they do not pile up from frame to frame.
    Vec3 followed;
};

class CamShake : public Component {
public:
    Curve camShakeX, camShakeY, camShakeZ;
    float multiplier = 1;
    bool randomize = false;
    float time = .5f;

    void Shake(float intensity);
    // Where the shake has the camera now, from its rest. A `CameraFollow` on the same object adds it; a
    // camera without one is moved by it.
    Vec3 Offset() const { return offset; }
    bool IsShaking() const { return IsRoutineRunning(shaking); }

private:
    Routine DoShake(float intensity);
    void MoveBy(Vec3 newOffset);

    Vec3 offset;
    RoutineId shaking{};
};

class CamSlowMotionDelay : public Component {
public:
    float slowMotionTimeScale = .2f;

    void StartSlowMotionDelay(float duration);
    bool IsSlow() const { return IsRoutineRunning(slowing); }

private:
    RoutineId slowing{};
    Routine SlowMotion(float duration);
};

}  // namespace secret_mode

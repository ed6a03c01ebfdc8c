// The secret mode's side-on camera: it follows the players along the street, stops at the edge of the
// current wave's area, and can shake and slow time for a heavy blow.
#pragma once

#include <vector>

#include "platform/math/curve.h"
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

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

class CamShake : public Component {
public:
    Curve camShakeX, camShakeY, camShakeZ;
    float multiplier = 1;
    bool randomize = false;
    float time = .5f;

    void Shake(float intensity);

private:
    Routine DoShake(float intensity);
};

class CamSlowMotionDelay : public Component {
public:
    float slowMotionTimeScale = .2f;

    void StartSlowMotionDelay(float duration);

private:
    Routine SlowMotion(float duration);
};

}  // namespace secret_mode

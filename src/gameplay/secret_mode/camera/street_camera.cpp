#include "gameplay/secret_mode/camera/street_camera.h"

#include <algorithm>

#include "core/tags.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"

namespace secret_mode {

void CameraFollow::OnStart() { UpdatePlayerTargets(); }

void CameraFollow::UpdatePlayerTargets() { targets = FindAllWithTag(tags::Player); }

Quat CameraFollow::ViewRotation() const {
    // A half turn about an axis that leans from up towards the street by `viewAngle`: the camera faces -z,
    // its right hand is -x (where the street runs), and it looks slightly down at the fighters.
    return glm::normalize(Quat(0, 0, 180, viewAngle));
}

float CameraFollow::RightLimit() {
    if (UseWaveAreaCollider && !CurrentAreaCollider) UseWaveAreaCollider = false;
    if (!UseWaveAreaCollider) return MaxRight;
    return CurrentAreaCollider->WorldBounds().Center().x + AreaColliderViewOffset;
}

void CameraFollow::OnLateUpdate() {
    // A hero that came after the camera, or again after a restart, is found once the old ones are gone.
    const auto alive = [this] {
        return std::ranges::count_if(targets, [](const Ref<Object>& t) { return bool(t); });
    };
    if (alive() == 0) UpdatePlayerTargets();
    Vec3 sum;
    for (const Ref<Object>& target : targets) {
        if (target) sum += target->Position();
    }
    if (const auto count = alive(); count > 0) MiddlePosition = sum / static_cast<float>(count);

    const Vec3 goal{MiddlePosition.x, MiddlePosition.y - heightOffset, MiddlePosition.z + distanceToTarget};
    const float dt = Time::Delta();
    if (firstFrameActive) {
        followed = goal;
        firstFrameActive = false;
    } else {
        followed.x = Lerp(followed.x, goal.x, DampX * dt);
        followed.y = Lerp(followed.y, goal.y, DampY * dt);
        followed.z = Lerp(followed.z, goal.z, DampZ * dt);
    }
    if (!FollowZAxis) followed.z = distanceToTarget;

    // As a clamp from the right-hand limit up to `MinLeft`; where they cross, the right-hand one wins.
    const float right = RightLimit();
    if (followed.x < right) {
        followed.x = right;
    } else if (followed.x > MinLeft) {
        followed.x = MinLeft;
    }

    Vec3 placed = followed + AdditionalOffset;
    if (const Ref<CamShake> shake = Get<CamShake>()) placed += shake->Offset();
    Self().SetPosition(placed);
    Self().SetRotation(ViewRotation());
}

void CamShake::Shake(float intensity) {
    StopRoutine(shaking);
    MoveBy({});
    shaking = StartRoutine(DoShake(intensity));
}

void CamShake::MoveBy(Vec3 newOffset) {
    if (!Get<CameraFollow>()) Self().SetLocalPosition(Self().LocalPosition() + newOffset - offset);
    offset = newOffset;
}

Routine CamShake::DoShake(float intensity) {
    const auto side = [this] { return randomize && Random::Chance(0.5f) ? -1.f : 1.f; };
    const Vec3 signs{side(), side(), side()};
    const float strength = multiplier * intensity;
    for (float t = 0; t < time; t += Time::Delta()) {
        const float along = t / time;
        MoveBy(Vec3(camShakeX(along), camShakeY(along), camShakeZ(along)) * signs * strength);
        co_await NextFrame();
    }
    MoveBy({});
}

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
    StopRoutine(slowing);
    slowing = StartRoutine(SlowMotion(duration));
}

// Real time, or the slow motion would drag out its own end.
Routine CamSlowMotionDelay::SlowMotion(float duration) {
    Time::SetScale(slowMotionTimeScale);
    co_await RealSeconds(duration);
    const GameSettings* settings = Resources::FindGameSettings();
    Time::SetScale(settings ? settings->timeScale : 1);
}

}  // namespace secret_mode

// A bullet that flies straight to a point with a pooled trail behind it, and leaves the trail to fade
// there. Nothing fires these yet; a gun or a turret that wants a visible bullet calls `SetTargetPosition`.
#pragma once

#include <string>

#include "platform/scene/component.h"

class BulletProjectile : public Component {
public:
    static constexpr const char* TrailPool = "bullet_Trail";
    // Metres a second.
    static constexpr float Speed = 200;
    // Real seconds that the trail lingers once the bullet is there.
    static constexpr float TrailFade = 3;

    Ref<Object> trail;
    Vec3 targetPosition{0};
    std::string trai = TrailPool;

    void SetTargetPosition(Vec3 point);

private:
    void OnUpdate() override;
    void LeaveTrail();
};

// The tracer of a hit-scan shot: a pooled streak that flies along the shot and goes back to its pool when
// its time is up. The gun sets `direction` before showing it.
#pragma once

#include "platform/scene/component.h"

class LineRenderer;

class BulletLine : public Component {
public:
    // Metres a second of the streak.
    static constexpr float Speed = 150;
    static constexpr float Lifetime = 2;

    Ref<LineRenderer> line;
    float remaingTime = Lifetime;
    // Of length 1.
    Vec3 direction{0};

private:
    void OnEnable() override { remaingTime = Lifetime; }
    void OnUpdate() override;
};

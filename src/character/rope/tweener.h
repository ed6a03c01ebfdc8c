// Moves or turns a transform evenly over a fixed time, in physics steps, and calls back when it is there.
// The rope uses it to climb over a top edge and to turn away from a wall.
//
//     Tweener::Instance()->MoveTo(rig, roofPoint, 0.2f, [this] { ShowHideWeapon(true); });
//
// Several tweens on one transform run side by side, each writing in the order it was added. The last step
// puts the transform exactly on the target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/scene/component.h"

namespace Zorvik {

using OnFinish = std::function<void()>;

struct Tween {
    Ref<Object> Transform;
    float Time = 0;
    // Seconds so far.
    float Timeout = 0;
    OnFinish callback;

    virtual ~Tween() = default;
    // Advances by one physics step and writes the transform.
    virtual void Step() = 0;
    bool IsOver() const;

protected:
    // 0..1, and exactly 1 once the time is up.
    float Advance();
};

struct TweenPos : Tween {
    Vec3 TargetPos{0};
    Vec3 StartPos{0};
    void Step() override;
};

struct TweenRot : Tween {
    Quat TargetRot = NoRotation;
    Quat StartRot = NoRotation;
    void Step() override;
};

class Tweener : public Component {
public:
    static inline Ref<Tweener> instance;
    static Ref<Tweener> Instance() { return instance; }

    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> finishedTweens;

    void MoveTo(Object& transform, Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(Object& transform, Quat targetRot, float time, OnFinish onFinish = {});

private:
    void OnCreate() override { instance = this; }
    void OnPhysicsStep() override;
};

}  // namespace Zorvik

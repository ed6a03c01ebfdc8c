#include "character/rope/tweener.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace Zorvik {

// Ten steps of 0.02 s add up to a hair under 0.2 s, which still counts as there.
bool Tween::IsOver() const { return Timeout >= Time - ::Time::Tolerance; }

float Tween::Advance() {
    Timeout += ::Time::Delta();
    return IsOver() ? 1.f : Clamp01(Timeout / Time);
}

void TweenPos::Step() {
    const float share = Advance();
    Transform->SetPosition(StartPos + (TargetPos - StartPos) * share);
}

void TweenRot::Step() {
    const float share = Advance();
    Transform->SetRotation(Slerp(StartRot, TargetRot, share));
}

void Tweener::MoveTo(Object& transform, Vec3 targetPos, float time, OnFinish onFinish) {
    auto tween = std::make_shared<TweenPos>();
    tween->Transform = transform;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->TargetPos = targetPos;
    tween->StartPos = transform.Position();
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(Object& transform, Quat targetRot, float time, OnFinish onFinish) {
    auto tween = std::make_shared<TweenRot>();
    tween->Transform = transform;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->TargetRot = targetRot;
    tween->StartRot = transform.Rotation();
    tweens.push_back(std::move(tween));
}

// A call-back may start new tweens: they wait for the next step.
void Tweener::OnPhysicsStep() {
    const size_t running = tweens.size();
    for (size_t i = 0; i < running; ++i) {
        const std::shared_ptr<Tween> tween = tweens[i];
        // What it moved is gone: nobody is waiting for it any more.
        if (!tween->Transform) {
            finishedTweens.push_back(tween);
            continue;
        }
        tween->Step();
        if (!tween->IsOver()) continue;
        if (tween->callback) tween->callback();
        finishedTweens.push_back(tween);
    }
    std::erase_if(tweens, [this](const std::shared_ptr<Tween>& tween) {
        return std::ranges::find(finishedTweens, tween) != finishedTweens.end();
    });
    finishedTweens.clear();
}

}  // namespace Zorvik

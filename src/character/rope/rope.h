// The rope's drawn line, from the hero's hand to the anchor. A shot plays in stages: the line is revealed
// along a loose spiral, the spiral straightens, the straight line holds the (maybe moving) anchor, and on a
// yank it fades out. It sits on an object with a `LineRenderer` whose material's `progress` is the share of
// the line that shows; that object stays at the hand and looks at the anchor, and the line is drawn in its
// own space.
//
//     rope.ShootTarget(hit.point, 0.5f, 0.5f, false);
//     rope.ShootMovingTarget(car, Vec3(0, 1, 0), 0.5f, 0.5f, false);
#pragma once

#include <memory>

#include "character/rope/rope_points_maker.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

class LineRenderer;

namespace Zorvik {

enum class State {
    disabled = 0,
    increasing = 1,
    straightening = 2,
    decreasing = 3,
    dragDecreasing = 4,
    fail = 5
};

class Rope : public Component {
public:
    // The spiral's shape: a turn every ten points, 0.225 m wide at the hand, at most 30 m long.
    static constexpr float SpiralPhiSpeed = 0.6283185f;
    static constexpr float SpiralMaxR = 0.225f;
    static constexpr float SpiralMaxL = 30;
    static constexpr float SpiralDz = 0.1f;
    // A static anchor closer than this to the hand is not worth a line.
    static constexpr float ShortestShot = 1;

    Vec3 zeroVector{0};
    // At the hero's hand.
    Ref<Object> HookPlaceholder;
    State state = State::disabled;
    float StartDelay = 0;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    // Game time at which the current stage began.
    double startTime = 0;
    bool failShoot = false;
    Vec3 staticTarget{0};
    Ref<Object> movingTarget;
    Vec3 offset{0};
    MaterialPtr mat;
    Ref<LineRenderer> lr;
    std::unique_ptr<RopePointsMaker> maker;
    // How far the current stage has come, 0..1.
    float t = 0;

    Vec3 target() const;
    bool RopeEnabled() const;

    // `flag` is kept for callers that pass one; it changes nothing.
    void ShootTarget(Vec3 point, float increasing, float straightening, bool flag);
    void ShootMovingTarget(Object& transform, Vec3 anchorOffset, float increasing, float straightening,
                           bool flag);
    // A shot into empty air, which fades as soon as it has straightened.
    void ShootFail(Vec3 direction, float length, float increasing, float straightening);
    void Disable();
    void Decrease();
    void ResetBeforeShooting();
    void SetRopeExpandProgress(float progress);

private:
    void OnStart() override;
    void OnUpdate() override;

    void FollowHand();
    void Launch(float increasing, float straightening);
    void SetLineEnabled(bool on);
};

}  // namespace Zorvik

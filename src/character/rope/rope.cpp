/*
 * Drives the rope's line through its stages, one update at a time. The shooting methods put the
 * object at the hand, set the anchor and go through Launch, which builds the curve, starts the
 * clock and shows the line. OnUpdate then follows the hand and picks the next stage from the time
 * elapsed. OnStart has to run before a shot, because it finds the renderer and creates the maker
 * that Launch uses.
 */
#include "character/rope/rope.h"

#include "platform/base/time.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/object.h"

namespace Zorvik {

// The offset is added along the world's axes, so it does not turn with the target.
Vec3 Rope::target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

bool Rope::RopeEnabled() const { return lr && lr->IsEnabled(); }

void Rope::OnStart() {
    state = State::disabled;
    lr = Get<LineRenderer>();
    lr->Local = true;
    if (!lr->Style.material) lr->Style.material = MakeMaterial();
    mat = lr->Style.material;
    maker = std::make_unique<RopePointsMaker>(SpiralPhiSpeed, SpiralMaxR, SpiralMaxL, SpiralDz);
    SetLineEnabled(false);
}

void Rope::ShootTarget(Vec3 point, float increasing, float straightening, bool /*flag*/) {
    Self().SetPosition(HookPlaceholder->Position());
    Self().LookAt(point);
    movingTarget = nullptr;
    // Returns before Launch, so a shot of 1 m or less leaves the line and its stage as they were.
    if (Distance(point, Position()) <= ShortestShot) return;
    failShoot = false;
    staticTarget = point;
    Launch(increasing, straightening);
}

void Rope::ShootMovingTarget(Object& transform, Vec3 anchorOffset, float increasing, float straightening,
                             bool /*flag*/) {
    movingTarget = transform;
    offset = anchorOffset;
    Self().SetPosition(HookPlaceholder->Position());
    Self().LookAt(target());
    failShoot = false;
    Launch(increasing, straightening);
}

void Rope::ShootFail(Vec3 direction, float length, float increasing, float straightening) {
    failShoot = true;
    Self().SetPosition(HookPlaceholder->Position());
    Self().SetRotation(LookRotation(direction));
    // The anchor hangs from the rope's own object, so the line keeps its direction and length
    // while the hand moves.
    movingTarget = Self();
    offset = direction * length;
    Launch(increasing, straightening);
}

void Rope::Launch(float increasing, float straightening) {
    increasingTime = increasing;
    straighteningTime = straightening;
    // Measured from the object, so the caller must have moved it to the hand first.
    lr->Points = maker->CreateCurve(Distance(target(), Position()));
    startTime = Time::Now();
    state = State::increasing;
    // Set before the line is enabled, or the last shot's progress could show for a moment.
    SetRopeExpandProgress(0);
    SetLineEnabled(true);
}

void Rope::Disable() {
    state = State::disabled;
    SetLineEnabled(false);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::ResetBeforeShooting() {
    StartDelay = 0;
    dragDecreasingTime = 0;
    startTime = 0;
    t = 0;
    staticTarget = zeroVector;
    offset = zeroVector;
}

void Rope::SetRopeExpandProgress(float progress) {
    if (mat) mat->progress = progress;
}

void Rope::SetLineEnabled(bool on) {
    if (lr) lr->SetEnabled(on);
}

void Rope::FollowHand() {
    Self().SetPosition(HookPlaceholder->Position());
    Self().LookAt(target());
}

void Rope::OnUpdate() {
    if (state == State::disabled || state == State::fail) return;
    FollowHand();
    const auto since = [this](double begin) { return static_cast<float>(Time::Now() - begin); };
    switch (state) {
        case State::increasing:
            t = Clamp01(since(startTime) / increasingTime);
            SetRopeExpandProgress(t);
            if (t >= 1) state = State::straightening;
            break;
        case State::straightening:
            // startTime is still the launch here: with both times at 0.5 s, 0.75 s after launch
            // gives t = 0.5.
            t = Clamp01(since(startTime + increasingTime) / straighteningTime);
            lr->Points = maker->straighteningPoints(t);
            if (t >= 1) {
                state = failShoot ? State::dragDecreasing : State::decreasing;
                lr->Points = {Vec3(0), Self().PointToLocal(target())};
            }
            break;
        // Rebuilt at each update, since the hand and the anchor may both have moved.
        case State::decreasing: lr->Points = {Vec3(0), Self().PointToLocal(target())}; break;
        case State::dragDecreasing:
            t = Clamp01(since(startTime) / dragDecreasingTime);
            SetRopeExpandProgress(1 - t);
            if (t >= 1) Disable();
            break;
        default: break;
    }
}

}  // namespace Zorvik

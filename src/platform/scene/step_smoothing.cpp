#include "platform/scene/step_smoothing.h"

#include <vector>

#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace {

// Farther than the fastest body flies in one step: the object was put there, and must not be seen on the way.
constexpr float LongestStride = 4;

struct Smoothing {
    // Most bodies rest on the street for good: only those that were written are looked at round a step.
    Roster<StepSmoothing> stirring;
    // Those moved for this picture: they need putting back.
    std::vector<StepSmoothing*> applied;
    bool shown = false;
};

Roster<StepSmoothing>& Stirring() { return PerRun<Smoothing>().stirring; }

}  // namespace

void StepSmoothing::BeforeStep() {
    Stirring().ForEach([](StepSmoothing& each) { each.before = each.Self().LocalPose(); });
}

void StepSmoothing::AfterStep() {
    Stirring().ForEach([](StepSmoothing& each) {
        each.after = each.Self().LocalPose();
        if (each.before.position != each.after.position || each.before.rotation != each.after.rotation)
            return;
        each.stirring = false;
        Stirring().Remove(each);
    });
}

StepSmoothing::Shown::Shown() {
    PerRun<Smoothing>().shown = true;
    Stirring().ForEach(
        [fraction = frame_clock::StepFraction()](StepSmoothing& each) { each.Apply(fraction); });
}

StepSmoothing::Shown::~Shown() {
    Smoothing& smoothing = PerRun<Smoothing>();
    for (StepSmoothing* each : smoothing.applied) each->Restore();
    smoothing.applied.clear();
    smoothing.shown = false;
}

Pose StepSmoothing::TruePose(const Object& object) {
    if (!PerRun<Smoothing>().shown) return object.WorldPose();
    const Pose local = TrueLocalPose(object);
    if (!object.parent) return local;
    const Pose above = TruePose(*object.parent);
    return {above.position + above.rotation * (local.position * object.parent->WorldScale()),
            above.rotation * local.rotation};
}

Pose StepSmoothing::TrueLocalPose(const Object& object) {
    const Ref<StepSmoothing> smoothing = object.Get<StepSmoothing>();
    return smoothing ? smoothing->TrueLocalPose() : object.LocalPose();
}

void StepSmoothing::OnEnable() {
    before = after = Self().LocalPose();
    WatchMoves(true);
}

void StepSmoothing::OnDisable() {
    if (applied) std::erase(PerRun<Smoothing>().applied, this);
    Restore();
    WatchMoves(false);
    if (std::exchange(stirring, false)) Stirring().Remove(*this);
}

void StepSmoothing::OnMoved() {
    if (!std::exchange(stirring, true)) Stirring().Add(*this);
}

void StepSmoothing::OnRearranged() { before = after = Self().LocalPose(); }

// What was written since the step is shown as written. The pose is set behind the watchers' backs: to
// physics, nothing has moved.
void StepSmoothing::Apply(float fraction) {
    // What stood still through the step has nothing to smooth, whatever was written since.
    if (before.position == after.position && before.rotation == after.rotation) return;
    smoothed = actual = Self().local;
    if (actual.position == after.position && Distance(before.position, after.position) < LongestStride) {
        smoothed.position = Lerp(before.position, after.position, fraction);
    }
    if (actual.rotation == after.rotation && before.rotation != after.rotation) {
        smoothed.rotation = Lerp(before.rotation, after.rotation, fraction);
    }
    applied = smoothed.position != actual.position || smoothed.rotation != actual.rotation;
    if (!applied) return;
    PerRun<Smoothing>().applied.push_back(this);
    Self().local = smoothed;
    Self().MarkStale();
}

void StepSmoothing::Restore() {
    if (!applied) return;
    Self().local = TrueLocalPose();
    Self().MarkStale();
    applied = false;
}

// A late step may have written the position or the rotation meanwhile; that stands.
Pose StepSmoothing::TrueLocalPose() const {
    const Pose present = Self().local;
    if (!applied) return present;
    return {present.position == smoothed.position ? actual.position : present.position,
            present.rotation == smoothed.rotation ? actual.rotation : present.rotation};
}

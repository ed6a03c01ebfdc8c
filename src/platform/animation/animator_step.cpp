// An animator's life, and the order of its step.
#include <utility>

#include "platform/animation/workings.h"
#include "platform/base/per_run.h"
#include "platform/scene/roster.h"

// A disabled component is not told when its object is hidden. This one is never disabled.
class Animator::HideWatch : public EngineComponent {
public:
    explicit HideWatch(Animator& animator) : animator(animator) {}

    void OnDisable() override {
        if (animator && !Self().IsActive()) animator->Rewind();
    }

private:
    Ref<Animator> animator;
};

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : workings(std::make_unique<Workings>(*this, std::move(controller))) {
    Self().Add<HideWatch>(*this);
}

Animator::~Animator() = default;

void Animator::OnEnable() { PerRun<Roster<Animator>>().Add(*this); }

void Animator::OnDisable() { PerRun<Roster<Animator>>().Remove(*this); }

void Animator::OnDestroy() { workings->audience.ExitAll(); }

void Animator::StepAll() {
    PerRun<Roster<Animator>>().ForEach([](Animator& each) { Guarded(&each, [&] { each.Step(); }); });
}

void Animator::Step() {
    Workings& my = *workings;
    if (!my.bound) Bind();
    const float seconds = Time::Delta(Clock);
    my.parameters.Advance(seconds);
    my.notices.clear();
    for (animation::LayerPlayer& layer : my.layers) layer.Advance(seconds * Speed, my.parameters, my.notices);

    const animation::LayerPlayer& base = my.layers.front();
    const Clip::Stride stride = base.Stride();
    deltaPosition = Self().DirectionToWorld(stride.travel * Self().WorldScale());
    deltaRotation = AngleAxis(stride.turn, axis::Up);

    my.ik.Undo();
    if (!std::exchange(my.underWay, true) || NeedsPose()) my.rig.WritePose(my.layers);

    // From here on game code runs, and any of it may hide the object.
    my.audience.Deliver(my.notices, false);
    if (my.underWay) my.audience.Deliver(my.notices, true);
    if (my.underWay) MoveRoot();
    if (my.underWay) Self().RunHook(Hook::AnimatorIK, &Component::OnAnimatorIK);
    if (my.underWay) my.ik.Solve(Self(), my.finder);
    if (my.underWay) my.rig.WriteProperties();
}

// As late as this, so that a builder may add the bones after the animator.
void Animator::Bind() {
    workings->bound = true;
    workings->rig.Bind(*this, workings->finder);
    workings->schedule.Bind(Self());
    workings->audience.ReportUnclaimed();
}

// What clips show, hide and drive is for the game to see, so that is never skipped.
bool Animator::NeedsPose() const {
    return AlwaysPose || workings->rig.HasProperties() || workings->schedule.IsDue(Self());
}

void Animator::MoveRoot() {
    const bool takenOver = Self().RunHook(Hook::AnimatorMove, &Component::OnAnimatorMove);
    if (!takenOver && ApplyRootMotion) workings->rootMover.Move(Self(), deltaPosition, deltaRotation);
}

void Animator::Rewind() {
    Workings& my = *workings;
    const bool posed = std::exchange(my.underWay, false);
    my.audience.ExitAll();
    my.parameters.Reset();
    for (animation::LayerPlayer& layer : my.layers) layer.Reset();
    deltaPosition = Vec3(0);
    deltaRotation = NoRotation;
    my.rootMover = {};
    if (!posed) return;
    my.ik.Undo();
    my.rig.ReturnToRest();
}

#include "content/clips/animals/animal_controller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "character/animals/leap_holds_input.h"
#include "character/animals/moter_behaviour.h"
#include "content/clips/animals/leap_course.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace controllers {

namespace {

bool Raises(const Clip& clip, std::string_view event) {
    return std::ranges::any_of(clip.Events(), [&](const Clip::TimedEvent& e) { return e.name == event; });
}

float FirstRaise(const Clip& clip, std::string_view event, float otherwise) {
    for (const Clip::TimedEvent& e : clip.Events())
        if (e.name == event) return e.time;
    return otherwise;
}

// A copy that also raises `event` at `times`, unless its maker put that event in already.
ClipPtr Raising(const ClipPtr& clip, std::string_view event, std::initializer_list<float> times) {
    if (!clip || Raises(*clip, event)) return clip;
    auto copy = std::make_shared<Clip>(*clip);
    for (float time : times) copy->Raise(time, std::string(event));
    return copy;
}

// A stride of four paws, or a serpent's two pushes: a step is heard twice a lap.
ClipPtr Footfalls(const ClipPtr& clip) { return Raising(clip, FootfallEvent, {.2f, .7f}); }

// The fire comes at the blow, and the collider goes as the beast stands again.
ClipPtr Attack(const ClipPtr& clip) {
    if (!clip) return clip;
    const float blow = FirstRaise(*clip, SmashNowEvent, .45f);
    return Raising(Raising(Raising(clip, SmashNowEvent, {blow}), FireEvent, {blow}), LandedEvent, {.97f});
}

ClipPtr Landing(const ClipPtr& clip) { return Raising(clip, LandedEvent, {.9f}); }

// A stride played faster than this is a blur of legs: past it the paws may slip a little.
constexpr float FastestStride = 4;
constexpr float SlowestStride = .5f;

// Between the stride (0) and the faster gait (1), as "Movement" blends them.
constexpr const char* StrideShare = "Stride";

// On a gait's state: from the body's speed, how far it has gone over to the faster gait, and a playback at
// that speed over the blended pace; its own rate again once the state is left or the beast stands. With
// `slow` and `fast` the same, the one gait plays.
class StrideToBody : public StateCallBack {
public:
    StrideToBody(float slow, float fast) : slow(slow), fast(fast) {}

    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        const Ref<Rigidbody> body = animator.Self().Get<Rigidbody>();
        if (!body || slow <= 0 || animator.GetFloat(AnimalPace) < .5f) {
            animator.Speed = 1;
            return;
        }
        const Vec3 velocity = body->Velocity();
        const float speed = Length(Vec3(velocity.x, 0, velocity.z));
        const float share = fast > slow ? std::clamp((speed - slow) / (fast - slow), 0.f, 1.f) : 0;
        animator.SetFloat(StrideShare, share);
        const float pace = slow + (std::max(fast, slow) - slow) * share;
        animator.Speed = std::clamp(speed / pace, SlowestStride, FastestStride);
    }
    void OnStateExit(Animator& animator, const StateInfo&) override { animator.Speed = 1; }

private:
    float slow, fast;
};

// On the leap forward, after the input is held: it keeps the course the beast ran on at the press (see
// `LeapCourse`); as the hind legs push, the body leaves the ground fast enough to rise `height`, and the
// motor carries it on as it falls.
class LeapLift : public StateCallBack {
public:
    LeapLift(float height, float pushAt) : height(height), pushAt(pushAt) {}

    void OnStateEnter(Animator& animator, const StateInfo&) override {
        pushed = false;
        const Ref<LeapCourse> course = animator.Self().Get<LeapCourse>();
        const Ref<MoterBehaviour> motor = animator.Self().Get<MoterBehaviour>();
        if (course && motor) motor->input = Vec2(0, course->ahead);
    }
    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        if (pushed || height <= 0 || state.normalizedTime < pushAt) return;
        pushed = true;
        const Ref<Rigidbody> body = animator.Self().Get<Rigidbody>();
        if (!body) return;
        Vec3 velocity = body->Velocity();
        velocity.y = std::sqrt(2 * -Physics::Gravity.y * height);
        body->SetVelocity(velocity);
    }

private:
    float height, pushAt;
    bool pushed = false;
};

AnimatorControllerPtr Build(const AnimalClips& clips, const char* jumpState) {
    const auto hold = [] { return std::make_unique<LeapHoldsInput>(); };
    return ControllerBuilder()
        .Float(AnimalPace)
        .Float(StrideShare)
        .Trigger("Action")
        .Trigger("Death")
        .State("Movement", Blend2D(AnimalPace, StrideShare,
                                   {{{0, 0}, clips.idle},
                                    {{0, 1}, clips.idle},
                                    {{1, 0}, Footfalls(clips.move)},
                                    {{1, 1}, Footfalls(clips.runFast)}}))
        .Attach<StrideToBody>(clips.movePace, clips.runFastPace)
        .State("RunFast", Footfalls(clips.runFast))
        .Attach<StrideToBody>(clips.runFastPace, clips.runFastPace)
        .To("Movement")
        .IfBelow(AnimalPace, .5f)
        .Over(.25f)
        .State(jumpState, Landing(clips.jump))
        .Attach(hold)
        .Attach<LeapLift>(clips.leapHeight, clips.leapPushAt)
        .To("Movement")
        .Over(.2f)
        .State("JumpBothLegs", Landing(clips.jumpBothLegs))
        .Attach(hold)
        .To("Movement")
        .Over(.2f)
        .State("Action", Attack(clips.action))
        .EnteredBy("Action")
        .Over(.1f)
        .To("Movement")
        .Over(.2f)
        .State("Death", clips.death)
        .EnteredBy("Death")
        .Uninterruptible()
        .Build();
}

}  // namespace

AnimatorControllerPtr AnimalMotor(const AnimalClips& clips, const char* jumpState) {
    // Keyed by the clips that it plays, which it keeps, so that each beast's is built once however many rigs
    // and runs it has.
    using Key = std::tuple<ClipPtr, ClipPtr, ClipPtr, ClipPtr, ClipPtr, ClipPtr, ClipPtr, std::string>;
    static std::map<Key, AnimatorControllerPtr> built;
    const Key key{clips.idle, clips.move,         clips.runFast, clips.action,
                  clips.jump, clips.jumpBothLegs, clips.death,   jumpState};
    AnimatorControllerPtr& controller = built[key];
    if (!controller) controller = Build(clips, jumpState);
    return controller;
}

}  // namespace controllers

// Plays a controller on its object and everything below. Content adds and wires it; rules steer it.
//
//     auto& animator = hero.Add<Animator>(controllers::Hero());
//     animator.On("RunSound").Bind(hub, &Hub::RunSound);
//     animator.SetFloat("moveAmount", amount, 0.1f);
//
// Its step, once a frame between the updates and the late updates: transitions and the pose; the states'
// exits and enters, the clips' events, the states' updates and moves; root motion; inverse kinematics; last,
// what the clips show, hide and drive. A change of state that is asked for, also by its own call-backs, waits
// for its next step.
//
// - It owns each property that any clip of its controller has a track for, and leaves all else alone. Where
//   the clip that plays has no such track, the property is at *rest*: as it stood at the first step.
// - *Disabled*, it is frozen, and goes on from there when enabled.
// - *Hiding* its object, even while it is disabled, exits its states and puts states, parameters and pose
//   back as they began. What is set or played while hidden stands, and so do its fields and layer weights.
// - An event is raised once each time that it is passed, however long the frame. While a state fades out, its
//   events go on if it plays once and stop if it loops.
// - A name that the controller does not have, or a parameter of another type, is an error.
#pragma once

#include <memory>
#include <optional>

#include "platform/animation/event_argument.h"
#include "platform/animation/ik_goals.h"
#include "platform/animation/state_call_back.h"
#include "platform/base/event.h"
#include "platform/base/name_id.h"
#include "platform/base/time.h"
#include "platform/scene/component.h"

struct AnimatorController;

class Animator : public EngineComponent {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    // Scales its time, fades too.
    float Speed = 1;
    // Real, for what must move while the game is paused.
    Time::Base Clock = Time::Base::Game;
    // Whether root motion moves the object; a dynamic body on it gets the pace as its velocity, but keeps its
    // fall. Nothing is applied while a component of the object overrides `OnAnimatorMove`.
    bool ApplyRootMotion = true;
    // A model that no camera sees is posed only a few times a second; all else goes on as ever. Set this
    // where the rules need exact bones even then, as for a hit box on a fist.
    bool AlwaysPose = false;

    // Parameters

    // With `dampSeconds` it glides there by itself, about two thirds of the way in that time.
    void SetFloat(NameId name, float value, float dampSeconds = 0);
    void SetInt(NameId name, int value);
    void SetBool(NameId name, bool value);
    void SetTrigger(NameId name);
    void ResetTrigger(NameId name);
    float GetFloat(NameId name) const;
    int GetInt(NameId name) const;
    bool GetBool(NameId name) const;

    // States, on whichever layer has that name. One that is playing goes on undisturbed, so these may be
    // called every frame; one that is over starts again.

    void Play(NameId state) { CrossFade(state, 0); }
    void CrossFade(NameId state, float seconds);
    // Always starts afresh.
    void PlayFrom(NameId state, float normalizedTime);

    // Layers. 0 is the base layer.

    // During a transition, the state that is fading out.
    StateInfo CurrentState(int layer = 0) const;
    // The state that is fading in, if any.
    std::optional<StateInfo> NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return NextState(layer).has_value(); }
    // Whether its layer has entered that state and not exited it.
    bool IsIn(NameId state) const;
    // Whether its controller has a state of that name, for a rule that steers more than one kind of model.
    bool HasState(NameId state) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Wiring. By the first step, each clip event must be bound or ignored, and each driven value bound.

    // Whether any clip of its controller raises it.
    bool HasEvent(NameId event) const;
    Event<const EventArgument&>& On(NameId event);
    void Ignore(NameId event) { On(event); }
    // For a model that is only on show.
    void IgnoreUnboundEvents();
    // Raised when the value changes: `animator.Drive("Alpha", 1).Bind(group, &CanvasGroup::SetAlpha)`.
    Event<float>& Drive(NameId value, float rest = 0);

    // The root motion of the latest step, for `OnAnimatorMove`: metres along the world's axes, and the turn.
    Vec3 DeltaPosition() const { return deltaPosition; }
    Quat DeltaRotation() const { return deltaRotation; }

    // Any descendant, by name.
    Ref<Object> Bone(NameId name);
    // For `OnAnimatorIK`. Each holds for that one step.
    void Reach(Limb limb, const IkGoal& goal);
    void LookAt(const Gaze& gaze);

    // For the runtime.
    static void StepAll();

private:
    struct Workings;
    class HideWatch;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Step();
    void Bind();
    bool NeedsPose() const;
    void MoveRoot();
    void Rewind();

    std::unique_ptr<Workings> workings;
    Vec3 deltaPosition{0};
    Quat deltaRotation = NoRotation;
};

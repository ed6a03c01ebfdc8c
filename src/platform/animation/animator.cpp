// What rules and content ask of an animator. Its life and its step are in `animator_step.cpp`.
#include "platform/animation/animator.h"

#include "platform/animation/workings.h"

using animation::ParameterType;

void Animator::SetFloat(NameId name, float value, float dampSeconds) {
    // A NaN or an infinity is refused before it reaches the parameter, which keeps the value it
    // had.
    if (!std::isfinite(value)) return Log::Error("{}: '{}' must be finite", Describe(), name.Text());
    workings->Set(name, ParameterType::Float, value, dampSeconds);
}

void Animator::SetInt(NameId name, int value) {
    // Numbers of every parameter type pass through as floats, which hold whole numbers exactly up
    // to 16,777,216.
    workings->Set(name, ParameterType::Int, static_cast<float>(value));
}

void Animator::SetBool(NameId name, bool value) { workings->Set(name, ParameterType::Bool, value); }

void Animator::SetTrigger(NameId name) { workings->Set(name, ParameterType::Trigger, 1); }

void Animator::ResetTrigger(NameId name) { workings->Set(name, ParameterType::Trigger, 0); }

float Animator::GetFloat(NameId name) const { return workings->Get(name, ParameterType::Float); }

int Animator::GetInt(NameId name) const { return static_cast<int>(workings->Get(name, ParameterType::Int)); }

bool Animator::GetBool(NameId name) const { return workings->Get(name, ParameterType::Bool) != 0; }

// The empty last argument means no start time, so a state that is already playing goes on.
// PlayFrom passes one, and so starts afresh.
void Animator::CrossFade(NameId state, float seconds) { workings->Ask(state, seconds, {}); }

void Animator::PlayFrom(NameId state, float normalizedTime) { workings->Ask(state, 0, normalizedTime); }

StateInfo Animator::CurrentState(int layer) const {
    const auto& stack = workings->layers.at(layer).Stack();
    // The newest state is on top and the one it replaces lies just below. With A, B and C stacked,
    // this reports B and NextState reports C; with A alone, this reports A.
    return workings->InfoOf(stack.size() > 1 ? stack[stack.size() - 2] : stack.back());
}

std::optional<StateInfo> Animator::NextState(int layer) const {
    const auto& stack = workings->layers.at(layer).Stack();
    if (stack.size() == 1) return {};
    return workings->InfoOf(stack.back());
}

bool Animator::IsIn(NameId state) const {
    const auto index = workings->FindState(state);
    // Only the top of each layer is compared, so a state that is fading out no longer counts.
    return std::ranges::any_of(workings->layers,
                               [&](const auto& layer) { return layer.Top().StateIndex() == index; });
}

float Animator::LayerWeight(int layer) const { return workings->layers.at(layer).weight; }

void Animator::SetLayerWeight(int layer, float weight) {
    workings->layers.at(layer).weight = Clamp01(weight);
}

bool Animator::HasState(NameId state) const {
    return workings->controller->stateNames.Find(state).has_value();
}

// Looks the name up without reporting its absence, unlike On, so a rule may probe for it.
bool Animator::HasEvent(NameId event) const {
    return workings->controller->eventNames.Find(event).has_value();
}

// Asking is what claims an event, with or without a Bind after it; Ignore relies on that. An
// unknown name is reported and gets the shared noEvent, so that a chained Bind still has an object
// to work on.
Event<const EventArgument&>& Animator::On(NameId event) {
    if (const auto index = workings->controller->eventNames.Find(event))
        return workings->audience.Claim(*index);
    workings->ReportUnknown("event", event);
    return workings->noEvent;
}

// Must run before the first step, when Bind reports the events that nobody claimed.
void Animator::IgnoreUnboundEvents() {
    for (size_t i = 0; i < workings->controller->eventNames.Size(); ++i) workings->audience.Claim(i);
}

Event<float>& Animator::Drive(NameId value, float rest) {
    // The rig answers null for a name it does not have; the caller then gets noValue, as On gives
    // noEvent.
    if (Event<float>* driven = workings->rig.Drive(value, rest)) return *driven;
    workings->ReportUnknown("driven value", value);
    return workings->noValue;
}

Ref<Object> Animator::Bone(NameId name) { return workings->finder.Find(name); }

// Step solves the goals straight after the OnAnimatorIK hook, so a goal that should last must be
// set again in each call of it.
void Animator::Reach(Limb limb, const IkGoal& goal) { workings->ik.Set(limb, goal); }

void Animator::LookAt(const Gaze& gaze) { workings->ik.Set(gaze); }

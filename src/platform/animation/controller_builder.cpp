/*
 * Assembles an animator controller from chained calls, most of which act on what was named last.
 * Layer opens a layer, State fills in a state on it, To and FromAnyTo add transitions, and the
 * conditions, After and Over amend the newest transition. That position is kept in lastState and
 * lastIsFromAny, so the order of calls matters. A name gets its index at its first mention, even
 * before its declaration, and Build checks and prunes a copy of the result.
 */
#include "platform/animation/controller_builder.h"

#include "platform/animation/machine/controller_check.h"
#include "platform/base/log.h"

using animation::ParameterType;
using animation::Test;

// Layer 0 exists from the start, so states may be added without a call to Layer.
ControllerBuilder::ControllerBuilder() { Layer("Base", {}); }

ControllerBuilder& ControllerBuilder::Float(NameId name, float initial) {
    return Declare(name, ParameterType::Float, initial);
}

ControllerBuilder& ControllerBuilder::Int(NameId name, int initial) {
    return Declare(name, ParameterType::Int, static_cast<float>(initial));
}

ControllerBuilder& ControllerBuilder::Bool(NameId name, bool initial) {
    return Declare(name, ParameterType::Bool, initial);
}

ControllerBuilder& ControllerBuilder::Trigger(NameId name) {
    return Declare(name, ParameterType::Trigger, 0);
}

ControllerBuilder& ControllerBuilder::Layer(NameId name, std::vector<std::string> mask, float weight) {
    // A repeated name adds nothing and does not reopen the older layer: the states that follow
    // join whichever layer was added last.
    if (controller.layerNames.Find(name)) {
        Log::Error("a controller has two layers named '{}'", name.Text());
        return *this;
    }
    controller.layerNames.Add(name);
    controller.layers.push_back({std::move(mask), Clamp01(weight)});
    // Forgets the former layer's state, so a To that comes before the new layer's first State
    // throws instead of extending the wrong layer.
    lastState.reset();
    lastIsFromAny = false;
    return *this;
}

ControllerBuilder& ControllerBuilder::State(NameId name, const Motion& motion) {
    lastState = StateIndex(name);
    lastIsFromAny = false;
    animation::State& state = LastState();
    // An earlier To may already have created this entry by name. A set layer is what tells a
    // defined state from one that was only mentioned.
    if (state.layer) {
        Log::Error("a controller has two states named '{}'", name.Text());
        return *this;
    }
    state.layer = controller.layers.size() - 1;
    if (!controller.layers.back().firstState) controller.layers.back().firstState = lastState;

    for (const BlendPoint<Vec2>& point : motion.points) state.clips.push_back(Place(point));
    // A blend loops only if every clip in it does. Place has already thrown for an empty clip, so
    // each pointer can be followed here.
    state.loops = std::ranges::all_of(motion.points, [](const auto& point) { return point.clip->Loops(); });
    if (!motion.x.empty()) state.blendX = ParameterIndex(motion.x);
    if (!motion.y.empty()) state.blendY = ParameterIndex(motion.y);
    return *this;
}

ControllerBuilder& ControllerBuilder::Speed(float factor) {
    LastState().speed = factor;
    return *this;
}

ControllerBuilder& ControllerBuilder::SpeedFrom(NameId parameter) {
    LastState().speedParameter = ParameterIndex(parameter);
    return *this;
}

ControllerBuilder& ControllerBuilder::Uninterruptible() {
    LastState().uninterruptible = true;
    return *this;
}

ControllerBuilder& ControllerBuilder::Attach(std::function<std::unique_ptr<StateCallBack>()> factory) {
    // States refer to factories by index, so the size is read before the push: the first factory
    // gets 0.
    LastState().callBacks.push_back(controller.callBackFactories.size());
    controller.callBackFactories.push_back(std::move(factory));
    return *this;
}

ControllerBuilder& ControllerBuilder::To(NameId state) {
    // Comes before LastState because a new name resizes the states, which can move them and leave
    // an earlier reference dangling.
    const size_t to = StateIndex(state);
    LastState().transitions.push_back({to, UsualFade});
    lastIsFromAny = false;
    return *this;
}

ControllerBuilder& ControllerBuilder::FromAnyTo(NameId state) {
    // Belongs to the layer added last, not to a state. lastState is left as it was, so a later To
    // still starts from the same state.
    controller.layers.back().fromAnyState.push_back({StateIndex(state), UsualFade});
    lastIsFromAny = true;
    return *this;
}

// Declares the trigger, then adds a transition from any state to the last one, conditional on it.
// That transition is then the newest, so Over and After can follow and shape it.
ControllerBuilder& ControllerBuilder::EnteredBy(NameId trigger) {
    // The state's place in the array is also its index in stateNames, which gives back its name.
    const size_t state = &LastState() - controller.states.data();
    return Trigger(trigger).FromAnyTo(controller.stateNames[state]).If(trigger);
}

ControllerBuilder& ControllerBuilder::If(NameId parameter) { return Require(parameter, Test::Set); }

ControllerBuilder& ControllerBuilder::IfNot(NameId parameter) { return Require(parameter, Test::Clear); }

ControllerBuilder& ControllerBuilder::IfAbove(NameId parameter, float value) {
    return Require(parameter, Test::Above, value);
}

ControllerBuilder& ControllerBuilder::IfBelow(NameId parameter, float value) {
    return Require(parameter, Test::Below, value);
}

ControllerBuilder& ControllerBuilder::IfEqual(NameId parameter, int value) {
    return Require(parameter, Test::Equal, static_cast<float>(value));
}

ControllerBuilder& ControllerBuilder::IfUnequal(NameId parameter, int value) {
    return Require(parameter, Test::Unequal, static_cast<float>(value));
}

ControllerBuilder& ControllerBuilder::After(float normalizedTime) {
    LastTransition().exitTime = normalizedTime;
    return *this;
}

ControllerBuilder& ControllerBuilder::Over(float seconds) {
    LastTransition().seconds = seconds;
    return *this;
}

AnimatorControllerPtr ControllerBuilder::Build() const {
    // Pruning works on this copy, so the builder keeps everything and can be extended and built
    // again.
    auto built = std::make_shared<AnimatorController>(controller);
    animation::CheckAndPrune(*built);
    return built;
}

ControllerBuilder& ControllerBuilder::Declare(NameId name, ParameterType type, float initial) {
    const size_t index = ParameterIndex(name);
    animation::Parameter& parameter = controller.parameters[index];
    // A parameter that only a condition or a blend has mentioned has no type yet, and value_or
    // lets it pass. When two types clash, the later declaration stands after the report.
    if (parameter.type.value_or(type) != type) Log::Error("parameter '{}' has two types", name.Text());
    parameter = {type, initial};
    return *this;
}

ControllerBuilder& ControllerBuilder::Require(NameId parameter, Test test, float value) {
    LastTransition().conditions.push_back({ParameterIndex(parameter), test, value});
    return *this;
}

size_t ControllerBuilder::ParameterIndex(NameId name) {
    const size_t index = controller.parameterNames.Add(name);
    // Keeps one parameter for each name at the same index; for a known name the size does not
    // change.
    controller.parameters.resize(controller.parameterNames.Size());
    return index;
}

size_t ControllerBuilder::StateIndex(NameId name) {
    const size_t index = controller.stateNames.Add(name);
    controller.states.resize(controller.stateNames.Size());
    return index;
}

animation::PlacedClip ControllerBuilder::Place(const BlendPoint<Vec2>& point) {
    if (!point.clip) throw std::invalid_argument("a state was given an empty clip");
    animation::PlacedClip placed{point.clip, point.at};
    std::vector<animation::Channel>& channels = controller.channels;
    for (const Clip::PropertyTrack& track : point.clip->Tracks()) {
        const animation::Channel channel{track.target, track.property};
        // A channel not found gives an index equal to the size, which is where the push below puts
        // it: with 4 channels, the new one is 4. Clips that move the same property of the same
        // target share one channel.
        placed.channels.push_back(std::ranges::find(channels, channel) - channels.begin());
        if (placed.channels.back() == channels.size()) channels.push_back(channel);
    }
    for (const Clip::TimedEvent& event : point.clip->Events()) {
        // Pushed in the order of the clip's own events, so both lists can be read by the same
        // index.
        placed.events.push_back(controller.eventNames.Add(event.name));
    }
    return placed;
}

animation::State& ControllerBuilder::LastState() {
    if (!lastState) throw std::logic_error("a controller's layer must begin with a State");
    return controller.states[*lastState];
}

animation::Transition& ControllerBuilder::LastTransition() {
    // Conditions go to the transition added last, whether it is kept on the layer or on the state.
    auto& transitions = lastIsFromAny ? controller.layers.back().fromAnyState : LastState().transitions;
    if (transitions.empty()) throw std::logic_error("a controller has a condition before its transition");
    return transitions.back();
}

// The shortest use of the builder: one state on the Base layer, without parameters of its own or
// transitions.
AnimatorControllerPtr Playing(const Motion& motion) {
    return ControllerBuilder().State("Play", motion).Build();
}

// A controller as animators read it, with every name turned into an index. `ControllerBuilder` makes it.
#pragma once

#include <functional>
#include <memory>

#include "platform/animation/clip.h"
#include "platform/animation/machine/name_table.h"
#include "platform/animation/state_call_back.h"

namespace animation {

enum class ParameterType { Float, Int, Bool, Trigger };

// Values of every type are kept as floats.
struct Parameter {
    std::optional<ParameterType> type;  // empty until it is declared
    float initial = 0;
};

enum class Test { Set, Clear, Above, Below, Equal, Unequal };

struct Condition {
    size_t parameter;
    Test test;
    float value = 0;
};

struct Transition {
    size_t to;
    float seconds;
    std::optional<float> exitTime;
    std::vector<Condition> conditions;
};

// One property of one target, which any number of clips may have a track for.
struct Channel {
    std::string target;
    Clip::Property property;

    bool operator==(const Channel&) const = default;
};

// A clip at its place in a state's blend.
struct PlacedClip {
    ClipPtr clip;
    Vec2 at;
    std::vector<size_t> channels;  // of each of its tracks
    std::vector<size_t> events;    // of each of its events
};

struct State {
    std::optional<size_t> layer;  // empty until it is declared
    std::vector<PlacedClip> clips;
    std::optional<size_t> blendX;
    std::optional<size_t> blendY;
    bool loops = false;
    float speed = 1;
    std::optional<size_t> speedParameter;
    bool uninterruptible = false;
    std::vector<Transition> transitions;
    std::vector<size_t> callBacks;
};

struct StateLayer {
    std::vector<std::string> mask;
    float weight = 1;
    std::optional<size_t> firstState;
    std::vector<Transition> fromAnyState;
};

}  // namespace animation

struct AnimatorController {
    animation::NameTable parameterNames;
    std::vector<animation::Parameter> parameters;
    animation::NameTable stateNames;
    std::vector<animation::State> states;
    animation::NameTable layerNames;
    std::vector<animation::StateLayer> layers;
    animation::NameTable eventNames;
    std::vector<animation::Channel> channels;
    std::vector<std::function<std::unique_ptr<StateCallBack>()>> callBackFactories;
};

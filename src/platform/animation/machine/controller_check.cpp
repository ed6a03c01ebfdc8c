/*
 * Goes through the layers and then the states, and treats mistakes by what they would do to
 * playback. Transitions that lead out of their layer, and blend points that are surplus or
 * coincide, are logged and removed. A parameter that is undeclared or of the wrong type is only
 * logged, and whatever uses it stays.
 */
#include "platform/animation/machine/controller_check.h"

#include "platform/animation/machine/controller.h"
#include "platform/animation/motion.h"
#include "platform/base/log.h"

namespace animation {
namespace {

bool Suits(Test test, ParameterType type) {
    switch (test) {
        case Test::Set: return type == ParameterType::Bool || type == ParameterType::Trigger;
        // A trigger can be waited for, but not tested for being clear.
        case Test::Clear: return type == ParameterType::Bool;
        case Test::Above:
        case Test::Below: return type == ParameterType::Float || type == ParameterType::Int;
        default: return type == ParameterType::Int;
    }
}

void CheckUse(const AnimatorController& controller, size_t parameter, Test use) {
    const std::optional<ParameterType> type = controller.parameters[parameter].type;
    if (type && Suits(use, *type)) return;
    Log::Error("a controller uses parameter '{}', which {}", controller.parameterNames[parameter],
               type ? "has the wrong type for that" : "it does not declare");
}

void CheckTransitions(const AnimatorController& controller, std::vector<Transition>& transitions,
                      size_t layer) {
    std::erase_if(transitions, [&](const Transition& transition) {
        // A state that was named but never declared has an empty `layer`, which equals no index,
        // so transitions to it go here too.
        if (controller.states[transition.to].layer == layer) return false;
        Log::Error("a transition leads to '{}', which is no state of layer '{}'",
                   controller.stateNames[transition.to], controller.layerNames[layer]);
        return true;
    });
    // Comes after the removal, so a transition that is gone does not have its conditions reported
    // as well.
    for (const Transition& transition : transitions) {
        for (const Condition& condition : transition.conditions) {
            CheckUse(controller, condition.parameter, condition.test);
        }
    }
}

void CheckBlend(std::vector<PlacedClip>& clips, const std::string& state) {
    std::vector<PlacedClip> kept;
    for (PlacedClip& clip : clips) {
        // Counts only what was kept, so a duplicate takes up no place: points 0, 1, 1, 2 leave 0,
        // 1, 2. Two clips at one point must not stay, as the blend divides by the squared distance
        // between points.
        if (kept.size() == Motion::MostClips) {
            Log::Error("the blend of '{}' has more than {} clips", state, Motion::MostClips);
        } else if (std::ranges::count(kept, clip.at, &PlacedClip::at) > 0) {
            Log::Error("the blend of '{}' has two clips at one point", state);
        } else {
            kept.push_back(std::move(clip));
        }
    }
    clips = std::move(kept);
}

}  // namespace

void CheckAndPrune(AnimatorController& controller) {
    for (size_t i = 0; i < controller.layers.size(); ++i) {
        StateLayer& layer = controller.layers[i];
        // `LayerPlayer` starts in this state without asking whether there is one, so pruning
        // cannot help here.
        if (!layer.firstState)
            throw std::logic_error("layer '" + controller.layerNames[i] + "' has no state");
        CheckTransitions(controller, layer.fromAnyState, i);
    }
    for (size_t i = 0; i < controller.states.size(); ++i) {
        State& state = controller.states[i];
        if (!state.layer) continue;
        CheckTransitions(controller, state.transitions, *state.layer);
        CheckBlend(state.clips, controller.stateNames[i]);
        // `Above` stands for any use as a number: it admits floats and ints, and refuses bools and
        // triggers.
        for (const std::optional<size_t>& number : {state.blendX, state.blendY, state.speedParameter}) {
            if (number) CheckUse(controller, *number, Test::Above);
        }
    }
}

}  // namespace animation

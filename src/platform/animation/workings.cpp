/*
 * Looks up names in the controller and passes requests on by index, to the parameters or to the
 * layer that holds the state. A name that is not found is logged and the request dropped, so
 * callers need not check first.
 */
#include "platform/animation/workings.h"

using animation::ParameterType;

// A null controller throws here, and the members built from `*controller` must be initialised
// after it.
Animator::Workings::Workings(Animator& owner, std::shared_ptr<const AnimatorController> played)
    : owner(owner),
      controller(played ? std::move(played) : throw std::invalid_argument("an animator needs a controller")),
      parameters(controller->parameters),
      audience(owner, *controller),
      finder(owner.Self()),
      rig(*controller) {
    // Kept in the controller's order, because a state's `layer` is used as an index into these.
    for (const animation::StateLayer& layer : controller->layers) layers.emplace_back(*controller, layer);
}

std::optional<size_t> Animator::Workings::FindParameter(NameId name, ParameterType type) const {
    // Indexed by the enum's value, so it must follow the order of `ParameterType`.
    static constexpr std::array Kinds{"float", "int", "bool", "trigger"};
    const auto index = controller->parameterNames.Find(name);
    // A name of another type counts as unknown: a bool asked for as a float is reported as a
    // missing float.
    if (index && controller->parameters[*index].type == type) return index;
    ReportUnknown(Kinds[static_cast<size_t>(type)], name);
    return {};
}

std::optional<size_t> Animator::Workings::FindState(NameId name) const {
    const auto index = controller->stateNames.Find(name);
    // `Ask` dereferences the state's layer unchecked and relies on this test.
    if (index && controller->states[*index].layer) return index;
    ReportUnknown("state", name);
    return {};
}

void Animator::Workings::ReportUnknown(std::string_view kind, NameId name) const {
    Log::Error("{}: its controller has no {} '{}'", owner.Describe(), kind, name.Text());
}

void Animator::Workings::Set(NameId name, ParameterType type, float value, float dampSeconds) {
    if (const auto index = FindParameter(name, type)) parameters.Set(*index, value, dampSeconds);
}

float Animator::Workings::Get(NameId name, ParameterType type) const {
    const auto index = FindParameter(name, type);
    // Reads 0 for an unknown name, which is the same as a parameter that is set to 0.
    return index ? parameters[*index] : 0;
}

void Animator::Workings::Ask(NameId state, float fadeSeconds, std::optional<float> startAt) {
    const auto index = FindState(state);
    if (index) layers[*controller->states[*index].layer].Ask({*index, fadeSeconds, startAt});
}

StateInfo Animator::Workings::InfoOf(const animation::Playback& playback) const {
    return {controller->stateNames[playback.StateIndex()], static_cast<float>(playback.Time())};
}

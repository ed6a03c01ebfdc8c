/*
 * Keeps each parameter as a value on its way to a goal. `Set` chooses the goal, `Advance` closes
 * the gap, and conditions read the value as it stands, so a damped one passes a threshold some
 * time after it was set.
 */
#include "platform/animation/machine/parameters.h"

namespace animation {
namespace {

// A damped value this near has arrived. Otherwise a blend would mix in a trace of the last clip for ever.
constexpr float Arrived = 1e-3f;

}  // namespace

Parameters::Parameters(const std::vector<Parameter>& declared) : declared(declared), slots(declared.size()) {
    Reset();
}

void Parameters::Reset() {
    for (size_t i = 0; i < slots.size(); ++i) Set(i, declared[i].initial);
}

// Without damping value and goal are equal at once. With it the old value stays for now: from 0,
// `Set(i, 1, 0.2f)` still reads 0 until the next `Advance`.
void Parameters::Set(size_t index, float value, float dampSeconds) {
    slots[index] = {dampSeconds > 0 ? slots[index].value : value, value, dampSeconds};
}

void Parameters::Advance(float seconds) {
    for (Slot& slot : slots) {
        // Also keeps the division below from meeting a `dampSeconds` of 0, since a slot set
        // without damping is at its goal.
        if (slot.value == slot.goal) continue;
        slot.value = Lerp(slot.value, slot.goal, Approach(1 / slot.dampSeconds, seconds));
        if (std::abs(slot.goal - slot.value) < Arrived) slot.value = slot.goal;
    }
}

bool Parameters::Satisfy(const Transition& transition) const {
    // True when there are no conditions, which leaves such a transition to its exit time alone.
    return std::ranges::all_of(transition.conditions, [&](const Condition& each) { return Holds(each); });
}

bool Parameters::UseTriggers(const Transition& transition) {
    bool used = false;
    for (const Condition& condition : transition.conditions) {
        if (declared[condition.parameter].type != ParameterType::Trigger) continue;
        Set(condition.parameter, 0);
        used = true;
    }
    return used;
}

bool Parameters::Holds(const Condition& condition) const {
    const float value = slots[condition.parameter].value;
    switch (condition.test) {
        case Test::Above: return value > condition.value;
        case Test::Below: return value < condition.value;
        // Needs no case of its own, as a condition's value is 0 unless one is given.
        case Test::Clear:
        case Test::Equal: return value == condition.value;
        default: return value != condition.value;
    }
}

}  // namespace animation

// The present values of one animator's parameters, by index.
#pragma once

#include "platform/animation/machine/controller.h"

namespace animation {

class Parameters {
public:
    explicit Parameters(const std::vector<Parameter>& declared);

    void Reset();
    float operator[](size_t index) const { return slots[index].value; }
    // With `dampSeconds` above 0, `Advance` brings it there.
    void Set(size_t index, float value, float dampSeconds = 0);
    void Advance(float seconds);

    bool Satisfy(const Transition& transition) const;
    // Clears the triggers that it asks for; false when it asks for none.
    bool UseTriggers(const Transition& transition);

private:
    struct Slot {
        float value;
        float goal;
        float dampSeconds;
    };

    bool Holds(const Condition& condition) const;

    const std::vector<Parameter>& declared;
    std::vector<Slot> slots;
};

}  // namespace animation

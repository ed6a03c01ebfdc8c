// A car's charred wreck, kept hidden under it: scene data may swap the car for it where it stands and take it
// back 5 s later.
#pragma once

#include <array>

#include "platform/scene/component.h"

class BoxCollider;

class DestroyableTrafficCar : public Component {
public:
    static constexpr float ReturnDelay = 5;

    Ref<Object> parent;
    std::array<Ref<BoxCollider>, 3> colliders;

    void Initialize();
    void SetParent(Object& newParent) { parent = newParent; }
    void DestroyTrafficCar();
    void MakeChildAgain();

private:
    void SwitchColliders(bool on);
};

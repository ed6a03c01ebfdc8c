// Does the launch chain's work at once, for a run that starts in a chosen scene. Build it after the lasting
// services and before that scene, whose components then find everything ready.
#pragma once

#include "platform/scene/component.h"

class DirectStart : public Component {
public:
    // Set during that first scene only.
    static inline Ref<DirectStart> Instance;

private:
    void OnCreate() override;
};

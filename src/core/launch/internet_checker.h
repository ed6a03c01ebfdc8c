// Finds out, once in each launch, whether there is a network.
#pragma once

#include "platform/scene/component.h"

class InternetChecker : public Component {
public:
    static inline Ref<InternetChecker> Instance;

    bool haveNet = false;

private:
    void OnEnable() override;
    void OnStart() override { StartRoutine(Probe()); }
    Routine Probe();
};

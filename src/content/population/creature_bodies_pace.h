// Tells a creature's animator how fast its navigation agent carries it, so that its legs or wings keep pace.
// It finds both on its own object when it starts, and does nothing where either is missing.
#pragma once

#include "platform/scene/component.h"

class Animator;
class NavAgent;

namespace population {

class AgentPace : public Component {
public:
    // Seconds over which the animator's pace follows a change, so a stop does not snap.
    static constexpr float Easing = .15f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<NavAgent> agent;
    Ref<Animator> animator;
};

}  // namespace population

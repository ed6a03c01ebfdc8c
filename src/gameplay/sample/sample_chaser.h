// The sample scene's enemy: waits a little, then hunts the robot and punches it.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;
class NavAgent;

class SampleChaser : public Component {
public:
    Ref<NavAgent> Agent;
    Ref<::Animator> Animator;
    Event<> OnWoken;

    // The moment in the punch's clip at which it lands.
    void Strike();

private:
    void OnStart() override { StartRoutine(Hunt()); }
    void OnUpdate() override;

    Routine Hunt();
    bool HeroIsInReach() const;
};

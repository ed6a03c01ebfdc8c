// A thing to practise blows on: it rocks, sounds and flies back a little when it is hit, and never breaks.
#pragma once

#include "gameplay/secret_mode/fighters/damage_object.h"
#include "platform/scene/component.h"

namespace secret_mode {

class TrainingDummy : public Component, public IDamagable {
public:
    void Hit(const DamageObject& damage) override;

private:
    void OnPhysicsStep() override;

    bool pushPending = false;
    Vec3 push;
};

}  // namespace secret_mode

// What the rope treats specially: things it yanks, and the buildings of the scene.
#pragma once

#include "character/health/hitable.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Makes its object something the rope drags: it gets a body of 60 kg, added if it has none.
class DrageableTessting : public Component, public IRopeDragable {
public:
    static constexpr float Mass = 60;

    Ref<Rigidbody> rb;

    Ref<Rigidbody> GetRigidBody() override { return rb; }
    void OnPush() override {}

private:
    void OnStart() override;
};

// Marks a building in the scene.
class DummyClimableBuilding : public Component {};

}  // namespace Zorvik

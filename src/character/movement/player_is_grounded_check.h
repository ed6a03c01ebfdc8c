// A trigger under the hero that tells whether it stands on ground tagged "Env", for the start of a quest:
// touching ground tells the gameplay manager, which starts a fight that waited for the landing. Every change
// of form clears it.
#pragma once

#include "platform/scene/component.h"

class PlayerIsGroundedCheck : public Component {
public:
    static inline Ref<PlayerIsGroundedCheck> Instance;

    bool isGrounded = false;

private:
    void OnCreate() override { Instance = this; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

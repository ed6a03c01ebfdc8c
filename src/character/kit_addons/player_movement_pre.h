// Walks a plain character controller with the stick: a character that needs no more than that.
#pragma once

#include "platform/scene/component.h"

class CharacterController;

class PlayerMovementPre : public Component {
public:
    Ref<::CharacterController> Controller;
    float MoveSpeed = 5;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

// Keeps the hero from harm while its object is on: scripted sequences switch it on for their length.
#pragma once

#include "platform/scene/component.h"

class PlayerInvincibilitySequence : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

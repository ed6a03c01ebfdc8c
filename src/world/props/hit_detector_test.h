// Put on a body part while setting up the scene, to see in the log that something touches it.
#pragma once

#include "platform/scene/component.h"

class HitDetectorTest : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

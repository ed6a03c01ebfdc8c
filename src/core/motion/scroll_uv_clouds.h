// Slides a cloud layer's texture across its model, at a steady speed in each direction.
#pragma once

#include "platform/scene/component.h"

class Model;

class ScrollUV_Clouds : public Component {
public:
    float horizontalScrollSpeed = .25f;
    float verticalScrollSpeed = .25f;
    Ref<Model> _myRenderer;
    bool scroll = true;

    void DoActivateTrigger() { scroll = !scroll; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

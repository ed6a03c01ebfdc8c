// Numbers the way points under it as the scene starts, so that a route's corners read in order.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

class NameChangerMapNodes : public Component {
private:
    void OnStart() override {
        for (int i = 0; i < Self().ChildCount(); ++i)
            Self().Child(i)->SetName("WayPoint " + std::to_string(i));
    }
};

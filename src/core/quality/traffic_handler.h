// Switches heavy objects off on a device that is short of memory, and on on any other. A scene attaches it.
#pragma once

#include "core/helpers/object_list.h"
#include "core/quality/device_memory.h"

class trafficHandlerByFPS : public Component {
public:
    ObjectList gameObjects;

private:
    void OnCreate() override { SetAllActive(gameObjects, !device_memory::IsShortOfSystemMemory()); }
};

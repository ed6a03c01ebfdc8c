// Keeps the screen from dimming or sleeping for the rest of the run. One launch scene carries it.
#pragma once

#include "platform/device/device.h"
#include "platform/scene/component.h"

class NeverSleepInvoker : public Component {
private:
    void OnStart() override { Device::KeepScreenAwake(); }
};

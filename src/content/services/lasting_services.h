// The objects that last across scenes. A second copy of any of them removes itself.
#pragma once

#include "platform/scene/object.h"

// Those that the first scene starts at once: analytics, adverts, the probe and the like.
void AddFirstServices();

// Those that wait, hidden, for the launch rules to switch them on.
struct WaitingServices {
    Object& remoteRecord;
    Object& timer;
    Object& shop;
};
WaitingServices AddWaitingServices();

// All of them, up and ready, for a run that skips the launch chain.
void StartServicesDirectly();

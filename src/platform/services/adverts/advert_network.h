// What a provider of adverts must do. Only the advert service calls it.
#pragma once

#include <string>
#include <vector>

#include "platform/services/adverts/advert.h"

// One of the sources that a network draws on.
struct AdapterStatus {
    std::string name;
    bool ready = false;
};

class AdvertNetwork {
public:
    virtual ~AdvertNetwork() = default;

    virtual std::vector<AdapterStatus> Start() = 0;
    // Only a network that earns money needs to know whose views are not real.
    virtual void RegisterTestDevices(const std::vector<std::string>& /*ids*/) {}
    // Reports `Loaded` or `Failed`, now or later.
    virtual void Load(const AdvertPtr& advert) = 0;
    // Puts it up until it is closed or destroyed; false when it will not.
    virtual bool Show(const AdvertPtr& advert) = 0;
};

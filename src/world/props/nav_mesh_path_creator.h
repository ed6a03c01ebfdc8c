// Holds the corners of the route that the map draws to the current goal. The map's route drawer replaces
// them; nothing reads them yet.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class NavMeshPathCreator : public Component {
public:
    // The first one made; a later one does not take over.
    static inline Ref<NavMeshPathCreator> Instance;

    std::vector<Vec3> wayPoint;

private:
    void OnCreate() override {
        if (!Instance) Instance = this;
    }
};

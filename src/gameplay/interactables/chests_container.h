// Scatters the chests and jump pads over walkable ground at start, each near the one before it and the first
// near the container, with room around each.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class chestsContainer : public Component {
public:
    // The first one made; a later one removes its own component.
    static inline Ref<chestsContainer> instance;
    // Placing gives up after this many, leaving the rest hidden.
    static constexpr int MaxTries = 1000;

    std::vector<Ref<Object>> chestObjs;
    // How far from a random point the ground may be looked for.
    float maxDistance = 10;
    // The room that a placement needs from hydrants, chests and jump pads.
    float maxColliderDistance = 3;
    // The reach of the random offset.
    float maxRandomDirection = 20;

    void activateChestWhenSloteEmpty();
    void activateChestObj(Object& obj, const Object& pos);
    // Some object is still hidden.
    bool checkActiveChestObj() const;

private:
    void OnCreate() override;
    void OnStart() override { activateChestWhenSloteEmpty(); }
};

// The player's marker on the map: the route starts from the ground under it, and it sparkles when a quest
// is won.
#pragma once

#include "platform/scene/component.h"

class MapPointer : public Component {
public:
    static constexpr float SparkleTime = 2;

    // The first made; a later one destroys its own object.
    static inline Ref<MapPointer> Instance;

    Ref<Object> winParticle;

    void WinParticle();
    void Hide();

private:
    void OnCreate() override;
};

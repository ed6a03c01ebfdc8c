// On each roaming enemy: every 3 s it looks how far the player is, and beyond `despawnDistance` it hides
// and tells the spawner, which brings it back near the player later.
#pragma once

#include "platform/scene/component.h"

class DespawnAIIfOutOfRange : public Component {
public:
    Ref<Object> playerTransform;
    bool despawned = false;
    float despawnDistance = 0;

    void DespawnIfOutOfRange();

private:
    void OnEnable() override;
};

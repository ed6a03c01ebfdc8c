// The ears: placed sounds are heard from this object's pose. Content puts one on each main camera. Of
// several, the one enabled last listens; with none, the world's origin does.
#pragma once

#include "platform/scene/object.h"

class AudioListener : public EngineComponent {
private:
    void OnEnable() override;
    void OnDisable() override;
};

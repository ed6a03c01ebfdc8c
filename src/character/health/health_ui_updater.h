// Fills the image `healthUI` with the share of hit points left of the `Zorvik::Health` on its object, after
// each frame's updates.
#pragma once

#include "platform/scene/component.h"

class Image;

namespace Zorvik {

class Health;

class HealthUIUpdater : public Component {
public:
    Ref<Health> health;
    Ref<Image> healthUI;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Zorvik

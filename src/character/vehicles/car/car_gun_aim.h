// Keeps the car's guns level as the body pitches on its springs and on slopes, and turns them onto what the
// aim assist has locked when that is ahead and within reach.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class CarGunAim : public Component {
public:
    std::vector<Ref<Object>> guns;
    // Metres.
    float reach = 70;
    // The cosine of the widest angle from the car's heading at which the guns turn onto a lock.
    float widestTurn = .85f;
    // Aimed at this far above a locked target's feet.
    float aimHeight = 1;

private:
    void OnLateUpdate() override;
};

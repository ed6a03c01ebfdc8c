// Feels the player walking into a passer-by: the reaction hears of it at once and for 120 frames, and the
// passer-by cries out in its own voice.
#pragma once

#include "platform/scene/component.h"

class HumanAI;

class CharacterHitDetector : public Component {
public:
    static constexpr int TouchFrames = 120;

    Ref<HumanAI> AI;
    bool Once = false;
    int AnimationFrameCounter = 0;
    // The voice when there is no `AI` to ask.
    bool isMale = true;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;
};

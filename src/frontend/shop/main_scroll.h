// On the shop's list: the first time the shop shows after a start of the game, the robot's first skin is
// picked and equipped, so the hero never stands in a blank look.
#pragma once

#include "platform/scene/component.h"

class MainScroll : public Component {
public:
    // Real seconds after the list shows: the shop has stopped the game's time.
    static constexpr float DefaultPickDelay = 0.1f;

    void DefultPlayer();
    void DefaultSelectRobot();

private:
    void OnEnable() override;
};

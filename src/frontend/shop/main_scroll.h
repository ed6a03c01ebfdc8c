// On the shop's list: the first time the shop shows after a start of the game, the robot's skin is picked
// and equipped (the one it wears, else its first), so the hero never stands in a blank look.
#pragma once

#include "platform/scene/component.h"

namespace KVShop {
class KavrinShop;
}

class MainScroll : public Component {
public:
    // Real seconds after the list shows: the shop has stopped the game's time.
    static constexpr float DefaultPickDelay = 0.1f;

    void DefultPlayer();
    void DefaultSelectRobot();

private:
    void OnEnable() override;

    static int WornRobotSkin(KVShop::KavrinShop& shop);
};

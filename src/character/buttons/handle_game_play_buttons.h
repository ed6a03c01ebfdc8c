// Keeps the hero's heads-up buttons in step with what it is doing. The ground's ability buttons show only
// while it stands free on the ground, the flight's while it flies, and the rope button only while the aim
// points at something that the rope may hook: a building, a car, the police, an enemy or a passer-by.
// It sits on the hub's object and reads the hub's flags every frame.
//
//     auto& buttons = rig.Add<HandleGamePlayButtons>();
//     buttons.abilitiesButtons = {attacks};
//     buttons.ropeButton = rope;
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace Zorvik {

class RobotController;

class HandleGamePlayButtons : public Component {
public:
    // Shown during flight.
    std::vector<Ref<Object>> flyingButton;
    // Shown on the ground, out of any custom action, tornado or rope.
    std::vector<Ref<Object>> abilitiesButtons;
    Ref<Object> ropeButton;
    // Fetched at start.
    Ref<RobotController> kavrinController;
    LayerMask ropeLayerMask;
    // Metres of the aim ray that looks for a hold.
    float maxDisance = 250;

    // Whether the aim ray meets something the rope may hook, by its tag.
    bool AimsAtRopeHold() const;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Zorvik

// Holds the play's clock while its object shows (the shop's screen during play), and runs the scene's
// actions for showing and hiding.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class ShopMIssionTimeOnEnable : public Component {
public:
    Event<> WhenEnable, WhenDisable;

private:
    void OnEnable() override;
    void OnDisable() override;
};

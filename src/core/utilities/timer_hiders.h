// Components that keep the timer's overlay off a panel or a cut scene. Attach one to what must not be
// covered.
#pragma once

#include "platform/scene/component.h"

// Hides the overlay while it is enabled. In the main menu the overlay stays hidden afterwards.
class OpacitySetter : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Hides the overlay as it is enabled, and again as it is disabled.
class OpacitySetter1 : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades the hurt overlay out over the frames that the gameplay manager keeps it up: at its strongest at a
// hit, half gone a third of the way through, so that a player under steady fire sees a pulse at the screen's
// edges with each shot rather than a lasting wash over the fight. It sits on the overlay, beside its
// `CanvasGroup`, and runs only while the overlay shows.
//
//     hurt.Add<HurtFade>();
#pragma once

#include "platform/scene/component.h"

class CanvasGroup;

class HurtFade : public Component {
public:
    // How much of the overlay is left with that share of its frames to go.
    static float Strength(float shareLeft);

private:
    void OnCreate() override;
    // At its strongest from the frame that shows it.
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<CanvasGroup> group;
};

// Small receivers that cut-scene timelines call: they switch the scene's items and the interface on and off
// around a cut scene, and swallow animation events that the cut scenes' clips share with the fights.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// `play` and `disableUI` are called by the timeline.
class EnableItemsAfterCutScene : public Component {
public:
    std::vector<Ref<Object>> EnableItems;
    std::string UItag = "UI";
    // The interface, found by `UItag` at a `play`.
    Ref<Object> obj;

    void play(bool enable);
    // Nothing before the first `play`, which finds the interface.
    void disableUI(bool enable);
};

// When it is switched off, at the cut scene's end, it shows the focal point and hides the city's interface.
class EnableTransition : public Component {
public:
    Ref<Object> CamFocalPoint;

    void OnDisable() override;
};

// The clips call these on any animator that plays them; a cut-scene actor does nothing with them.
class CutSceneFix : public Component {
public:
    void ShootDuringAnimation() {}
    void DisableFireBallShooting() {}
};

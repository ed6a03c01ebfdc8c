// A scene's sky, light and haze. It ends with its scene, and a scene without one looks as a fresh one does.
// Where several are enabled, the one built last counts.
//
//     Atmosphere::Current().Sky = skies::Night;
#pragma once

#include "platform/render/sky.h"
#include "platform/scene/component.h"

// Things melt into the sky behind them between these distances in front of the camera, slowly at first. It
// ends at the camera's far plane at the latest, so that nothing is seen to appear.
struct Haze {
    float start = 20;
    float end = 520;
};

class Atmosphere : public EngineComponent {
public:
    ::Sky Sky;
    ::Haze Haze;
    // Tints all the light; white leaves it as the sky gives it.
    Color Ambient = colors::White;

    // The one that counts, added to the scene if there is none.
    static Atmosphere& Current();
    // Empty if there is none.
    static Ref<Atmosphere> Find();

    void OnEnable() override;
    void OnDisable() override;
};

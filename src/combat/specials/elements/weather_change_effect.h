// The weather attack: on "WeatherEffectInput" the hero, on the ground or in the air, calls down a night of
// lightning. The music stops, the sky turns to `NightSkyBox` under `AmbientColor`, a fresh storm is made at
// `LightingParticlesPosition`, and 4.2 s after each call the day comes back. What the storm hurts is its own.
#pragma once

#include "character/hub/character_ability.h"
#include "platform/base/event.h"
#include "platform/math/color.h"
#include "platform/render/sky.h"
#include "platform/scene/template.h"

class Image;

namespace Zorvik {

class WeatherChangeEffect : public CharacterAbility {
public:
    // Seconds of night after each call.
    static constexpr float NightSeconds = 4.2f;
    // Raised in the tutorial, where it waits for the first storm.
    static inline Event<> WeatherTutoriualEvent;

    bool WeatherEffect = false;
    bool isWeatherEffectActive = false;
    bool IsTutorial_scen = false;
    Ref<Object> LightingParticlesPosition;
    Sky NightSkyBox, DaySkyBox;
    // Made anew for each attack.
    Template LightingParticles;
    Ref<Object> weatherEffect;
    Color AmbientColor = colors::White;
    Ref<Object> WeatherSound;
    Ref<Image> EffectButton;

    void StartWeatherEffect();
    void WeatherChangeEffectMethod();
    void DeafaultDay();
    bool CanWeatherEffectStart() const;

    void FixedUpdateSteps() override;
    void OnDead() override {}
};

}  // namespace Zorvik

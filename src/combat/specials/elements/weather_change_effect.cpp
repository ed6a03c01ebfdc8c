/*
 * Turns a cast into a short night. The fixed step checks the input and the cast rule, starts the
 * animation, then changes music, sky, ambient light and effects in one go. A delayed call to
 * DeafaultDay brings back the music and the daylight and wakes the button.
 */
#include "combat/specials/elements/weather_change_effect.h"

#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/specials/attack_button.h"
#include "combat/specials/elements/cast_start.h"
#include "core/audio/sound_manager.h"
#include "core/events/event_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/audio/audio_source.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"

namespace Zorvik {

namespace {

// The scene's music, when it has any.
Ref<AudioSource> Music() {
    // Either the manager or its music object may be absent; the empty result lets callers skip the
    // music.
    const Ref<SoundManager> sound = SoundManager::Instance;
    return sound && sound->BGM ? sound->BGM->Get<AudioSource>() : Ref<AudioSource>();
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool WeatherChangeEffect::CanWeatherEffectStart() const { return MayCastGroundedOrFlying(*playerController); }

void WeatherChangeEffect::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    WeatherEffect = playerController->actualInput.WeatherEffect;
    // The flag mirrors the input on each active step, but the night starts only if the hero may
    // also cast.
    if (!WeatherEffect || !CanWeatherEffectStart()) return;
    StartWeatherEffect();
    WeatherChangeEffectMethod();
}

void WeatherChangeEffect::StartWeatherEffect() {
    isWeatherEffectActive = true;
    StartCastAnimation(*playerController, moves::WeatherAttack);
    EventManager::DoWeatherEffectStarted();
}

void WeatherChangeEffect::WeatherChangeEffectMethod() {
    if (IsTutorial_scen) {
        WeatherTutoriualEvent.Raise();
        // In the tutorial the button's whole object is hidden, beyond the rest that it gets below.
        if (EffectButton) EffectButton->Self().Hide();
        if (Tutorial::Instance) Tutorial::Instance->HideTutorialBox();
    }
    if (const Ref<AudioSource> music = Music()) music->Stop();
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.Sky = NightSkyBox;
    if (LightingParticles && LightingParticlesPosition) {
        // No reference to the new storm is kept, so DeafaultDay cannot put it away; it hides
        // weatherEffect, which is a separate object.
        Spawn(LightingParticles, LightingParticlesPosition->Position(), LightingParticlesPosition->Rotation())
            .Show();
    }
    atmosphere.Ambient = AmbientColor;
    SetShown(weatherEffect, true);
    SetShown(WeatherSound, true);
    SetAttackButtonLive(EffectButton, false);
    // The only call here that ends the night; without it the music would stay stopped and the
    // button resting.
    CallAfter(NightSeconds, &WeatherChangeEffect::DeafaultDay);
}

void WeatherChangeEffect::DeafaultDay() {
    if (const Ref<AudioSource> music = Music()) music->Play();
    SetShown(weatherEffect, false);
    Atmosphere& atmosphere = Atmosphere::Current();
    // The earlier look is not remembered: day means white ambient light and DaySkyBox, so that
    // field must hold the scene's day sky.
    atmosphere.Ambient = colors::White;
    atmosphere.Sky = DaySkyBox;
    SetAttackButtonLive(EffectButton, true);
}

}  // namespace Zorvik

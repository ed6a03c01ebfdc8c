/*
 * Collects the particle systems that are set and makes them transparent, then each frame turns the
 * held key into one shared level, `_speed`, from which the tint of each system follows.
 */
#include "character/hover/engine_controller.h"

#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/math/scalar.h"
#include "platform/render/effects/particle_system.h"

void EngineController::OnCreate() {
    for (size_t i = 0; i < EngineParticleSystems.size(); ++i) {
        if (!EngineParticleSystems[i]) continue;
        const bool edge = i < EdgeColoured.size() && EdgeColoured[i];
        _enginePsMaterials.push_back({EngineParticleSystems[i], edge});
        EngineParticleSystems[i]->Tint.a = 0;
    }
}

void EngineController::OnUpdate() {
    if (Input::IsKeyDown("W")) _isButtonHold = true;
    if (Input::IsKeyUp("W")) _isButtonHold = false;
    const bool pressed = _isButtonHold || Input::IsKeyDown("W");
    // Moves by one per second of frame time, so a full fade takes a second either way, whatever
    // the frame rate.
    _speed = Clamp01(_speed + (pressed ? Time::Delta() : -Time::Delta()));
    for (size_t i = 0; i < _enginePsMaterials.size(); ++i) {
        const Tinted& tinted = _enginePsMaterials[i];
        if (!tinted.system) continue;
        const float most = i < MaxParticleSystemsAlpha.size() ? MaxParticleSystemsAlpha[i] : 1;
        // The cap cuts rather than scales: with a greatest alpha of .5, the glow is full after
        // half a second and stays there.
        const float alpha = Clamp(_speed, 0, most);
        Color tint = tinted.system->Tint;
        if (tinted.edge) tint.r = tint.g = tint.b = alpha;
        tint.a = alpha;
        tinted.system->Tint = tint;
    }
}

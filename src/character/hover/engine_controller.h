// The engine's glow, which fades up while W is held and down when it is let go: each of its particle
// systems is tinted up to its own greatest alpha.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class ParticleSystem;

class EngineController : public Component {
public:
    // Not read.
    float SpeedIntencity = 0;
    std::vector<Ref<ParticleSystem>> EngineParticleSystems;
    std::vector<float> MaxParticleSystemsAlpha;
    // Which systems fade their colour with their alpha, as an edge-lit glow does; the others keep it.
    std::vector<bool> EdgeColoured;
    // 0..1.
    float _speed = 0;
    bool _isButtonHold = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    struct Tinted {
        Ref<ParticleSystem> system;
        bool edge = false;
    };
    std::vector<Tinted> _enginePsMaterials;
};

// The car's jet flames, shown exactly while it boosts, and a jet sound that keeps to `nosParticlesOn`.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class AudioSource;
class CarController;

class EnableJetParticlesIfNosOn : public Component {
public:
    // Found above it at the start.
    Ref<CarController> carController;
    Ref<AudioSource> jetSound;
    std::vector<Ref<Object>> nosParticleSystem;
    // Whether the jet sound plays: the scene's choice alone.
    bool nosParticlesOn = false;
    int totalNOSParticles = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

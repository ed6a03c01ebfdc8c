/*
 * Two separate switches are followed each frame: the flames take the car's boost input, the sound
 * takes its flag. Without a car controller above this object neither is updated.
 */
#include "character/vehicles/car/enable_jet_particles_if_nos_on.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/car/car_controller.h"
#include "platform/scene/object.h"

void EnableJetParticlesIfNosOn::OnStart() {
    // Counted once, so the list must not shrink afterwards.
    totalNOSParticles = static_cast<int>(nosParticleSystem.size());
    carController = Self().GetInParents<CarController>();
}

void EnableJetParticlesIfNosOn::OnUpdate() {
    if (!carController) return;
    const bool boosting = carController->boostInput > 1;
    for (int i = 0; i < totalNOSParticles; ++i) {
        if (nosParticleSystem[i]) nosParticleSystem[i]->SetActive(boosting);
    }
    // The source's enabled state remembers the last flag, so the lines below run only on a change.
    if (!jetSound || jetSound->IsEnabled() == nosParticlesOn) return;
    jetSound->SetEnabled(nosParticlesOn);
    if (nosParticlesOn && !jetSound->IsPlaying()) jetSound->Play();
    if (!nosParticlesOn && jetSound->IsPlaying()) jetSound->Stop();
}

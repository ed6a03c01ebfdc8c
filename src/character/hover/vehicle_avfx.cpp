/*
 * Reads the throttle and the drive's speed each frame to run thrusters, trails and engine sound,
 * while collision callbacks place and stop the sparks. The input and the drive are looked up on
 * the same object at start, and without either the frame update does nothing.
 */
#include "character/hover/vehicle_avfx.h"

#include "character/hover/player_input.h"
#include "character/hover/vehicle_movement.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/math/scalar.h"
#include "platform/physics/collision.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/material.h"

void VehicleAVFX::OnStart() {
    input = Get<PlayerInput>();
    movement = Get<VehicleMovement>();
    engineAudio = Get<AudioSource>();
    // Both thrusters are scaled from the left one's starting life.
    if (engineThrusterL) thrusterStartLife = engineThrusterL->LifeScale;
    if (wallGrind) wallGrind->Stop();
    if (lightTrails) lightTrails->Hide();
}

void VehicleAVFX::OnUpdate() {
    if (!input || !movement) return;
    // A starting life of 1 at half throttle gives .5; a closed or negative throttle stops the
    // systems instead.
    const float life = thrusterStartLife * input->thruster;
    for (const Ref<ParticleSystem>& thruster : {engineThrusterL, engineThrusterR}) {
        if (thruster) Thrust(*thruster, life);
    }
    if (lightTrails) lightTrails->SetActive(movement->speed > minTrailSpeed);
    if (engineAudio) {
        engineAudio->Volume =
            Lerp(engineMinVol, engineMaxVol, movement->GetSpeedPercentage() * Time::Delta());
    }
}

void VehicleAVFX::Thrust(ParticleSystem& thruster, float life) {
    if (life > 0) {
        thruster.LifeScale = life;
        thruster.Play();
    } else {
        thruster.Stop();
    }
}

void VehicleAVFX::UpdateExhaustLight() {
    if (!exhaustLight || !input) return;
    const bool thrusting = input->thruster > 0 && !input->isBraking;
    // At throttle .5 and starting intensity 1, the thrust colour (.3, .6, .8) becomes (.15, .3,
    // .4); the brake colour is not scaled by the throttle.
    const float intensity = thrusting ? lightStartIntensity * input->thruster : lightStartIntensity;
    const Color color = thrusting ? thrustColor : brakeColor;
    exhaustLight->color = Color(color.r * intensity, color.g * intensity, color.b * intensity, color.a);
}

bool VehicleAVFX::Grinds(const Collision& collision) const {
    const Object& other = collision.other.Owner();
    return wallLayers.Has(collision.other.GetLayer()) || other.HasTag(tags::TrafficCar);
}

void VehicleAVFX::Grind(const Collision& collision) {
    if (!wallGrind || !Grinds(collision)) return;
    wallGrind->Self().SetPosition(collision.point);
    wallGrind->Play();
}

void VehicleAVFX::OnCollisionExit(const Collision& collision) {
    // Stops the sparks even if another wall is still touched; that contact's next stay call starts
    // them again.
    if (wallGrind && Grinds(collision)) wallGrind->Stop();
}

// The hover bike's show: its two thrusters burn as long as the throttle is open, light trails stream
// behind it at speed, and sparks fly where it grinds along a wall or a car.
#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class AudioSource;
class ParticleSystem;
class PlayerInput;
class VehicleMovement;
struct Material;

class VehicleAVFX : public Component {
public:
    Ref<ParticleSystem> engineThrusterL, engineThrusterR, wallGrind;
    Ref<Object> lightTrails;
    // Metres a second above which the trails show.
    float minTrailSpeed = 20;
    // The exhaust's glow, which `UpdateExhaustLight` colours.
    std::shared_ptr<Material> exhaustLight;
    Color thrustColor{.3f, .6f, .8f, 1};
    Color brakeColor{1, 0, 0, 1};
    float engineMinVol = 0, engineMaxVol = .6f, engineMinPitch = .3f, engineMaxPitch = .8f;
    // What sparks: walls (these layers) and traffic.
    LayerMask wallLayers;

    Ref<PlayerInput> input;
    Ref<VehicleMovement> movement;
    Ref<AudioSource> engineAudio;
    float thrusterStartLife = 1;
    float lightStartIntensity = 1;

    // Forward thrust glows the thrust colour by the throttle; braking or idling glows the brake colour.
    void UpdateExhaustLight();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { Grind(collision); }
    void OnCollisionStay(const Collision& collision) override { Grind(collision); }
    void OnCollisionExit(const Collision& collision) override;

    bool Grinds(const Collision& collision) const;
    void Grind(const Collision& collision);
    void Thrust(ParticleSystem& thruster, float life);
};

// The bodies of the enemy vehicles: the police car (and the one that changes into the police robot), the
// gang's tank and its attack helicopter. Each builder adds the model, its animator, the solid collider, the
// range sphere, the engine's sound and every named part that the vehicle's health and AI show, hide, spin
// and fire from, and hands them back for content to wire:
//
//     const PoliceCarParts parts = population::PoliceCarBody(car, false);
//     auto& health = car.Add<PoliceCarHealth>();
//     health.Wheels = parts.Wheels;
//     health.Doors = parts.Doors;
//     car.Add<PoliceCarAI>().PoliceManSpot = parts.PoliceManSpot;
//
// The builders add no rigid body, agent or rules. Smoke, flashes and explosions start hidden.
#pragma once

#include <vector>

#include "content/population/gun_parts.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

class Animator;
class AudioSource;
class Model;
class Rotator;

namespace population {

// How far each vehicle notices the player.
inline constexpr float PoliceCarRange = 14, TankRange = 45, HelicopterRange = 70;

// What every enemy vehicle has: the parts its health shows and hides.
struct VehicleParts {
    Ref<::Model> BodyMesh;
    Ref<::Animator> Animator;
    MaterialPtr DeathMaterial;
    Ref<Object> LightSmoke, HeavySmoke, DeathExplosion;
    // A child with a trigger sphere on the zone layer.
    Ref<Object> EnemyRangeSphere;
    // The siren or the engine, looping while it is switched on.
    Ref<AudioSource> Sound;
};

struct PoliceCarParts : VehicleParts {
    // Bones that hold the four wheels and the two front doors.
    Ref<Object> Wheels, Doors;
    // Beside each front door, facing out.
    Ref<Object> PoliceManSpot, PoliceManSpotB;
    // The bar on the roof, and its lamps in the order in which they flash: red, blue.
    Ref<Object> LightBar;
    std::vector<Ref<Object>> Lights;
};

// At local scale `PoliceCarHealth::TransformerScale` when it is the transforming car.
PoliceCarParts PoliceCarBody(Object& car, bool transformer);

struct TankParts : VehicleParts, GunParts {
    Ref<Object> Turret, Barrel;
};

TankParts TankBody(Object& tank);

struct HelicopterParts : VehicleParts, GunParts {
    // Spins the main rotor at `PoliceCarHealth::RotorSpeed`.
    Ref<::Rotator> HeliCopterRotator;
    // The chin gun, which the helicopter fires from at the start, and the right missile pod.
    Ref<Object> bulletSpawnerGround, bulletSpawnerAir;
    // A rocket with a smoke trail and a body, for a rule to fly.
    Template Missile;
};

HelicopterParts HelicopterBody(Object& helicopter);

}  // namespace population

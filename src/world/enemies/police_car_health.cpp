/*
 * Carries police cars, tanks and helicopters from damage through death to reuse, with flags
 * choosing the parts that each kind has. `DealDamage` updates the smoke and calls `Dead` at zero
 * health. `Dead` stops the vehicle, takes it off its pool list and schedules `ResetCar`, which
 * restores it, lists it again, lowers the active count where it applies and hides it. A helicopter
 * also goes through `Fall`, after which `OnPhysicsStep` spins it for as long as `ForceCollision`
 * is set.
 */
#include "world/enemies/police_car_health.h"

#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "core/motion/rotator.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "world/enemies/enemy_parts.h"
#include "world/enemies/enemy_range_ai.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/hit_flash.h"
#include "world/enemies/vehicle_wreck.h"
#include "world/police/police_car_ai.h"

using namespace enemy_parts;

namespace {

constexpr int PoolCount = 5;

// Pool numbers start at 1: 1 gives `PolicePoolList` and 5 gives `PolicePoolListE`. For 0, for 6 or
// without a manager the result is null, and the callers then leave the lists alone.
std::vector<Ref<Object>>* PoolList(int number) {
    GameManager* manager = GameManager::Instance.Ptr();
    if (!manager || number < 1 || number > PoolCount) return nullptr;
    std::vector<Ref<Object>> GameManager::*const lists[PoolCount] = {
        &GameManager::PolicePoolList, &GameManager::PolicePoolListB, &GameManager::PolicePoolListC,
        &GameManager::PolicePoolListD, &GameManager::PolicePoolListE};
    return &(manager->*lists[number - 1]);
}

void LowerPoliceCount() {
    if (GameManager::Instance) --GameManager::Instance->ActivePoliceCars;
}

}  // namespace

void PoliceCarHealth::OnCreate() {
    if (BodyMesh) OriginalBodyMaterial = BodyMesh->GetMaterial();
    // Both values come from the full health at creation: a vehicle that starts with 300 turns to
    // heavy smoke at 100.
    LowHealth = Health / 3;
    _Health = Health;
}

void PoliceCarHealth::DealDamage(int Damage) {
    Health -= Damage;
    UpdateSmoke();
    // Hits on a wreck come here as well; `Dead` then returns at its `IsDead` check, and the wreck
    // does not flash.
    if (Health <= 0)
        Dead();
    else if (!IsDead)
        hit_flash::Show(Self());
}

void PoliceCarHealth::CheckDeath() {
    if (Health <= 0) Dead();
}

// It smokes from the first hit on, and nothing clears it but the wreck.
void PoliceCarHealth::UpdateSmoke() {
    const bool heavy = Health <= LowHealth;
    if (heavy) {
        SetShown(LightSmoke, false);
        SetShown(HeavySmoke, true);
    } else {
        SetShown(LightSmoke, true);
    }
    // The heavy branch may just have shown its smoke, and on a wreck `Dead` returns before it
    // hides anything, so both are cleared here.
    if (Health <= 0) {
        SetShown(LightSmoke, false);
        SetShown(HeavySmoke, false);
    }
}

void PoliceCarHealth::Dead() {
    if (IsDead) return;
    SetShown(LightSmoke, false);
    SetShown(HeavySmoke, false);
    SetShown(DeathExplosion, true);
    vehicle_wreck::Blast(Self());
    vehicle_wreck::Paint(BodyMesh, DeathMaterial);
    if (!Helicopter) {
        SetShown(Wheels, false);
        SetShown(Doors, false);
    }
    // With its range sphere off, the wreck no longer notices the player through it.
    if (EnemyRangeSphere) Switch<SphereCollider>(*EnemyRangeSphere, false);
    Switch<NavAgent>(Self(), false);
    if (TankCar) {
        if (!Helicopter) Switch<Animator>(Self(), false);
    } else if (!Helicopter) {
        Switch<PoliceCarAI>(Self(), false);
        Switch<Animator>(Self(), false);
    }
    if (Helicopter) Fall();
    IsDead = true;
    // Off the list for as long as it is a wreck; `ResetCar` puts it back through `Remember`.
    if (auto* pool = PoolList(PoolNumber)) Forget(*pool, Self());
    if (!Helicopter && GameManager::Instance) GameManager::Instance->ActivateHealthPickUp(Self());
    CallAfter(vehicle_wreck::ResetDelay, &PoliceCarHealth::ResetCar);
}

// The wreck drops, pushed the way the player faces, and spins.
void PoliceCarHealth::Fall() {
    Ref<Rigidbody> body = Get<Rigidbody>();
    if (body) body->SetGravity(true);
    // Switched off so that the AI does not turn the falling wreck toward the player or shoot from
    // it.
    Switch<EnemyHelicopterAI>(Self(), false);
    if (HeliCopterRotator) HeliCopterRotator->Speed = 0;
    if (body) {
        // A reset helicopter is frozen in X and Z, so without this the push could not carry it
        // sideways.
        body->SetConstraints(Freeze::None);
        if (Ref<Object> player = EnemyRangeAI::Player()) {
            const Vec3 f = player->Forward();
            // The additions are along the world's axes: a player who faces (0, 0, 1) gives a push
            // of (0, 0.5, 0.9) times `HelicopterFallPush`.
            body->AddForce(Vec3(f.x, f.y + 0.5f, f.z - 0.1f) * HelicopterFallPush);
        }
    }
    TurnOnForceCollision();
}

void PoliceCarHealth::TurnOnForceCollision() {
    ForceCollision = true;
    Turn = Random::Range(SpinLow, SpinHigh);
    TurnMultiplier = Random::Range(SpinLow, SpinHigh);
    // 1 picks the right axis and 2 the forward axis in `OnPhysicsStep`; another value leaves the
    // up axis. A helicopter ignores it.
    Randomizer = Random::Range(0, 3);
    CallAfter(SpinSeconds, &PoliceCarHealth::ResetForceCollision);
}

// Adds an impulse on each physics step, so the spin builds up while `ForceCollision` lasts.
void PoliceCarHealth::OnPhysicsStep() {
    if (!ForceCollision) return;
    Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body) return;
    float turn = Turn, multiplier = TurnMultiplier;
    Vec3 axis = Self().Up();
    if (Helicopter) {
        // Both factors are scaled and then multiplied together, so the torque grows with the
        // square of `HelicopterSpinFactor`: a factor of 2 would make it 4 times as strong.
        turn *= HelicopterSpinFactor;
        multiplier *= HelicopterSpinFactor;
    } else if (Randomizer == 1) {
        axis = Self().Right();
    } else if (Randomizer == 2) {
        axis = Self().Forward();
    }
    body->AddTorque(axis * turn * multiplier, ForceMode::Impulse);
}

void PoliceCarHealth::ResetCar() {
    Ref<Rigidbody> body = Get<Rigidbody>();
    if (PoliceCar && body) body->SetConstraints(Freeze::Tilt);
    vehicle_wreck::Paint(BodyMesh, OriginalBodyMaterial);
    SetShown(DeathExplosion, false);
    if (!Helicopter) {
        SetShown(Wheels, true);
        SetShown(Doors, true);
    }
    Health = _Health;
    if (EnemyRangeSphere) Switch<SphereCollider>(*EnemyRangeSphere, true);
    if (TransformerCar) Self().SetLocalScale(Vec3(TransformerScale));
    Switch<NavAgent>(Self(), true);
    Ref<PoliceCarAI> car = Get<PoliceCarAI>();
    if (car) {
        car->Enable();
        // Cleared so that the car's next outing does not start with the state of the last one.
        car->Once = false;
    }
    Switch<EnemyTankAI>(Self(), true);
    Ref<EnemyHelicopterAI> helicopter = Get<EnemyHelicopterAI>();
    if (helicopter) {
        // Set after the tilt constraints above, so these are the ones that a helicopter ends with.
        if (body) body->SetConstraints(Freeze::PositionZ | Freeze::PositionX);
        helicopter->Enable();
    }
    Switch<AudioSource>(Self(), true);
    if (!Helicopter) Switch<Animator>(Self(), true);
    if (auto* pool = PoolList(PoolNumber)) Remember(*pool, Self());
    // The count falls at the reset and not at the death, so a wreck still counts as active until
    // it is hidden. A car lowers it only if it was in pursuit.
    if (TankCar) LowerPoliceCount();
    if (car) {
        car->PoliceOut = false;
        if (car->OnPursuit) LowerPoliceCount();
    }
    if (helicopter) {
        // Undoes `Fall`: without gravity the helicopter can hover again, and its rotor is back at
        // speed.
        if (body) body->SetGravity(false);
        if (HeliCopterRotator) HeliCopterRotator->Speed = RotorSpeed;
        LowerPoliceCount();
    }
    IsDead = false;
    // Comes last, so the vehicle waits in its pool fully restored and with `IsDead` cleared.
    Self().Hide();
}

// Runs the same reset as a death, but at once and without a blast, a wreck or a health pick-up.
// The active count still falls by the rules in `ResetCar`.
void PoliceCarHealth::DeadWithoutFight() {
    if (IsDead) return;
    IsDead = true;
    ResetCar();
}

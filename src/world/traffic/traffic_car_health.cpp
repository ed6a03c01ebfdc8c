/*
 * Every kind of hit ends in DealDamage, which lowers the health, updates the smoke and then either
 * flashes the car or runs the death sequence. IsDead guards both ways of dying, with a blast or
 * without, so a loss is reported at most once per life. ResetCar begins the next life from the
 * health and body material that OnCreate saved, so those must be set before the car is created.
 */
#include "world/traffic/traffic_car_health.h"

#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "world/enemies/hit_flash.h"
#include "world/spawning/life_spawner.h"
#include "world/traffic/car_artificial_intelligence.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

void ShowIf(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void Switch(const Ref<T>& component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace

void TrafficCarHealth::OnCreate() {
    _Health = Health;
    // Integer division rounds down: a starting health of 100 puts the low mark at 33.
    LowHealth = Health / 3;
    if (BodyMesh) OriginalBodyMaterial = BodyMesh->GetMaterial();
}

// The cast drops the fraction, so 49.9 costs 49 and 0.9 costs nothing, though even that flashes a
// living car.
void TrafficCarHealth::ApplyDamage(float amount, bool /*fire*/) { DealDamage(static_cast<int>(amount)); }

// A car pays its coins once, when it dies: hits on the wreck before it is removed pay nothing.
void TrafficCarHealth::DealDamage(int Damage) {
    if (IsDead) return;
    Health -= Damage;
    if (!DummyCar) UpdateSmoke();
    if (Health > 0) return hit_flash::Show(Self());
    Dead();
    if (GameManager::Instance) GameManager::Instance->addcoins(DeathCoins);
}

// With a starting health of 150 and shots of 50, the first hit leaves 100 and light smoke. The
// second leaves 50, which equals the low mark, and swaps it for heavy smoke. The third puts both
// out.
void TrafficCarHealth::UpdateSmoke() {
    const bool low = Health <= LowHealth;
    ShowIf(LightSmoke, !low);
    if (low) ShowIf(HeavySmoke, true);
    if (Health <= 0) {
        ShowIf(LightSmoke, false);
        ShowIf(HeavySmoke, false);
    }
    if (!DummyCar && CarSensor) ShowIf(CarSensor->BrakeLights, false);
}

void TrafficCarHealth::Dead() {
    if (IsDead) return;
    ShowIf(LightSmoke, false);
    ShowIf(HeavySmoke, false);
    if (Ref<Rigidbody> body = Get<Rigidbody>()) {
        if (DummyCar) {
            // A parked car is held where it stands until it is blown up.
            body->SetKinematic(false);
            body->AddForce(axis::Up * DummyLaunch, ForceMode::VelocityChange);
        } else {
            body->AddExplosionForce(ExplosionForce, Position(), ExplosionRadius);
        }
    }
    for (const Ref<Object>& wheel : Wheels) ShowIf(wheel, false);
    ReportLoss();
    Shutdown();
    IsDead = true;
    // Ends a spin that a kick began, so later physics steps add no more torque to the wreck.
    ForceCollision = false;
    // The city's manager comes first; the tutorial's is asked only where there is no city manager.
    if (GameManager::Instance) {
        GameManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    } else if (TutorialManager::Instance) {
        TutorialManager::Instance->EnableParticlesOnKillingTrafficCars(Self());
    }
    CallAfter(RemoveDelay, &TrafficCarHealth::RemoveCar);
}

// The zone is found through the car's LifeParent. A car with no parent set, or whose parent
// carries no LifeSpawner, goes without a report.
void TrafficCarHealth::ReportLoss() {
    if (isTutorialObject) return;
    const Ref<LifeParent> parent = Get<LifeParent>();
    if (!parent || !parent->MyParent) return;
    if (const Ref<LifeSpawner> zone = parent->MyParent->Get<LifeSpawner>()) zone->RegisterTrafficLoss(Self());
}

// The mover, the animator and the navigator stop; the sensor holds nothing any more.
void TrafficCarHealth::Shutdown() {
    // The animator and the navigator are switched off only along with a mover; a car without one
    // keeps both as they are.
    if (const Ref<CharacterNavigationController> mover = Get<CharacterNavigationController>()) {
        mover->Disable();
        Switch(Get<Animator>(), false);
        Switch(Get<WayPointNavigator>(), false);
    }
    if (DummyCar || !CarSensor) return;
    ShowIf(CarSensor->BrakeLights, false);
    CarSensor->TurnOffRadar();
}

// The object is hidden, not destroyed, so ResetCar can use it again. ResetCar turns the collider
// back on but does not show the car.
void TrafficCarHealth::RemoveCar() {
    Self().Hide();
    Switch(Get<BoxCollider>(), false);
}

// Shares the loss report and the shutdown with Dead, but leaves out the push, the particles and
// the delayed removal. Hiding the car is left to the caller, as DeactivateCar does.
void TrafficCarHealth::DeadWithoutExplosion() {
    if (!IsDead) {
        ReportLoss();
        Shutdown();
        ForceCollision = false;
    }
    IsDead = true;
}

void TrafficCarHealth::TurnOnForceCollision() {
    ForceCollision = true;
    // The two draws are multiplied in OnPhysicsStep: 30 and 40 give an impulse of 1200 a step, and
    // the range runs from 625 to 2500.
    Turn = Random::Source().Range(LeastTurn, MostTurn);
    TurnMultiplier = Random::Source().Range(LeastTurn, MostTurn);
    Randomizer = Random::Source().Range(0, 3);
    CallAfter(SpinTime, &TrafficCarHealth::ResetForceCollision);
}

void TrafficCarHealth::OnPhysicsStep() {
    if (!ForceCollision) return;
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body) return;
    // 0 spins about the car's up, 1 about its right, and any other value about its forward.
    const Vec3 spinAxis = Randomizer == 0 ? Self().Up() : Randomizer == 1 ? Self().Right() : Self().Forward();
    body->AddTorque(spinAxis * Turn * TurnMultiplier, ForceMode::Impulse);
}

void TrafficCarHealth::ResetCar() {
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->SetConstraints(Freeze::Tilt);
    if (const Ref<CharacterNavigationController> mover = Get<CharacterNavigationController>()) {
        // This also clears the hurdle and brake flags, so the car does not begin its new life held
        // by what stopped it in the last one.
        mover->RestartPower();
        mover->Enable();
    }
    // A car back on the road drives with its animator off; ConvertToRobot switches it on when the
    // car is to fold up.
    Switch(Get<Animator>(), false);
    Switch(Get<BoxCollider>(), true);
    Self().SetLocalScale(Vec3(1));
    Switch(Get<WayPointNavigator>(), true);
    if (!DummyCar && CarSensor) {
        ShowIf(CarSensor->BrakeLights, false);
        CarSensor->Enable();
    }
    if (BodyMesh) BodyMesh->SetMaterial(OriginalBodyMaterial);
    ShowIf(DeathExplosion, false);
    for (const Ref<Object>& wheel : Wheels) ShowIf(wheel, true);
    // Until this is cleared, DealDamage ignores every hit.
    IsDead = false;
    Health = _Health;
}

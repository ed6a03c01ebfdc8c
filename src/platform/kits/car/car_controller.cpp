/*
 * Turns three inputs into forces on a Bullet raycast vehicle and shows the result. Build makes the
 * vehicle from the wheel list and the tuning; each physics step then steers, pulls, brakes and
 * rights the car, and each late update poses the wheels and body and sets the engine's pitch. The
 * eased steering angle from Drive is what ShowWheels and Lean draw. The wheel list, the rest
 * positions, the spin angles and Bullet's own wheels share one index, so Build fills them
 * together.
 */
#include "platform/kits/car/car_controller.h"

#include <cmath>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/input/controls.h"
#include "platform/kits/car/car_pedals.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/physics/geometry/bullet_math.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation/body.h"
#include "platform/physics/simulation/world.h"
#include "platform/scene/object.h"

namespace car_kit {
namespace {

using physics::ToBullet;
using physics::ToVec3;

// Bullet casts the wheels' rays through this; its own casts would hit nothing here.
class WheelRays final : public btVehicleRaycaster {
public:
    WheelRays(const Rigidbody& car, LayerMask ground) : car(car), ground(ground) {}

    // Null tells Bullet that the wheel hangs in the air. Otherwise the first hit off the car's own
    // body is taken, with its distance as a share of the ray: 0 at the start, 1 at the end.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const Vec3 start = ToVec3(from);
        const Vec3 way = ToVec3(to) - start;
        const float length = Length(way);
        if (length <= 0) return nullptr;
        for (const RaycastHit& hit :
             Physics::RaycastAll({start, way / length}, length, {.mask = ground, .triggers = false})) {
            if (hit.collider->Body().Ptr() == &car) continue;
            result.m_hitPointInWorld = ToBullet(hit.point);
            result.m_hitNormalInWorld = ToBullet(hit.normal);
            result.m_distFraction = hit.distance / length;
            // Only whether it is something counts: the wheels push on the world as on ground that is fixed.
            return &physics::World::Get().Dynamics().Ground();
        }
        return nullptr;
    }

private:
    const Rigidbody& car;
    LayerMask ground;
};

}  // namespace

// Stands still while its body is held in place.
class Vehicle final : public btRaycastVehicle {
public:
    Vehicle(const btVehicleTuning& tuning, Rigidbody& car, LayerMask ground)
        : btRaycastVehicle(tuning, &physics::Body::Of(car).Bullet(), &rays), rays(car, ground), car(car) {
        setCoordinateSystem(0, 1, 2);
    }

    // With the update skipped, contacts and spring lengths keep their last values, so
    // WheelsOnGround still answers as before the body was held.
    void updateAction(btCollisionWorld* world, btScalar step) override {
        if (!car.IsKinematic()) btRaycastVehicle::updateAction(world, step);
    }

private:
    WheelRays rays;
    const Rigidbody& car;
};

}  // namespace car_kit

namespace {

constexpr float Gravity = 9.81f;
// Below this the car is taken to have stopped, and the brake pedal reverses.
constexpr float StoppedSpeed = 1;
// The car's up, against the world's, below which it is on its side or roof.
constexpr float OverturnedUp = .35f;
constexpr float NearlyStill = 3;
// Where it is put back: raised so that its wheels come down on the ground.
constexpr float RightingLift = 1.2f;
// How quickly the body's lean follows the car, per second.
constexpr float LeanFollow = 6;

}  // namespace

using physics::ToBullet;

// Defined here because the header only declares Vehicle, and unique_ptr needs the whole type to
// delete it.
CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::AddWheel(CarWheel wheel) {
    wheels.push_back(std::move(wheel));
    if (vehicle) Build();
}

float CarController::Speed() const { return body ? Dot(body->Velocity(), Self().Forward()) : 0; }

float CarController::SpeedShare() const { return Clamp01(std::abs(Speed()) / topSpeed); }

int CarController::WheelsOnGround() const {
    if (!vehicle) return 0;
    int count = 0;
    for (int i = 0; i < vehicle->getNumWheels(); ++i) {
        if (vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact) ++count;
    }
    return count;
}

bool CarController::IsGrounded() const { return WheelsOnGround() > 0; }

void CarController::OnEnable() {
    body = Get<Rigidbody>();
    if (!body) return;
    // Build subtracts the same centre from each hub, so the body and the wheels must be given the
    // same value.
    body->SetCenterOfMass(centerOfMass);
    Build();
}

void CarController::OnDisable() {
    // The world holds a bare pointer to the vehicle, so it must be taken out before it is freed.
    if (vehicle) physics::World::Get().Dynamics().removeAction(vehicle.get());
    vehicle.reset();
    overturnedFor = 0;
}

// Made anew each time it is switched on, from the values that it has then.
void CarController::Build() {
    auto& world = physics::World::Get().Dynamics();
    if (vehicle) world.removeAction(vehicle.get());
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness;
    tuning.m_suspensionCompression = dampingCompression;
    tuning.m_suspensionDamping = dampingRelaxation;
    // Bullet wants centimetres here: a rest length of .3 m gives 45 cm, one and a half times that
    // length.
    tuning.m_maxSuspensionTravelCm = suspensionRest * 150;
    tuning.m_frictionSlip = grip;
    tuning.m_maxSuspensionForce = body->Mass() * Gravity * 8;
    vehicle = std::make_unique<car_kit::Vehicle>(tuning, *body, groundLayers);
    pivotRest.clear();
    spinAngles.assign(wheels.size(), 0);
    for (const CarWheel& wheel : wheels) {
        // Bullet measures from the centre of mass, and the spring hangs down from this point. A
        // hub at .38 with the centre at .35 and a rest length of .3 is connected .33 above the
        // centre, so at rest the wheel's middle comes back to the hub.
        const Vec3 connection = wheel.hub - centerOfMass + Vec3(0, suspensionRest, 0);
        btWheelInfo& info = vehicle->addWheel(ToBullet(connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                              suspensionRest, wheelRadius, tuning, wheel.steers);
        info.m_rollInfluence = rollInfluence;
        pivotRest.push_back(wheel.pivot ? wheel.pivot->LocalPosition() : Vec3{});
    }
    world.addAction(vehicle.get());
}

void CarController::OnPhysicsStep() {
    if (!vehicle || !body || body->IsKinematic()) return;
    if (usePedals) ReadPedals();
    Drive();
    RightWhenOverturned();
}

void CarController::ReadPedals() {
    // Gas and brake held together give 0, and the car coasts.
    throttleInput = Clamp(Controls::Axis(car_pedals::Gas) - Controls::Axis(car_pedals::Brake), -1, 1);
    steerInput = Clamp(Controls::Axis(car_pedals::Right) - Controls::Axis(car_pedals::Left), -1, 1);
    boostInput = Controls::IsHeld(car_pedals::Boost) ? boostStrength : 1;
}

void CarController::Drive() {
    const float speed = Speed();
    const float step = Time::PhysicsStep;
    const float mass = body->Mass();
    const float boost = std::max(boostInput, 1.f);
    int driven = 0;
    for (const CarWheel& wheel : wheels) driven += wheel.driven;

    // The pull is shared among the driven wheels, the brake among all of them as an impulse a step.
    float pull = 0, brake = coasting;
    if (throttleInput > 0) {
        brake = 0;
        // Past the limit the pull stops but nothing brakes. With a boost of 1.6 the limit is 48
        // m/s and the full pull 14.4 m/s².
        if (speed < topSpeed * boost) pull = throttleInput * acceleration * boost;
    } else if (throttleInput < 0) {
        if (speed > StoppedSpeed) {
            brake = braking * -throttleInput;
        } else {
            brake = 0;
            if (speed > -reverseSpeed) pull = throttleInput * acceleration * .7f;
        }
    }
    // A body that Bullet has put to sleep would not respond to the forces set below.
    if (throttleInput != 0 || steerInput != 0) body->WakeUp();

    const float share = std::abs(speed) / topSpeed;
    // The faster the car, the narrower the lock: at 15 of 30 m/s it is 21.5 degrees, midway
    // between 34 and 9.
    const float most = Lerp(steerAngle, steerAngleAtSpeed, share);
    steering = MoveTowards(steering, steerInput * most, steerRate * step);

    const int count = static_cast<int>(wheels.size());
    for (int i = 0; i < count; ++i) {
        const CarWheel& wheel = wheels[i];
        vehicle->setSteeringValue(wheel.steers ? Radians(steering) : 0, i);
        // Force is mass times acceleration, split up: 1000 kg at 9 m/s² over four driven wheels is
        // 2250 N each. With no driven wheel the test avoids dividing by zero.
        vehicle->applyEngineForce(wheel.driven && driven ? pull * mass / driven : 0, i);
        // Bullet takes the brake as the largest impulse in one step, hence the step's length in
        // the product.
        vehicle->setBrake(brake * mass * step / count, i);
    }
}

void CarController::RightWhenOverturned() {
    const bool overturned = Self().Up().y < OverturnedUp && Length(body->Velocity()) < NearlyStill;
    // The time must run unbroken: one step upright or moving faster starts it again from 0.
    overturnedFor = overturned ? overturnedFor + Time::PhysicsStep : 0;
    if (overturnedFor < rightingDelay) return;
    overturnedFor = 0;
    Vec3 ahead = Self().Forward();
    ahead.y = 0;
    // Standing on its nose or tail, the car's forward has almost no level part, so a level heading
    // is taken from its right side instead.
    if (Length(ahead) < .1f) ahead = Cross(Self().Right(), axis::Up);
    Self().SetPosition(Self().Position() + axis::Up * RightingLift);
    Self().SetRotation(LookRotation(Normalized(ahead)));
    body->SetVelocity({});
    body->SetAngularVelocity({});
    ++rightings;
}

void CarController::OnLateUpdate() {
    if (!vehicle) return;
    ShowWheels();
    Lean();
    Rev();
    // Must come after Lean, which takes the car's acceleration from the change since the last
    // frame.
    lastSpeed = Speed();
}

void CarController::ShowWheels() {
    // The roll comes from the car's speed, not from Bullet's wheels, so they also turn in the air.
    // At 10 m/s a radius of .38 gives about 1508 degrees a second.
    const float roll = Degrees(Speed() / wheelRadius) * Time::Delta();
    for (size_t i = 0; i < wheels.size(); ++i) {
        const CarWheel& wheel = wheels[i];
        const btWheelInfo& info = vehicle->getWheelInfo(static_cast<int>(i));
        spinAngles[i] = std::fmod(spinAngles[i] + roll, 360.f);
        const float raised = info.m_raycastInfo.m_isInContact
                                 ? suspensionRest - static_cast<float>(info.m_raycastInfo.m_suspensionLength)
                                 : 0;
        const float turned = wheel.steers ? steering : 0;
        if (wheel.pivot) {
            wheel.pivot->SetLocalPosition(pivotRest[i] + Vec3(0, raised, 0));
            // When one object is both pivot and spin, roll and steering must go into a single
            // rotation, or the second would overwrite the first.
            wheel.pivot->SetLocalRotation(Euler(wheel.spin == wheel.pivot ? spinAngles[i] : 0, turned, 0));
        }
        if (wheel.spin && wheel.spin != wheel.pivot) wheel.spin->SetLocalRotation(Euler(spinAngles[i], 0, 0));
    }
}

// The body sits back under gas, dips under the brakes and leans out of a turn.
void CarController::Lean() {
    if (!leaningBody || Time::Delta() <= 0) return;
    const float speed = Speed();
    const float surge = (speed - lastSpeed) / Time::Delta();
    // At top speed the lock is only 9 of 34 degrees, about .26; doubled below, that leans the body
    // by roughly 2.1 of its 4 degrees.
    const float turning = steering / steerAngle * SpeedShare();
    const float follow = Clamp01(LeanFollow * Time::Delta());
    pitch = Lerp(pitch, Clamp(-surge / acceleration, -1, 1) * leanAngle * .6f, follow);
    roll = Lerp(roll, Clamp(turning * 2, -1, 1) * leanAngle, follow);
    leaningBody->SetLocalRotation(Euler(pitch, 0, roll));
}

void CarController::Rev() {
    if (!engineSound) return;
    const float pull = std::abs(throttleInput) * .15f;
    // Dividing by the boost leaves room for the speed beyond topSpeed: boosted by 1.6 at 30 m/s,
    // the share is .625 before the gas adds its part.
    engineSound->Pitch = Lerp(idlePitch, topPitch, SpeedShare() / std::max(boostInput, 1.f) + pull);
}

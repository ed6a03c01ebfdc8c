/*
 * Drives a traffic car through a small simulated scene and checks how its health, sensor, mover,
 * wheels and robot conversion affect one another. The fixture builds a sound manager, a player and
 * a car and runs one frame; tests then move the player or deal damage, step time, and read the
 * state the components leave behind. The car's parts refer to each other: the health component
 * knows the sensor and the same wheel objects that the rotator turns. Time passes only through
 * Step and Wait, so a changed position or flag takes effect on the car only after one of them.
 */
#include "character/forms/transformation_animation_manager.h"
#include "content/palette.h"
#include "content/services/sound.h"
#include "core/audio/sound_manager.h"
#include "core/settings/keys.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/storage/settings.h"
#include "world/traffic/car_artificial_intelligence.h"
#include "world/traffic/traffic_car_behavior.h"
#include "world/traffic/traffic_car_health.h"
#include "world/traffic/traffic_car_wheel_rotator.h"
#include "world/traffic/traffic_robot.h"
#include "world/waypoints/character_navigation_controller.h"

namespace {

// A car standing at the origin with its sensor, wheels and smokes, and the player far away.
class TrafficCar : public CityTest {
protected:
    TrafficCar() {
        // The sound manager, the player and the forms are in place before the car is built, so
        // that whatever the car looks up finds them. The closing Step counts as a frame of driving
        // for tests that measure movement.
        Begin();
        KeepKillCoins();
        sound = AddObject("SoundManager", BuildSoundManager).Get<SoundManager>();
        player = AddObject("Player").SetPosition(Far);
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = player;
        car = &MakeCar("Car");
        health = car->Get<TrafficCarHealth>();
        sensor = health->CarSensor;
        mover = car->Get<CharacterNavigationController>();
        wheels = car->Get<TrafficCarWheelRotator>();
        Step();
    }

    static Object& MakeCar(std::string name, bool dummy = false) {
        return AddObject(std::move(name), [dummy](Object& car) { BuildCar(car, dummy); });
    }

    // A dummy is a parked car: its body is left to physics, and the early return leaves it without
    // a sensor, so CarSensor stays unset on it. The driving car is kinematic and moves only as its
    // scripts say.
    static void BuildCar(Object& car, bool dummy) {
        car.SetTag(tags::TrafficCar);
        car.Add<BoxCollider>(Vec3(2, 1.5f, 4));
        auto& body = car.Add<Rigidbody>(1000.f);
        body.SetKinematic(!dummy).SetConstraints(Freeze::Tilt);
        car.Add<CharacterNavigationController>().EngineRunning = true;
        auto& rotator = car.Add<TrafficCarWheelRotator>();
        rotator.CarWheelSpeed = 360;
        for (Ref<Object>& wheel : rotator.Wheels) wheel = car.AddChild("Wheel");
        auto& health = car.Add<TrafficCarHealth>();
        health.Health = 100;
        health.DummyCar = dummy;
        // These are the rotator's own wheel objects, not copies, so a wheel hidden by the health
        // component is the one that was turning.
        health.Wheels.assign(rotator.Wheels.begin(), rotator.Wheels.end());
        health.LightSmoke = car.AddHiddenChild("LightSmoke");
        health.HeavySmoke = car.AddHiddenChild("HeavySmoke");
        car.Add<TrafficCarBehavior>().RobotMaterialColor = palette::Mint;
        if (dummy) return;
        Object& sensorObject = car.AddChild("Sensor").SetTag(tags::CarAI);
        auto& ai = sensorObject.Add<CarArtificialIntelligence>();
        ai.StoppingDistance = 7;
        ai.BrakeLights = car.AddHiddenChild("BrakeLights");
        health.CarSensor = ai;
    }

    int Coins() const { return Settings::GetInt(keys::Coins); }
    bool Honking() const { return sound->AudioPlayer->IsPlaying(); }

    // The player walks up to the car and away again; answers whether the car honked.
    bool StopForThePlayer() {
        // Four metres ahead lies within the StoppingDistance of 7, while Far, at 50, lies well
        // outside it.
        player->SetPosition({0, 0, 4});
        Step();
        // Read before the wait, because the horn has to be caught while it is sounding.
        const bool honked = Honking();
        EXPECT_TRUE(sensor->BrakeLights->IsActive());
        EXPECT_TRUE(wheels->WheelStop);
        EXPECT_TRUE(mover->HurdleAhead);
        player->SetPosition(Far);
        // Long enough for the car to drive on and the horn to fall silent. Otherwise the next stop
        // would find the old honk still playing and count it as its own.
        Wait(4s);
        return honked;
    }

    static constexpr Vec3 Far{0, 0, 50};
    Ref<SoundManager> sound;
    Ref<Object> player;
    Object* car = nullptr;
    Ref<TrafficCarHealth> health;
    Ref<CarArtificialIntelligence> sensor;
    Ref<CharacterNavigationController> mover;
    Ref<TrafficCarWheelRotator> wheels;
};

TEST_F(TrafficCar, ItSmokesLightlyThenHeavilyAndPaysOnceWhenItDies) {
    health->OnHit();
    EXPECT_TRUE(health->LightSmoke->IsActive());
    EXPECT_FALSE(health->HeavySmoke->IsActive());
    // Health lands on a whole 30, so the shot and this blow of 20.9 together take exactly 70 of
    // the 100. That is low enough to swap the light smoke for the heavy one.
    health->ApplyDamage(20.9f, false);
    EXPECT_EQ(health->Health, 30);
    EXPECT_FALSE(health->LightSmoke->IsActive());
    EXPECT_TRUE(health->HeavySmoke->IsActive());

    // Only 30 health is left, so these shots run on past the car's death. The coins must still
    // equal one DeathCoins, whether a hit is called directly or arrives as a message to the car's
    // receivers.
    health->OnHit();
    health->OnHit();
    car->Send(&ShotReceiver::OnHit, RaycastHit{});
    EXPECT_EQ(Coins(), TrafficCarHealth::DeathCoins);
    EXPECT_FALSE(health->HeavySmoke->IsActive());
    EXPECT_FALSE(health->Wheels[0]->IsActive());
    EXPECT_TRUE(sensor->IsWrecked);
    EXPECT_FALSE(mover->IsEnabled());
    // The wreck stays in the scene at first, with wheels and smoke already hidden, and disappears
    // within the next half second.
    EXPECT_TRUE(car->IsActive());
    Wait(0.5s);
    EXPECT_FALSE(car->IsActive());
    EXPECT_FALSE(car->Get<BoxCollider>()->IsEnabled());
}

TEST_F(TrafficCar, ItComesBackWholeWhenReset) {
    health->DealDamage(100);
    // Outlasts the half second in which a wreck vanishes, so the reset starts from a car that is
    // fully gone and must be shown again first.
    Wait(1s);
    car->Show();
    health->ResetCar();
    EXPECT_EQ(health->Health, 100);
    EXPECT_TRUE(health->Wheels[3]->IsActive());
    EXPECT_TRUE(mover->IsEnabled() && mover->EngineRunning);
    EXPECT_TRUE(car->Get<BoxCollider>()->IsEnabled());
    // A second payment proves that the reset also cleared the dead state, since a car that still
    // counted as dead would pay nothing.
    health->DealDamage(100);
    EXPECT_EQ(Coins(), 2 * TrafficCarHealth::DeathCoins);
}

TEST_F(TrafficCar, ItWaitsForThePlayerAndHonksAtEveryOtherStop) {
    // Fixes the starting point of the honking pattern, so that the first of the four stops is one
    // with a honk.
    sensor->Randomizer = 0;
    std::vector<bool> honks;
    for (int stop = 0; stop < 4; ++stop) honks.push_back(StopForThePlayer());
    EXPECT_THAT(honks, testing::ElementsAre(true, false, true, false));
    EXPECT_FALSE(sensor->BrakeLights->IsActive());
    EXPECT_FALSE(wheels->WheelStop);
    EXPECT_FALSE(mover->HurdleAhead);
}

TEST_F(TrafficCar, ACarWhosePowerWasCutKeepsItsWheelsStillWhenThePlayerLeaves) {
    player->SetPosition({0, 0, 4});
    Step();
    // Power is cut while the car already waits for the player. When the player leaves, the hurdle
    // clears but must not release the wheels, since the mover still cannot drive.
    mover->KillPower();
    player->SetPosition(Far);
    Step();
    EXPECT_FALSE(mover->HurdleAhead);
    EXPECT_TRUE(wheels->WheelStop);
    const Quat before = wheels->Wheels[0]->LocalRotation();
    Step(10);
    // Exact equality is intended: over ten frames even a slight turn would show.
    EXPECT_EQ(wheels->Wheels[0]->LocalRotation(), before);
}

TEST_F(TrafficCar, TheWheelsTurnAtTheirSpeedAboutTheAxle) {
    Step(7);
    // Eight frames have passed, one in the fixture and seven here. At 360 degrees a second and 60
    // frames a second each adds 6 degrees, which makes 48.
    EXPECT_NEAR(wheels->Wheels[1]->LocalEuler().x, 48, 1);
    EXPECT_NEAR(wheels->Wheels[1]->LocalEuler().y, 0, .01f);
}

TEST_F(TrafficCar, WheelsGivenTheirRadiusRollWithTheCarAndStandWhenItStands) {
    Object& chaser = AddObject("Chaser").SetPosition({20, 0, 0});
    auto& rotator = chaser.Add<TrafficCarWheelRotator>();
    rotator.WheelRadius = 0.5f;
    rotator.Wheels[0] = chaser.AddChild("Wheel");
    const auto turned = [&] { return rotator.Wheels[0]->LocalEuler().x; };
    // Lets the rotator run once where the chaser stands, before any movement is measured.
    Step();
    // A tenth of a metre a frame: a fifth of a radian each.
    const auto drive = [&](float metres, int frames) {
        for (int i = 0; i < frames; ++i) {
            chaser.SetPosition(chaser.Position() + chaser.Forward() * metres);
            Step();
        }
    };
    drive(0.1f, 4);
    // Four frames of 0.1 m on a radius of 0.5 m make 0.4 / 0.5 = 0.8 radians, about 46 degrees.
    EXPECT_NEAR(turned(), Degrees(0.8f), 0.5f);
    drive(0, 20);
    EXPECT_NEAR(turned(), Degrees(0.8f), 0.5f) << "still while it stands";
    drive(-0.1f, 2);
    // Two frames backwards take off 0.4 radians and leave 0.4, about 23 degrees.
    EXPECT_NEAR(turned(), Degrees(0.4f), 0.5f) << "backwards as it backs";
    // Some 80 metres in a single frame, as when a car is put to use again elsewhere. Counted as
    // driving, it could spin the wheel by up to 160 radians.
    chaser.SetPosition({-60, 0, 0});
    Step();
    EXPECT_NEAR(turned(), Degrees(0.4f), 0.5f) << "a pool's jump is no drive";
}

TEST_F(TrafficCar, TheFirstSmashedCarBecomesTheOneRobotOfTheScene) {
    Object& robot = AddHiddenObject("TrafficRobot");
    Object& range = robot.AddChild("Range");
    // The range and the body collider start disabled, so finding them enabled at the end shows
    // that the robot switched them on itself.
    range.Add<SphereCollider>(10.f).MakeTrigger().Disable();
    Model& skin = robot.AddChild("Body").Add<Model>(ModelData{});
    robot.Add<CapsuleCollider>(.5f, 2.f).Disable();
    robot.Add<TrafficRobot>().EnemyRange = range;
    Manager().TrafficRobot = robot;
    Manager().TrafficRobotMesh = skin;
    car->SetPosition({20, 0, 5});

    car->Get<TrafficCarBehavior>()->ConvertToRobot();
    EXPECT_TRUE(Manager().TrafficRobotActive);
    EXPECT_TRUE(robot.IsActive());
    EXPECT_THAT(robot.Position(), IsNear(Vec3(20, 0, 5)));
    // The tint comes from the RobotMaterialColor that BuildCar gave the car.
    EXPECT_EQ(skin.Tint, palette::Mint);
    // The colliders are checked after a full second, 0.9 and then 0.1, by which time the car has
    // already gone.
    Wait(0.9s);
    EXPECT_FALSE(car->IsActive());
    EXPECT_TRUE(health->IsDead);
    EXPECT_EQ(Coins(), 0);
    Wait(0.1s);
    EXPECT_TRUE(robot.Get<CapsuleCollider>()->IsEnabled());
    EXPECT_TRUE(range.Get<SphereCollider>()->IsEnabled());

    // Conversion marks the car dead without paying. Even when it is shown again and damaged for
    // its full health, it must not earn coins.
    car->Show();
    health->DealDamage(100);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(TrafficCar, ADestroyedParkedCarShootsStraightUp) {
    // Parked 20 metres from the fixture's car, so that the two do not touch and disturb the
    // sideways velocities checked below.
    Object& parked = MakeCar("Parked", true).SetPosition({-20, 0, 0});
    Step();
    parked.Get<TrafficCarHealth>()->DealDamage(100);
    Step(3);
    const Vec3 velocity = parked.Get<Rigidbody>()->Velocity();
    EXPECT_GT(velocity.y, 50);
    EXPECT_NEAR(velocity.x, 0, .01f);
    EXPECT_NEAR(velocity.z, 0, .01f);
    EXPECT_EQ(Coins(), TrafficCarHealth::DeathCoins);
}

}  // namespace

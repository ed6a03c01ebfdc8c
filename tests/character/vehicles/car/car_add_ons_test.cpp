/*
 * Tries the parts that hang on a car, each in a small scene of its own: boost effects, radio,
 * guns, the hold on rotation in the air and ramming. Components are wired by hand, as content
 * would do it, then a test sets an input or a position, lets frames pass and reads the result.
 * Several tests run their cases in sequence on the same objects, so there the order of the cases
 * is part of what is checked.
 */
#include "character/health/hitable.h"
#include "character/vehicles/car/car_radio_script.h"
#include "character/vehicles/car/car_ram.h"
#include "character/vehicles/car/car_weapon_system.h"
#include "character/vehicles/car/enable_jet_particles_if_nos_on.h"
#include "character/vehicles/car/steer_helper_custom.h"
#include "character/vehicles/car/update_camera_distance_during_boost.h"
#include "core/audio/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/on_screen/on_screen_control.h"
#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/launcher/launcher.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

class CarAddOns : public PlatformTest {};

// A car at rest on a lot, with its camera and its jet flames; the camera starts at 5 m.
struct BoostedCar {
    BoostedCar() {
        AddObject("Lot").SetPosition({0, -.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
        Object& rig = AddObject("Car");
        rig.Add<Rigidbody>(1000.f);
        car = &rig.Add<CarController>();
        car->usePedals = false;
        camera = &AddObject("Eye").Add<CarCamera>();
        camera->car = *car;
        camera->distance = 5;
        auto& pull = rig.Add<UpdateCameraDistanceDuringBoost>();
        pull.carController = *car;
        pull.isCarKitCamera = true;
        pull.maxOffset = 8;
        auto& jets = rig.AddChild("Jets").Add<EnableJetParticlesIfNosOn>();
        // The flames hang on the car and not on the jets' object, and the list is kept here so
        // that a test can see whether each one shows.
        for (int i = 0; i < 2; ++i) jets.nosParticleSystem.push_back(rig.AddChild("Flame"));
        flames = jets.nosParticleSystem;
    }

    CarController* car;
    CarCamera* camera;
    std::vector<Ref<Object>> flames;
};

TEST_F(CarAddOns, OnlyABoostAboveOnePullsTheCameraBackAndLightsTheJets) {
    BoostedCar rig;
    Step();
    struct Case {
        float boost;
        float distance;
        bool flames;
    };
    // One car goes through all the cases, so every second case must undo the one before it. A
    // boost of exactly 1 counts as none, while 1.01 already pulls the camera from its own 5 m to
    // the 8 m of `maxOffset`.
    for (const Case& each :
         {Case{1.6f, 8, true}, Case{1, 5, false}, Case{1.01f, 8, true}, Case{1, 5, false}}) {
        rig.car->boostInput = each.boost;
        // Two seconds give the camera time to come within a centimetre of its new distance.
        Wait(2s);
        EXPECT_NEAR(rig.camera->distance, each.distance, .01f) << each.boost;
        for (const Ref<Object>& flame : rig.flames) EXPECT_EQ(flame->IsShown(), each.flames) << each.boost;
    }
}

// The city's music source, and a radio of so many stations.
class Radio : public PlatformTest {
protected:
    Radio() {
        Object& sound = AddObject("SoundManager");
        manager = &sound.Add<SoundManager>();
        manager->BGM = sound.AddChild("Background");
        background = &manager->BGM->Add<AudioSource>();
    }

    // Adds a further radio on each call and leaves earlier ones in the scene; `radio` points to
    // the newest. The clips go in before the step, so that the radio has its list in its first
    // frame.
    CarRadioScript& Tuned(std::vector<AudioClip> clips) {
        radio = &AddObject("Radio").Add<CarRadioScript>();
        radio->clipsToPlay = std::move(clips);
        Step();
        return *radio;
    }

    SoundManager* manager;
    AudioSource* background;
    CarRadioScript* radio = nullptr;
};

TEST_F(Radio, LeftAndRightWrapRoundTheStations) {
    CarRadioScript& radio = Tuned({"coin", "click", "health"});
    using enum CarRadioBtnType;
    struct Case {
        CarRadioBtnType button;
        int station;
        const char* heard;
    };
    // Each press starts from the station the last one left. From 0, left wraps to 2, right wraps
    // back to 0, the change button moves on to 1 and left returns to 0.
    for (const Case& each : {Case{LEFT, 2, "health"}, Case{RIGHT, 0, "coin"}, Case{CHANGEMUSIC, 1, "click"},
                             Case{LEFT, 0, "coin"}}) {
        radio.ButtonClicked(int(each.button));
        EXPECT_EQ(radio.currentAudioClipIndex, each.station);
        EXPECT_EQ(background->Clip, AudioClip(each.heard));
    }
    radio.ButtonClicked(7);
    EXPECT_EQ(radio.currentAudioClipIndex, 0) << "an unknown button keeps the station";
}

TEST_F(Radio, SwitchedOffItPlaysTheFourthStationOrTheLastOfAShorterList) {
    struct Case {
        std::vector<AudioClip> clips;
        AudioClip heard;
    };
    // With five clips the fourth, index 3, is heard; with two the last, index 1. An empty list
    // must leave the source as it was, still holding "whoosh".
    const std::vector<Case> cases = {
        {{"coin", "click", "health", "alert", "jump"}, "alert"},
        {{"coin", "click"}, "click"},
        {{}, "whoosh"},
    };
    for (const Case& each : cases) {
        // All cases share the one background source, so clip and volume are set afresh; otherwise
        // the empty list would be compared with what the case before it left.
        background->Clip = "whoosh";
        background->Volume = 1;
        CarRadioScript& radio = Tuned(each.clips);
        // Hiding the radio's object is what switches it off here.
        radio.Self().Hide();
        EXPECT_EQ(background->Clip, each.heard) << each.clips.size();
        EXPECT_FLOAT_EQ(background->Volume, each.clips.empty() ? 1 : CarRadioScript::BackgroundVolume);
        // Switching off must not move the radio's own station. From 0, left wraps to the last, 4
        // of five clips; had the station become 3, left would give 2. With no clips the index has
        // to stay 0.
        radio.ButtonClicked(int(CarRadioBtnType::LEFT));
        EXPECT_EQ(radio.currentAudioClipIndex, each.clips.empty() ? 0 : int(each.clips.size()) - 1);
    }
}

TEST_F(CarAddOns, HeldGunsAndTheAutoFireShootTheMachineGunsTwiceInAFrame) {
    const auto launcher = [](const char* name) {
        auto& gun = AddObject(name).Add<Launcher>();
        gun.Shot = {"Shot", [](Object&) {}};
        // An endless rate leaves no wait between shots, so a second shot in the same frame is not
        // swallowed.
        gun.ShotsPerSecond = Infinity;
        return Ref<Launcher>(gun);
    };
    auto& weapons = AddObject("Weapons").Add<CarWeaponSystem>();
    weapons.MiniGunLauncherA = launcher("GunA");
    weapons.MiniGunLauncherB = launcher("GunB");
    weapons.MissileLuncherA = launcher("MissileA");
    weapons.MissileLuncgerB = launcher("MissileB");
    Step();
    // The held button and the automatic fire are two separate triggers. Each fires both guns once
    // in the frame, which makes 2 shots a gun, and the missiles stay out of it.
    control_registry::Hold(CarWeaponSystem::MachineGunButton, 1);
    weapons.FireBulletsNow(true);
    Step();
    EXPECT_EQ(weapons.MiniGunLauncherA->Shots(), 2);
    EXPECT_EQ(weapons.MiniGunLauncherB->Shots(), 2);
    EXPECT_EQ(weapons.MissileLuncherA->Shots(), 0);
    // Both triggers are let go before the missile button is held, so the machine guns' count must
    // stand still at 2 while each missile launcher fires once.
    control_registry::Unhold(CarWeaponSystem::MachineGunButton, 1);
    weapons.FireBulletsNow(false);
    control_registry::Hold(CarWeaponSystem::MissileButton, 1);
    Step();
    EXPECT_EQ(weapons.MiniGunLauncherA->Shots(), 2);
    EXPECT_EQ(weapons.MissileLuncherA->Shots(), 1);
    EXPECT_EQ(weapons.MissileLuncgerB->Shots(), 1);
}

TEST_F(CarAddOns, ACarInTheAirKeepsItsRotationFrozenPastTheThresholdUntilItIsOverGroundAgain) {
    AddObject("Lot").SetPosition({0, -.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
    Object& car = AddObject("Car").SetPosition({0, 30, 0});
    // Without gravity the car hangs where it is put, so height changes only when the test moves
    // it.
    auto& body = car.Add<Rigidbody>(1000.f).SetGravity(false);
    car.Add<BoxCollider>(Vec3(2, 1, 4), Vec3(0, 1, 0));
    auto& helper = car.Add<SteerHelperCustom>();
    helper.rb = body;
    Wait(.1s);
    EXPECT_EQ(body.Constraints(), Freeze::Rotation);
    // Looks once a second, so that a release part of the way through the long flight would be
    // noticed too.
    for (int second = 1; second <= 7; ++second) {
        Wait(1s);
        EXPECT_EQ(body.Constraints(), Freeze::Rotation) << second << " s";
    }
    // The lot's top is at y = 0 and the car's box begins half a metre above its origin, so here it
    // hovers 5.5 m up. That already counts as grounded: touching is not needed.
    car.SetPosition({0, 5, 0});
    Wait(.1s);
    EXPECT_TRUE(helper.GetGrounded());
    EXPECT_EQ(body.Constraints(), Freeze::None);
    car.SetPosition({0, 30, 0});
    Wait(.1s);
    EXPECT_EQ(body.Constraints(), Freeze::Rotation) << "a second flight is held again";
}

class Struck : public Component, public Zorvik::IHitable {
public:
    void ApplyDamage(float amount, bool) override { taken += amount; }
    float taken = 0;
};

TEST_F(CarAddOns, ACarHurtsWhatItRunsIntoOnlyAtSpeed) {
    // The two speeds lie on either side of the 6 m/s that the check below uses to choose what to
    // expect.
    for (const float speed : {12.f, 3.f}) {
        Object& car = AddObject("Car").SetPosition({0, 0, 0});
        car.Add<Rigidbody>(1000.f).SetGravity(false).SetVelocity({0, 0, speed});
        car.Add<BoxCollider>(Vec3(2, 1, 4));
        const float perSpeed = car.Add<CarRam>().damagePerSpeed;
        // The car's nose is at z = 2 and the wall's face at z = 4.5. The gap of 2.5 m takes about
        // 0.2 s at 12 m/s and 0.8 s at 3 m/s, so both cars arrive within the second.
        Object& wall = AddObject("Wall").SetPosition({0, 0, 5});
        wall.Add<BoxCollider>(Vec3(4, 2, 1));
        auto& struck = wall.Add<Struck>();
        Wait(1s);
        if (speed > 6) {
            EXPECT_NEAR(struck.taken, speed * perSpeed, 20) << speed;
        } else {
            EXPECT_EQ(struck.taken, 0) << speed;
        }
        // Both go before the next speed is tried, since the new pair is put in the same place.
        Destroy(car);
        Destroy(wall);
        Step();
    }
}

}  // namespace

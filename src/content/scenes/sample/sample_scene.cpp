/*
 * Assembles the sample scene from builders kept in other files, then connects the pieces that need
 * one another. The street, crates and two fighters come first, because the camera follows the hero
 * and the screens bind to events of both fighters. Sound is added after the fighters, whose
 * handlers look up the sound manager when they fire.
 */
#include "content/scenes/sample/sample_scene.h"

#include "content/services/sound.h"
#include "gameplay/sample/sample_camera.h"
#include "gameplay/sample/sample_chaser.h"
#include "gameplay/sample/sample_hero.h"
#include "gameplay/sample/sample_names.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"

namespace {

// The fourth crate is stacked: at height 1.5 it rests across the two at .5 beside it.
constexpr Vec3 CrateSpots[] = {{0, .5f, 7},     {-2.6f, .5f, 15}, {-1.5f, .5f, 15.3f}, {-2.1f, 1.5f, 15.1f},
                               {1.5f, .5f, 24}, {-1, .5f, 38},    {1, .5f, -14}};

void AddCamera(Object& hero) {
    Object& object = AddObject("Camera");
    object.Add<Camera>().FieldOfView = 55;
    object.Add<AudioListener>();
    auto& follower = object.Add<SampleCamera>();
    follower.Target = hero;
    // The street puts its ground and buildings on this layer, while lamps, trees and cars stay on
    // the default one.
    follower.Walls = layers::Walls;
}

void AddSound() {
    AddObject("SoundManager", BuildSoundManager);
    AddObject("Greeting").Add<AudioSource>("welcome").PlayOnEnable = true;
}

}  // namespace

void BuildSampleScene() {
    // Higher than usual, or the houses would shade the whole street.
    AddObject("Sky").Add<Atmosphere>().Sky.sunDirection = {-.4f, .66f, -.64f};
    AddObject("Street", BuildSampleStreet);
    for (Vec3 spot : CrateSpots) AddObject("Crate", BuildSampleCrate).SetPosition(spot);
    Object& hero = AddObject("Hero", BuildSampleHero);
    Object& chaser =
        AddObject("Chaser", BuildSampleChaser).SetPosition({3.6f, 0, 29}).SetLocalEuler({0, 180, 0});
    AddCamera(hero);
    AddSound();
    // Both components are dereferenced unchecked, which holds because their builders add them.
    AddSampleScreens(*hero.Get<SampleHero>(), *chaser.Get<SampleChaser>());
}

/*
 * Builds the title stage as one object: atmosphere, camera, city, coast, rooftop and bustle are
 * the same for each shot, and only the sky and the last child depend on the one asked for. That
 * child brings the cast and the virtual cameras, while the camera here carries the rig and the
 * listener.
 */
#include "content/scenes/title/title_stage.h"

#include "content/scenes/title/title_set.h"
#include "content/skies.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/camera_rig.h"

using namespace title;

namespace {

void BuildCamera(Object& object) {
    auto& camera = object.Add<Camera>();
    camera.NearClip = .8f;
    // The sea reaches 1250 from the origin and the splash comes in from about 410 south of it, so
    // its far rim can be some 1660 away.
    camera.FarClip = 1800;
    object.Add<CameraRig>();
    object.Add<AudioListener>();
}

}  // namespace

void AddTitleStage(TitleShot shot) {
    AddObject("TitleStage", [shot](Object& stage) {
        // Indexed by the value of TitleShot, so the order must be that of the enum.
        constexpr std::array Shots{BuildConsentShot, BuildSplashShot, BuildStoryShot, BuildMenuShot};
        auto& atmosphere = stage.Add<Atmosphere>();
        atmosphere.Sky = shot == TitleShot::Story ? skies::Sunset : skies::Day;
        // It starts behind the camera, so that even the nearest streets stand back from the hero.
        atmosphere.Haze = {-300, 1400};

        stage.AddChild("Camera", BuildCamera);
        stage.AddChild("City", BuildCity);
        stage.AddChild("Coast", BuildCoast);
        stage.AddChild("Rooftop", BuildRooftop);
        stage.AddChild("Bustle", BuildBustle);
        stage.AddChild("Shot", Shots[static_cast<int>(shot)]);
    });
}

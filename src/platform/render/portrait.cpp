/*
 * Sets up a small studio under the owner, with a hidden subject and a camera, and returns the
 * texture that the camera is asked to draw once.
 */
#include "platform/render/portrait.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/framing.h"

namespace {

// A long lens flatters.
constexpr float FieldOfView = 22;

}  // namespace

TexturePtr AddPortrait(Object& owner, const Template& build, const PortraitOptions& options) {
    Object& studio = owner.AddChild("Portrait");
    Object& subject = studio.AddHiddenChild("Subject", build);
    // The half turn makes a camera at yaw 0 look back at the subject's front.
    Object& stand = studio.AddChild("Camera").SetLocalEuler({options.elevation, 180 + options.yaw, 0});

    auto& camera = stand.Add<Camera>();
    camera.Subject = subject;
    camera.FieldOfView = FieldOfView;
    camera.Behind = Backdrop::Color;
    camera.Background = colors::Clear;
    camera.OwnSky = StudioLight(camera);
    const TexturePtr picture = camera.DrawStill(options.size);

    const Bounds box =
        options.part.IsEmpty() ? BoundsOfTree(subject) : options.part.Transformed(subject.WorldMatrix());
    if (box.IsEmpty()) {
        Log::Error("{}: there is nothing to take a picture of", studio.Path());
    } else {
        const float distance = FitIntoView(camera, box);
        // The clip planes scale with the distance, so tiny and huge subjects both fit: at distance
        // 5 they lie at 0.05 and 50.
        camera.NearClip = distance / 100;
        camera.FarClip = distance * 10;
    }
    return picture;
}

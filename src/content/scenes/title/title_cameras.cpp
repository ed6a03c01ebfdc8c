/*
 * Turns the framing of a shot into keys and cameras for a timeline. A framing gives a subject, a
 * bearing and a place in the picture; Key works out from these where the camera stands and what it
 * looks at. AddDrift strings three such keys into a loop on a hidden camera from AddShotCamera.
 */
#include "content/scenes/title/title_cameras.h"

#include "platform/render/screen.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"

namespace title {

ShotKey Framing::Key(float time, float swing) const {
    // A wider screen only shows more at the sides, so that the subject stays in view if the window is
    // narrowed.
    constexpr float WidestAspect = 1.9f;
    const float aspect = std::min(float(Screen::Size().x) / Screen::Size().y, WidestAspect);
    // The look is turned away from the subject by this angle, which moves the subject aside. With
    // across .34 on a 16:9 screen it is atan(.34 * 1.78 * tan 24), about 15 degrees.
    const float aside = Degrees(std::atan(across * aspect * std::tan(Radians(FieldOfView / 2))));
    const Vec3 eye = subject + Euler(0, bearing + swing, 0) * Vec3(0, eyeHeight, -distance);
    return {time, eye, eye + Euler(0, bearing + swing - aside, 0) * Vec3(0, aimHeight - eyeHeight, distance)};
}

VirtualCamera& AddShotCamera(Object& parent, std::string name) {
    auto& camera = parent.AddHiddenChild(std::move(name)).Add<VirtualCamera>();
    camera.FieldOfView = FieldOfView;
    return camera;
}

VirtualCamera& AddDrift(Object& object, const Framing& framing) {
    constexpr float Swing = 4, Seconds = 28;
    VirtualCamera& camera = AddShotCamera(object, "DriftingCamera");
    auto& drift = object.Add<TimelineDirector>();
    drift.AtEnd = TimelineDirector::Ending::Loop;
    // The swing goes from 4 to -4 degrees at 14 s and back to 4 at 28 s. The first and last keys
    // are the same view, so the loop has no jump.
    drift.Script.Shot(camera.Self(),
                      {framing.Key(0, Swing), framing.Key(Seconds / 2, -Swing), framing.Key(Seconds, Swing)});
    return camera;
}

}  // namespace title

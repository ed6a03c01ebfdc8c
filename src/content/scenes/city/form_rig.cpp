#include "content/scenes/city/form_rig.h"

#include "content/city/city_plan.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/play/screens_away.h"
#include "content/screens/theme.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/audio/audio_listener.h"
#include "platform/math/rotation.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/framing.h"
#include "platform/scene/spawn.h"
#include "platform/ui/widget.h"

namespace {

constexpr float CameraFarClip = 300;

// The call cameras film the form's face, which in the city's afternoon light is as often as not its shaded
// side. They take the city's sky along, with the sun over their shoulder, as the shop's pictures have it.
class SunOverTheShoulder : public Component {
    void OnLateUpdate() override {
        const Ref<Camera> camera = Self().Get<Camera>();
        if (!camera) return;
        Sky sky = Atmosphere::Current().Sky;
        sky.sunDirection = StudioLight(*camera).sunDirection;
        camera->OwnSky = sky;
    }
};

}  // namespace

Object& AddFormRig(const std::string& name) {
    return AddObject(name).SetTag(tags::Player).SetLayer(layers::Player).SetPosition(city::HeroStart());
}

Object& AddFormCamera(const std::string& name) {
    Object& eye = AddObject(name);
    auto& camera = eye.Add<Camera>();
    camera.FarClip = CameraFarClip;
    camera.Mask = LayerMask::All().Without(layers::Map);
    eye.Add<AudioListener>();
    return eye;
}

Object& AddFormControls(const FormRigParts& parts, const std::string& name) {
    return AddWidget(*parts.screens.playerControls, name).Self();
}

Object& AddCallCamera(Object& rig, const char* name, Vec3 from, Vec3 at, float fieldOfView) {
    Object& eye = rig.AddHiddenChild(name).SetLocalPose({from, LookRotation(at - from)});
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = fieldOfView;
    camera.NearClip = .1f;
    // The form alone, on the sky: a step in front of it is often inside a wall.
    camera.Subject = rig;
    eye.Add<SunOverTheShoulder>();
    eye.Add<PutsThePlayScreensAway>();
    return eye;
}

// The front camera is close on the face while the call rings, the other a step further back and off to the
// form's right while the agent talks, so that it stands beside her face and answers rather than behind it.
void ShareFormParts(const FormRigParts& parts, Object& rig, Vec3 face, PlayersData& record) {
    record.Transformation_btn = parts.screens.formSwitcher;
    record.normalCrossHair = parts.screens.normalCrossHair;
    record.lockedCrossHair = parts.screens.lockedCrossHair;
    const Vec3 aside{.5f, 0, 0};
    record.Player_FrontCamera =
        AddCallCamera(rig, "FrontCamera", face + aside + Vec3(0, .05f, 1.5f), face + aside, 40);
    record.Player_RenderCamera = AddCallCamera(rig, "CallCamera", face + Vec3(1.1f, .2f, 2.6f), face, 45);
}

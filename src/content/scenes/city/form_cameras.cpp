/*
 * Puts one `camLayringSystem` on each distinct player camera in the records, and builds the hidden
 * camera for a change of form; `AddFormTransitions` calls both once the rigs exist.
 */
#include "content/scenes/city/form_cameras.h"

#include "character/camera/camera_blend_watch.h"
#include "character/camera/camera_culling.h"
#include "character/camera/shot_camera.h"
#include "character/forms/transformation_animation_manager.h"
#include "core/layers.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/camera_rig.h"
#include "platform/sequence/virtual_camera.h"

namespace {

// Over the player's camera, which goes on drawing beneath it.
constexpr int ShotOrder = 5;
// The same reach as `CameraFarClip` in `form_rig.cpp`.
constexpr float ShotFarClip = 300;

}  // namespace

void AddFormCameras(const FormRecords& records) {
    std::vector<const Object*> done;
    for (const PlayersData& record : records) {
        // Records may share a camera: if two name the same one, the second is skipped, so it
        // doesn't get a second component.
        if (!record.PlayerCamera || std::ranges::find(done, record.PlayerCamera.Ptr()) != done.end())
            continue;
        done.push_back(record.PlayerCamera.Ptr());
        record.PlayerCamera->Add<camLayringSystem>().isPlayer = true;
    }
}

Object& AddChangeShot() {
    Object& shot = AddHiddenObject("ChangeShot");
    auto& camera = shot.Add<Camera>();
    camera.Order = ShotOrder;
    camera.FarClip = ShotFarClip;
    camera.Mask = LayerMask::All().Without(layers::Map);
    shot.Add<CameraRig>();
    shot.Add<cinemachineCheckState>();
    shot.Add<DeactiveCameraMainCM>();
    // `AddFormTransitions` finds this child by name and takes its `VirtualCamera`, so rename both
    // together.
    shot.AddHiddenChild("ShotVantage").Add<VirtualCamera>();
    return shot;
}

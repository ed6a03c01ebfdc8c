/*
 * Lends the camera for the picture and takes it back afterwards. `TakeOver` picks the view to
 * show, mixes it with the last picture during a blend and writes it to the camera. `own` holds the
 * camera's own pose and field of view for exactly as long as it is lent, and `HandBack` restores
 * them.
 */
#include "platform/sequence/camera_rig.h"

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/scene/step_smoothing.h"
#include "platform/sequence/ease.h"

namespace {

Roster<CameraRig>& Rigs() { return PerRun<Roster<CameraRig>>(); }

}  // namespace

void CameraRig::HandBackAll() {
    Rigs().ForEach([](CameraRig& rig) {
        if (!rig.active || !rig.active->Follow) rig.HandBack();
    });
}

void CameraRig::TakeOverAll() {
    // Comes first, so that the rigs read the poses it leaves.
    VirtualCamera::TrackAll();
    Rigs().ForEach([](CameraRig& rig) { rig.TakeOver(); });
}

void CameraRig::OnEnable() {
    camera = Get<Camera>();
    if (!camera) Log::Error("{}: there is no camera on its object", Describe());
    Rigs().Add(*this);
}

void CameraRig::OnDisable() {
    Rigs().Remove(*this);
    HandBack();
    active = nullptr;
    // Without a last picture `NoticeSwitch` starts no blend.
    lastShown.reset();
    blendLeft = 0;
}

void CameraRig::TakeOver() {
    if (!camera) return;
    NoticeSwitch();
    blendLeft -= Time::Delta(Clock);
    // A blend time of 0 ends here, before `blendLength` is divided by.
    if (blendLeft < Time::Tolerance) blendLeft = 0;

    // The camera's own view is now the target, so it must be back in place before it is read
    // below.
    if (!active) HandBack();
    View view = active ? View{active->Self().WorldPose(), active->FieldOfView}
                       : View{Self().WorldPose(), camera->FieldOfView};
    if (IsBlending()) {
        const float factor = Eased(Ease::InOut, 1 - blendLeft / blendLength);
        view = {Mix(blendStart.pose, view.pose, factor),
                Mix(blendStart.fieldOfView, view.fieldOfView, factor)};
    }
    // Noted even when nothing is lent, so that a later switch can blend from the camera's own
    // view.
    lastShown = view;
    if (!active && !IsBlending()) return;

    // Not taken again while lent, when the camera holds a borrowed view. The pose is the
    // unsmoothed one.
    if (!own) own = {StepSmoothing::TrueLocalPose(Self()), camera->FieldOfView};
    Self().SetWorldPose(view.pose);
    camera->FieldOfView = view.fieldOfView;
}

// A blend starts from the last picture, so one that interrupts another does not jump.
void CameraRig::NoticeSwitch() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    // By lifeline: a destroyed camera is a switch too, though its reference equals an empty one.
    if (std::exchange(active, live).Life() == live.Life() || !lastShown) return;
    blendStart = *lastShown;
    blendLeft = blendLength = live ? live->BlendTime.value_or(BlendTime) : BlendTime;
}

void CameraRig::HandBack() {
    if (!own) return;
    Self().SetLocalPose(own->pose);
    if (camera) camera->FieldOfView = own->fieldOfView;
    own.reset();
}

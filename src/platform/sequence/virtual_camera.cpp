/*
 * Lists the cameras that are on and moves each after its targets once a frame. The last in the
 * list is live, so switching it off hands over to the one before, which has been kept in place
 * meanwhile.
 */
#include "platform/sequence/virtual_camera.h"

#include "platform/base/per_run.h"

namespace {

// In the order in which they were switched on.
std::vector<VirtualCamera*>& Running() { return PerRun<std::vector<VirtualCamera*>>(); }

}  // namespace

Ref<VirtualCamera> VirtualCamera::Live() { return Running().empty() ? nullptr : Running().back(); }

void VirtualCamera::TrackAll() {
    for (VirtualCamera* camera : Running()) camera->Track();
}

void VirtualCamera::OnEnable() {
    Running().push_back(this);
    tracking = false;
}

void VirtualCamera::OnDisable() { std::erase(Running(), this); }

void VirtualCamera::Track() {
    if (Follow) {
        const Vec3 place = Follow->Position() + Euler(0, Follow->WorldEuler().y, 0) * FollowOffset;
        Self().SetPosition(Lerp(Position(), place, CatchUp(FollowDamping)));
    }
    if (LookAt) {
        // Moving comes first, so that this aims from the new place.
        const Quat facing = LookRotation(LookAt->Position() + LookOffset - Position());
        Self().SetRotation(Slerp(Self().Rotation(), facing, CatchUp(LookDamping)));
    }
    tracking = true;
}

float VirtualCamera::CatchUp(float damping) const {
    // 1 goes the whole way at once: on the first tracking after being switched on, or without
    // damping, which would otherwise divide by zero.
    return tracking && damping > 0 ? Approach(1 / damping, Time::Delta(Clock)) : 1;
}

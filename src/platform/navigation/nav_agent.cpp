/*
 * Passes the agent's public calls on to its walker and the walker's route, which hold the state of
 * the journey. The queries about place and path go through `IsOnMesh`, which may look for footing
 * afresh, so even a const one can change the walker. The crowd has the walker from `OnEnable`
 * until `OnDisable`.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/base/log.h"
#include "platform/navigation/crowd/crowd.h"
#include "platform/navigation/crowd/walker.h"
#include "platform/scene/object.h"

namespace {

// Braking ends a hair short of the mark.
constexpr float ArrivalSlack = 0.05f;

}  // namespace

NavAgent::NavAgent() : walker(std::make_unique<Walker>(*this)) {}
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsFinite(destination)) {
        Log::Error("{}: refused a destination that is not finite", Describe());
        return false;
    }
    // A builder may send off an agent that is not created yet.
    if (IsRunning() || (IsEnabled() && !IsCreated())) walker->Way().SetDestination(destination);
    return IsOnMesh();
}

std::optional<Vec3> NavAgent::Destination() const { return walker->Way().Destination(); }

void NavAgent::ResetPath() { walker->Way().ForgetDestination(); }

bool NavAgent::Warp(Vec3 position) {
    Self().SetPosition(position);
    // Forces `FindFooting` to search again, even after a hop of under a metre, which it would
    // otherwise take for a nudge along the old route.
    walker->LeaveMesh();
    if (!IsOnMesh()) return false;
    walker->PlaceObject();
    return true;
}

bool NavAgent::IsOnMesh() const { return IsRunning() && walker->FindFooting(); }

bool NavAgent::IsPathPending() const {
    if (!IsOnMesh()) return false;
    // The destination may have moved since the last aim; one that only crept is caught up with
    // here and does not count as pending.
    walker->Way().Aim();
    return !walker->Way().LeadsToGoal() && Destination();
}

bool NavAgent::HasPath() const { return IsOnMesh() && walker->Way().HasPath(); }

float NavAgent::RemainingDistance() const {
    if (!Destination()) return 0;
    if (!HasPath() || IsPathPending()) return Length(Flat(*Destination() - Position()));
    return walker->Way().RemainingDistance();
}

bool NavAgent::HasArrived() const {
    // The distance alone would not do, being 0 without a destination and a straight line while a
    // path is pending. With a `StoppingDistance` of 2, arrival begins at 2.05 m.
    return HasPath() && !IsPathPending() && RemainingDistance() <= StoppingDistance + ArrivalSlack;
}

Vec3 NavAgent::Velocity() const { return walker->Velocity(); }

void NavAgent::OnEnable() { crowd::Add(*walker); }

void NavAgent::OnDisable() {
    crowd::Remove(*walker);
    walker->LeaveMesh();
    ResetPath();
    Stopped = false;
}

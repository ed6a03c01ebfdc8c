/*
 * Moves every object tagged for it along the tagged way-points. Both lists are gathered once at
 * the start; each frame `KeepOnPath` first brings an object's index back into the list by the
 * chosen end rule, and `MoveAlong` then turns it, moves it and advances the index on arrival. An
 * index may therefore lie one past either end between frames.
 */
#include "character/kit_addons/move_cam.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/scene/find.h"

namespace {
constexpr const char* MovedTag = "InstanceToMove";
constexpr const char* WaypointTag = "Waypoint";
// A way-point other than the one just reached, where there is another.
int AnyOtherThan(int reached, int count) {
    // With no other way-point to choose, the first is the answer.
    if (count < 2) return 0;
    const int pick = Random::Range(0, count - 1);
    // Shifting the picks from `reached` upward skips it without drawing again: with 2 reached out
    // of 5, picks 0 and 1 stand, while 2 and 3 become 3 and 4.
    return pick >= reached ? pick + 1 : pick;
}

}  // namespace

void moveCam::OnStart() {
    instancesToMove = FindAllWithTag(MovedTag);
    waypoints = FindAllWithTag(WaypointTag);
    // Speeds and indices run parallel to `instancesToMove`, so the three must keep the same size
    // and order.
    movementSpeeds.assign(instancesToMove.size(), 0);
    nextWaypointIndices.assign(instancesToMove.size(), 0);
    AssignSpeeds();
}

void moveCam::AssignSpeeds() {
    if (randomSpeed) randoms = true;
    for (float& speed : movementSpeeds) {
        if (randomSpeed && randoms) {
            speed = Random::Range(minRandomSpeed, maxRandomSpeed);
            randoms = false;
        } else {
            speed = constantSpeed;
        }
    }
}

void moveCam::OnUpdate() {
    AssignSpeeds();
    if (!go || waypoints.empty()) return;
    for (size_t i = 0; i < instancesToMove.size(); ++i) {
        // An object that is gone is skipped but keeps its slot, so the other indices still match.
        if (instancesToMove[i] && KeepOnPath(i)) MoveAlong(i);
    }
}

// The rule at the path's end may leave the index outside the list still (a reversal on a short path, a
// ping-pong on a path of one): then the object waits, rather than head for a way-point that is not there.
bool moveCam::KeepOnPath(size_t object) {
    // Signed, because the index can be -1 and would compare as a huge number against an unsigned
    // size.
    const int count = static_cast<int>(waypoints.size());
    int& index = nextWaypointIndices[object];
    if (index >= 0 && index < count) return true;
    float& speed = movementSpeeds[object];
    switch (pathBehaviour) {
        // The index stays outside the list, so the object rests from then on.
        case PathCompleteBehaviour::Stop: return false;
        // The remainder of a negative number is negative in C++, hence the added count: with four
        // way-points, 4 becomes 0 and -1 becomes 3.
        case PathCompleteBehaviour::Loop: index = ((index % count) + count) % count; break;
        case PathCompleteBehaviour::Reverse:
            // Steps back over the way-point just reached: past the end of four, index 4 becomes 2,
            // the neighbour of 3.
            index += speed > 0 ? -2 : 2;
            speed = -speed;
            break;
        case PathCompleteBehaviour::Random:
            // Past the end the last way-point was the one reached; below zero it was the first.
            index = AnyOtherThan(index >= count ? count - 1 : 0, count);
            break;
        case PathCompleteBehaviour::PingPong: index = 1; break;
    }
    return index >= 0 && index < count;
}

void moveCam::MoveAlong(size_t object) {
    Object& moved = *instancesToMove[object];
    int& index = nextWaypointIndices[object];
    const Ref<Object>& waypoint = waypoints[index];
    if (!waypoint) return;
    const Vec3 target = waypoint->Position();
    const float speed = movementSpeeds[object];
    const Vec3 toward = target - moved.Position();
    // At the target itself there is no direction to face, so the rotation is left alone.
    if (SquaredLength(toward) > 0) {
        const Quat facing = LookRotation(toward);
        moved.SetRotation(Slerp(moved.Rotation(), facing, Time::Delta() * rotationSpeed));
    }
    // The sign of the speed only tells which way the list is walked, so the distance uses its
    // size; the step stops at the target instead of overshooting.
    moved.SetPosition(MoveTowards(moved.Position(), target, std::abs(speed) * Time::Delta()));
    // `distanceFromWP` is compared with a squared length: a value of 4 means within 2 metres.
    if (SquaredLength(target - moved.Position()) < distanceFromWP) index += speed > 0 ? 1 : -1;
}

/*
 * Hangs its object under the active form's model and samples the navigation mesh round wherever
 * that object is. Until a model has been found, points are drawn round the place where the object
 * already stands.
 */
#include "world/spawning/random_point_on_nav_mesh.h"

#include "character/hub/robot_controller.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/object.h"
#include "world/spawning/population_reach.h"

namespace {

// The forms' rigs are all up by then.
constexpr float FirstFollowDelay = 2;

}  // namespace

void RandomPointOnNavMesh::OnEnable() {
    Instance = this;
    CallAfter(FirstFollowDelay, &RandomPointOnNavMesh::SetActivePlayer);
}

void RandomPointOnNavMesh::SetActivePlayer() {
    playerTransform = spawning::ThePlayer();
    if (!playerTransform) return;
    Self().SetParent(playerTransform, Keep::LocalPose);
    const bool robotRig = static_cast<bool>(playerTransform->Get<Zorvik::RobotController>());
    // The offset is in the model's own space, so the centre turns with the model. A model without
    // a `RobotController` gets the car's offset.
    Self().SetLocalPosition(robotRig ? robotSpawningOffset : carSpawningOffset);
}

bool RandomPointOnNavMesh::RandomPoint(Vec3& result) {
    const Vec3 centre = Position();
    // The limit is a float: 2.5 lets attempts 0, 1 and 2 run, and 0 or less runs none and fails.
    for (int attempt = 0; maximumTriesToFindPoint > static_cast<float>(attempt); ++attempt) {
        const Vec3 candidate = centre + Random::InsideUnitSphere() * range;
        // The draw and the snap to the ground each reach up to `range`, so with a range of 10 a
        // point may lie nearly 20 from the centre.
        if (auto ground = Navigation::Sample(candidate, range, nav_areas::Walkable)) {
            result = *ground;
            return true;
        }
    }
    result = Vec3(0);
    return false;
}

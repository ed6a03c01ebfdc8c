// The centre that roaming enemies spawn round: it rides on the active form's model, a little ahead of it,
// and hands out random walkable points near it.
//
//     Vec3 there;
//     if (RandomPointOnNavMesh::Instance->RandomPoint(there)) enemy.SetPosition(there);
#pragma once

#include "platform/scene/component.h"

class RandomPointOnNavMesh : public Component {
public:
    // The last one enabled.
    static inline Ref<RandomPointOnNavMesh> Instance;

    // Where the centre sits on the robot's rig, and on every other form's.
    Vec3 robotSpawningOffset{0};
    Vec3 carSpawningOffset{0};
    // How far from the centre a point may be drawn, and how far it may then be from the ground.
    float range = 0;
    // Samples per request; 2.5 gives three.
    float maximumTriesToFindPoint = 5;
    Ref<Object> playerTransform;

    // Rides on the active form's model. Called by every change of form.
    void SetActivePlayer();
    // A walkable point near the centre; (0, 0, 0) and false when every try missed.
    bool RandomPoint(Vec3& result);

private:
    void OnEnable() override;
};

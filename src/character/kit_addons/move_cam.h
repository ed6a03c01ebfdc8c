// Sends every object tagged "InstanceToMove" along the objects tagged "Waypoint", in the order that the scene
// finds them: a blimp over the roofs, gulls round a mast. What an object does past the last way-point is
// `pathBehaviour`; under `Random` it goes on to any other way-point.
//
//     auto& mover = AddObject("Blimps").Add<moveCam>();
//     mover.pathBehaviour = moveCam::PathCompleteBehaviour::Loop;
//     mover.constantSpeed = 6;
#pragma once

#include <vector>

#include "platform/scene/component.h"

class moveCam : public Component {
public:
    enum class PathCompleteBehaviour { Stop = 0, Loop = 1, Reverse = 2, Random = 3, PingPong = 4 };

    PathCompleteBehaviour pathBehaviour = PathCompleteBehaviour::Stop;
    std::vector<Ref<Object>> waypoints;
    std::vector<Ref<Object>> instancesToMove;
    // Squared metres: nearer than this, a way-point is reached.
    float distanceFromWP = 1;
    // Metres a second.
    float constantSpeed = 5;
    float minRandomSpeed = 2, maxRandomSpeed = 8;
    // Only the first object gets a random speed; `randoms` is its turn.
    bool randomSpeed = false;
    bool randoms = true;
    float rotationSpeed = 5;
    bool go = true;
    std::vector<float> movementSpeeds;
    std::vector<int> nextWaypointIndices;

private:
    void OnStart() override;
    void OnUpdate() override;

    void AssignSpeeds();
    // False when the object goes no further for now.
    bool KeepOnPath(size_t object);
    void MoveAlong(size_t object);
};

// The moving part of a `NavAgent`: it ties the agent's object to its route. For the navigation folder only.
#pragma once

#include "platform/navigation/crowd/avoidance.h"
#include "platform/navigation/crowd/route.h"
#include "platform/navigation/nav_agent.h"

class Walker {
public:
    explicit Walker(const NavAgent& agent) : agent(agent) {}

    uint64_t Serial() const { return agent.Serial(); }
    Route& Way() { return route; }
    Vec3 Velocity() const { return velocity; }

    // Whether it is on the mesh. Looks afresh if it was not, or if the mesh, the mask or its place has
    // changed.
    bool FindFooting();
    void LeaveMesh();
    void PlaceObject();

    // A frame's work, in order, once it has found its footing.
    void FollowObject(float seconds);
    CrowdMember Intent(float seconds);
    void Move(const CrowdMember& member, float seconds);

private:
    void FaceForward(float seconds);

    const NavAgent& agent;
    Route route;
    NavPoint corner;  // the one that it makes for in this frame, if any
    Vec3 velocity;
    double squeezesUntil = 0;
    Vec3 lastSeen;  // where the object was left; any difference is somebody else's doing
};

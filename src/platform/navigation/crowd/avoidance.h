// Keeps agents out of each other: they sidestep whom they would soon meet, and are eased apart where they
// overlap all the same. For the crowd only. All vectors are level.
#pragma once

#include <span>

#include "platform/math/vector.h"

struct CrowdMember {
    Vec3 feet;
    float radius = 0;
    float height = 0;
    Vec3 velocity;
    Vec3 wanted;        // the velocity that it would like; zero when it means to stand
    float wayLeft = 0;  // whoever is farther off than this is not in its way
    // It has no room to step aside, so it brushes through those who come the other way.
    bool squeezing = false;

    // Filled in by `Avoid`.
    Vec3 sidestep;  // a velocity, to add to the wanted one
    Vec3 overlap;   // the move that would get it clear
};

void Avoid(std::span<CrowdMember> members);

// A flat yard of 120 m, several tiles wide, for the navigation tests to build on.
#pragma once

#include "platform/navigation/nav_mesh.h"
#include "support/platform_test.h"

class Yard : public PlatformTest {
protected:
    static constexpr NavArea Road{nav_areas::FirstGameIndex};
    static constexpr Bounds Tower{{-10, 0, -10}, {10, 90, 10}};

    Yard() { LayGround(); }

    void LayGround() { mesh = AddObject("Ground").Add<NavMesh>().AddBox({{-60, -1, -60}, {60, 0, 60}}); }
    void Block(const Bounds& box) { mesh->AddBox(box, nav_areas::Obstacle); }

    Ref<NavMesh> mesh;
};

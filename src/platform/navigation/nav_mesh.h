// The ground that agents walk on and `Navigation` searches. A scene has one at most, which content fills.
//
//     auto& ground = AddObject("Navigation").Add<NavMesh>();
//     ground.AddBox({{-320, -1, -320}, {320, 0, 320}});
//     ground.AddBox(towerBounds, nav_areas::Obstacle);
//
// It bakes when it is created, and again on first use after any change. Geometry is in world space, whatever
// the object's pose. The top surface decides the area, and of two level ones that added later. A gap must be
// 2.5 m wide to be sure of a way through, and a step of up to 0.5 m is no hindrance.
#pragma once

#include <memory>

#include "platform/math/rotation.h"
#include "platform/navigation/bake/nav_geometry.h"
#include "platform/scene/component.h"

class NavSurface;
class NavView;
struct Mesh;

class NavMesh : public EngineComponent {
public:
    NavMesh();
    ~NavMesh() override;

    // Solid: its top is ground, its inside is not. `rotation` turns it about its middle.
    NavMesh& AddBox(const Bounds& box, NavArea area = nav_areas::Walkable, Quat rotation = NoRotation);
    // Its gentle upward faces are ground. As an obstacle it is solid, and must then be closed underneath.
    NavMesh& AddMesh(const Mesh& mesh, const Mat4& placement, NavArea area = nav_areas::Walkable);
    // Paths count a metre of that area as `cost` metres: 1 unless set, and never less.
    NavMesh& SetCost(NavArea area, float cost);

    // For the navigation folder: the running mesh as seen through a mask, or null. Not to be kept.
    static NavView* View(NavAreaMask areas);

    void OnEnable() override;

private:
    bool Accepts(NavArea area) const;
    NavMesh& AddPiece(std::vector<NavTriangle> triangles, const Mat4& placement, NavArea area, bool solid);
    NavSurface& Baked();

    NavGeometry geometry;
    std::unique_ptr<NavSurface> surface;
};

/*
 * Gathers pieces of ground and obstacles in world space and bakes them into a surface when one is
 * needed. Each accepted piece or cost drops the surface, and `Baked` makes the next one, so a run
 * of additions costs a single bake. `View` serves the mesh that was enabled last, and what it
 * returns ends with that surface.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/navigation/surface/nav_surface.h"
#include "platform/render/mesh.h"

namespace {

Ref<NavMesh>& Newest() { return PerRun<Ref<NavMesh>>(); }

// One metre a side, round the origin.
std::vector<NavTriangle> CubeTriangles() {
    const std::array axes{axis::Right, axis::Up, axis::Forward};
    std::vector<NavTriangle> triangles;
    for (size_t i = 0; i < axes.size(); ++i) {
        for (float side : {-0.5f, 0.5f}) {
            const Vec3 middle = axes[i] * side;
            // `u` carries the sign of `side` and `v` does not, so the winding reverses between
            // opposite faces and both turn the same way as seen from outside.
            const Vec3 u = axes[(i + 1) % 3] * side;
            const Vec3 v = axes[(i + 2) % 3] / 2.f;
            triangles.push_back({middle - u - v, middle + u - v, middle + u + v});
            triangles.push_back({middle - u - v, middle + u + v, middle - u + v});
        }
    }
    return triangles;
}

}  // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::AddBox(const Bounds& box, NavArea area, Quat rotation) {
    // The unit cube is stretched, turned and then moved: a box from (-320, -1, -320) to (320, 0,
    // 320) scales it by (640, 1, 640) about (0, -0.5, 0).
    return AddPiece(CubeTriangles(), Compose(box.Center(), rotation, box.Size()), area, true);
}

NavMesh& NavMesh::AddMesh(const Mesh& mesh, const Mat4& placement, NavArea area) {
    const auto corner = [&](int index) { return mesh.vertices.at(mesh.indices[index]).position; };
    std::vector<NavTriangle> triangles;
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        triangles.push_back({corner(3 * i), corner(3 * i + 1), corner(3 * i + 2)});
    }
    return AddPiece(std::move(triangles), placement, area, area == nav_areas::Obstacle);
}

NavMesh& NavMesh::SetCost(NavArea area, float cost) {
    if (cost < 1) {
        Log::Error("{}: a cost of {} is below 1", Describe(), cost);
    } else if (Accepts(area)) {
        // Kept as the excess over 1, which `NavSurface::Cost` adds back: a cost of 3 is stored as
        // 2.
        geometry.extraCosts[area.index] = cost - 1;
        surface.reset();
    }
    return *this;
}

NavView* NavMesh::View(NavAreaMask areas) {
    NavMesh* mesh = Newest().Ptr();
    // The first call after a change bears the whole bake.
    return mesh && mesh->IsRunning() ? &mesh->Baked().View(areas) : nullptr;
}

void NavMesh::OnEnable() {
    if (Newest() && Newest().Ptr() != this && Newest()->IsRunning()) {
        Log::Error("{}: there is a navigation mesh already", Describe());
    }
    // The newcomer takes over even when the error above was logged.
    Newest() = *this;
    Baked();
}

bool NavMesh::Accepts(NavArea area) const {
    if (area.index >= NavArea::Count) Log::Error("{}: there is no area {}", Describe(), area.index);
    return area.index < NavArea::Count;
}

NavMesh& NavMesh::AddPiece(std::vector<NavTriangle> triangles, const Mat4& placement, NavArea area,
                           bool solid) {
    if (triangles.empty() || !Accepts(area)) return *this;
    // Multiplying by all ones sums each row, so a NaN or an infinity anywhere in the matrix shows
    // up in the result.
    if (!IsFinite(placement * Vec4(1))) {
        Log::Error("{}: refused geometry that is not finite", Describe());
        return *this;
    }
    NavPiece piece{std::move(triangles), {}, area, solid};
    // A mirroring placement, such as a scale of (-1, 1, 1), reverses the winding and would turn
    // upward faces down. Swapping two corners turns them back.
    const bool mirrored = glm::determinant(placement) < 0;
    for (NavTriangle& triangle : piece.triangles) {
        if (mirrored) std::swap(triangle[1], triangle[2]);
        for (Vec3& corner : triangle) {
            corner = TransformPoint(placement, corner);
            piece.bounds.Include(corner);
        }
    }
    // `GroundHeights` sizes its grid by these bounds, so an obstacle out beyond the ground adds no
    // squares to it.
    if (area != nav_areas::Obstacle) geometry.groundBounds.Include(piece.bounds);
    geometry.pieces.push_back(std::move(piece));
    surface.reset();
    return *this;
}

NavSurface& NavMesh::Baked() {
    if (!surface) surface = std::make_unique<NavSurface>(geometry);
    return *surface;
}

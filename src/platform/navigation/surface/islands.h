// Which polygons can be reached from which. Knowing it beforehand spares the dearest search of all, the one
// that tries the whole city and fails. For `NavView` only.
#pragma once

#include <vector>

#include <recastnavigation/DetourNavMesh.h>

#include "platform/math/geometry.h"
#include "platform/navigation/nav_area.h"

class Islands {
public:
    static constexpr int None = -1;

    Islands(const dtNavMesh& mesh, NavAreaMask areas);

    // `None` for a polygon outside the mask.
    int Of(dtPolyRef polygon) const {
        return labels[mesh.decodePolyIdTile(polygon)][mesh.decodePolyIdPoly(polygon)];
    }
    const Bounds& Extent(int island) const { return extents[island]; }
    const Bounds& WholeExtent() const { return wholeExtent; }

private:
    void Flood(dtPolyRef seed, NavAreaMask areas);

    const dtNavMesh& mesh;
    std::vector<std::vector<int>> labels;  // by tile and polygon
    std::vector<Bounds> extents;
    Bounds wholeExtent;
};

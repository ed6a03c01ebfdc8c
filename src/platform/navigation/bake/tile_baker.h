// Bakes geometry into polygons, tile by tile on every core. The result does not depend on the threads.
// For `NavSurface` only.
#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include "platform/navigation/bake/nav_geometry.h"

namespace nav_bake {

// Sets up a fresh `mesh`. A polygon's flags are the bit of its area.
void Bake(const NavGeometry& geometry, dtNavMesh& mesh);

}  // namespace nav_bake

// The shapes in the sky, for the renderer. A vertex's position is a direction, and its glow says how much of
// its own colour covers the sky's.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/sky.h"

namespace sky_meshes {

MeshPtr Dome();
MeshPtr SunAndStars(const Sky& sky);
MeshPtr Clouds(const Sky& sky);

}  // namespace sky_meshes

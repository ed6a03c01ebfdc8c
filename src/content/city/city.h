// The city scene's static world: ground, shore, buildings, street furniture, their colliders, the unseen rim,
// the navigation mesh and the late-afternoon light, all from the plan in `city_plan.h`.
//
//     AddObject("City", city::BuildCity);
//     mapPlane.Add<Model>(...).material->texture = city::MapPicture();  // stretched over city::MapArea()
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace city {

// Adds the city under `root`, with an `Atmosphere` on it. About a second and a half on a desktop.
void BuildCity(Object& root);

// The plan seen from above with north up: roads, blocks coloured by district, the park, the harbour and the
// sea. Drawn once and shared.
TexturePtr MapPicture();
// What it covers in the world: x runs east, y north (the world's z).
Rect MapArea();

}  // namespace city

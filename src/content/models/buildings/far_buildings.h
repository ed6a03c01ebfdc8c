// The city's buildings as they are seen from more than a block away: the same size and colours as the
// models in `buildings.h`, in a twentieth of their triangles. Each is a hair smaller than its near model, so
// it hides inside that one wherever both are drawn.
//
//     batch.Add(models::FarShop(plan), foot);  // always; the near `models::Shop(plan)` only up close
#pragma once

#include "content/models/buildings/buildings.h"

namespace models {

ModelData FarTower(const TowerPlan& plan);
ModelData FarShop(const ShopPlan& plan);
ModelData FarHouse(const HousePlan& plan);

}  // namespace models

// Buildings to be seen from the air or from afar: a tenth of a shop's triangles for each metre of wall, and
// no doors. Each stands on the middle of its square footprint.
#pragma once

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

enum class Crown {
    Spire,  // stepped back twice, under a needle
    Slope,  // cut off at a slant
    Dome    // on an eight-sided shaft
};

struct SkyscraperPlan {
    Crown crown = Crown::Spire;
    int storeys = 16;
    Color walls = palette::Cream;
    Color glass = palette::Blue;

    bool operator==(const SkyscraperPlan&) const = default;
};

namespace models {

// 20 m a side.
ModelData Skyscraper(const SkyscraperPlan& plan);
// These two are 18 m a side: one with a flat roof, and one under tiles.
ModelData Flats(int storeys, Color walls);
ModelData Mansion(int storeys, Color walls, Color tiles);
// 8 m by 12.
ModelData Cottage(Color walls, Color tiles);
// 7 m tall.
ModelData FarTree(Color leaves);

}  // namespace models

namespace fittings {

inline constexpr float FarStoreyHeight = 3.6f;

// Four walls that stand on the origin, with a grid of windows.
void GlazedBlock(ModelBuilder& m, float width, int storeys, Color walls, Color glass);

}  // namespace fittings

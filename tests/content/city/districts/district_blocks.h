// Blocks as the city plan lays them out, for laying districts on without the rest of the city.
#pragma once

#include "content/city/city_plan.h"

inline city::BlockSpot SpotAt(int column, int row, city::District district) {
    constexpr float Inset = city::RoadWidth / 2 + city::PavementWidth;
    const Vec3 corner{-city::HalfSize + city::BlockPitch * float(column), 0,
                      -city::HalfSize + city::BlockPitch * float(row)};
    return {.column = column,
            .row = row,
            .district = district,
            .area = {corner + Vec3(Inset, 0, Inset),
                     corner + Vec3(city::BlockPitch - Inset, 0, city::BlockPitch - Inset)}};
}

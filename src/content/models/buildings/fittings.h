// The pieces that buildings share. Whatever belongs on a wall is built against z = 0, facing +z.
#pragma once

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace fittings {

// How far each flat layer stands off the one behind it: enough not to flicker from across the city.
inline constexpr float Proud = .04f;
inline constexpr Color WindowGlass = Lerp(palette::Blue, palette::Sky, .35f);

enum class Wall { Front, Side, Back };

// Calls `add` for each wall of a block of this size, and moves what it adds onto that wall.
void OnEachWall(ModelBuilder& m, Vec3 size, const std::function<void(Wall wall, float length)>& add);

// A row of windows across a wall, centred at `height`.
void AddWindows(ModelBuilder& m, float wallLength, float height);
// Centred on the origin.
Placement& AddWindow(ModelBuilder& m, Vec2 size);
// Glass with a streak of sky in it, centred on the origin.
Placement& AddPane(ModelBuilder& m, Vec2 size, Color glass = WindowGlass);
// Standing on the origin.
Placement& AddDoor(ModelBuilder& m, Color color);

// A cornice and a low parapet round a deck at `size.y`.
void AddFlatRoof(ModelBuilder& m, Vec3 size, Color cornice);
// These stand on the origin.
Placement& AddAirConditioner(ModelBuilder& m);
Placement& AddWaterTank(ModelBuilder& m);

}  // namespace fittings

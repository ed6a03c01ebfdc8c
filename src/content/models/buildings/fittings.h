// The pieces that buildings share. Whatever belongs on a wall is built against z = 0, facing +z.
#pragma once

#include <functional>

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace fittings {

// How far each flat layer stands off the one behind it: enough not to flicker from across the city.
inline constexpr float Proud = .04f;
inline constexpr Color WindowGlass = Lerp(palette::Blue, palette::Sky, .35f);
inline constexpr Color Deck = Lerp(palette::Steel, palette::Slate, .4f);

enum class Wall { Front, Side, Back };

// The slice round a block of this size, for lofting walls and ledges.
Slice Girth(Vec3 size, float height, float overhang = 0);

// Its four walls, on a stone plinth.
void AddWalls(ModelBuilder& m, Vec3 size, Color color);
// Calls `add` with each wall of such a block and its length, and moves what it adds onto that wall.
void OnEachWall(ModelBuilder& m, Vec3 size, const std::function<void(ModelBuilder&, Wall, float)>& add);
// A row across a wall, centred at `height`.
void AddWindows(ModelBuilder& m, float wallLength, float height);
// A cornice and a low parapet round a deck at `size.y`.
void AddFlatRoof(ModelBuilder& m, Vec3 size);

// To be placed through `ModelBuilder::Group`. These two are centred on the origin.
void Casement(ModelBuilder& m, Vec2 size);
// Glass with a streak of sky in it.
void Pane(ModelBuilder& m, Vec2 size, Color glass);
// These stand on it.
void Door(ModelBuilder& m, Color color);
void AirConditioner(ModelBuilder& m);
void WaterTank(ModelBuilder& m);

}  // namespace fittings

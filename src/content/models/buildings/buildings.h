// The city's buildings, each drawn from a plan. One stands on the middle of its footprint with its door
// towards +z.
//
//     const Building shop = models::Shop({.width = 12, .walls = palette::Mint});
//     object.Add<Model>(shop.model);  // and a box collider of `shop.size` round `shop.Center()`
#pragma once

#include <array>

#include "content/palette.h"
#include "platform/render/model_data.h"

struct Building {
    ModelData model;
    // Of the walls: the footprint, and the height of the flat roof or of the eaves.
    Vec3 size;
    // How far a pitched roof rises above that, to a ridge along z.
    float roofRise = 0;

    Vec3 Center() const { return {0, size.y / 2, 0}; }
};

// Offices: ribbons of glass between piers, over a lobby.
struct TowerPlan {
    float width = 16;
    float depth = 16;
    int storeys = 12;
    Color walls = palette::Cream;
    Color glass = palette::Blue;

    bool operator==(const TowerPlan&) const = default;
};

// A shop front under an awning and a sign, with flats above.
struct ShopPlan {
    float width = 10;
    float depth = 10;
    int storeys = 2;
    Color walls = palette::Coral;
    Color awning = palette::Green;

    bool operator==(const ShopPlan&) const = default;
};

// Its gable faces the street.
struct HousePlan {
    float width = 8;
    float depth = 9;
    int storeys = 2;
    Color walls = palette::Cream;
    Color roof = palette::Brick;

    bool operator==(const HousePlan&) const = default;
};

// A thing that stands on a roof, for its solid: its foot on the deck, from the roof's middle in the
// building's own frame (x across, y along its depth), and the box that it fills from there up.
struct RoofFitting {
    Vec2 spot;
    Vec3 solid;
};

namespace models {

// The stair head, the water tank and the air conditioner on a tower of that size, as the model draws them.
std::array<RoofFitting, 3> TowerRoofFittings(Vec3 size);

Building Tower(const TowerPlan& plan = {});
Building Shop(const ShopPlan& plan = {});
Building House(const HousePlan& plan = {});

}  // namespace models

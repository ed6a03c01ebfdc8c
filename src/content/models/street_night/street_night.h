// The night street of the secret mode: the row of facades, what stands on its pavements, the glow of its
// lamps and signs, the far towers, and the props that break. A facade stands on the middle of its front's
// foot and faces the street along +z; it is a front with short returns and no back, since it is only ever
// seen from the road.
//
//     batch.Add(models::Facade({.kind = FrontKind::Bar, .width = 10, .sign = "BAR"}), {x, 0, FacadeZ});
//     glows.Add(models::FacadeGlow(plan), {x, 0, FacadeZ});
#pragma once

#include <string>

#include "content/palette.h"
#include "platform/render/model_data.h"

namespace models {

// What the ground floor of a facade holds.
enum class FrontKind {
    Shop,       // a lit window under a neon sign, and its door
    Shutters,   // a closed shop: rolled steel and a side door
    Bar,        // warm windows, a padded door and a neon sign
    Tenement,   // a stair door and dark windows, under a fire escape
    Warehouse,  // a loading door under a great sign; the door itself is `WarehouseDoor`
};

// What a shop's window shows.
enum class Goods { Shelves, Washers, Cabinets, Counter, Lobby };

struct FacadePlan {
    FrontKind kind = FrontKind::Shop;
    float width = 10;
    int storeys = 2;
    Color walls = palette::Brick;
    Color neon = palette::Cyan;
    // Block letters, A to Z, 0 to 9 and spaces; empty for none.
    std::string sign;
    bool fireEscape = false;
    Goods goods = Goods::Shelves;
    // Which of the upper windows are lit.
    int seed = 0;

    bool operator==(const FacadePlan&) const = default;
};

// The height of a facade of that many storeys, to its parapet.
float FacadeHeight(const FacadePlan& plan);
// Where a fighter steps out of the front's door, across it from its middle.
float DoorwayOffset(const FacadePlan& plan);

ModelData Facade(const FacadePlan& plan);
// The light that a facade throws: the halo of its sign and of its windows, and their pools on the pavement.
// Additive, for a batch of glows.
ModelData FacadeGlow(const FacadePlan& plan);

// The warehouse's roller door, 5 m wide and 4.5 m tall, which the boss bursts.
inline constexpr Vec2 WarehouseDoorSize{5, 4.5f};
ModelData WarehouseDoor();
// A buckled slat of it, flying.
ModelData DoorSlat();
// The red work lights inside, seen once it has gone.
ModelData WarehouseInsideGlow();

// A gap in the row: a narrow alley between two blank walls, a dumpster and a bulb over a back door.
ModelData Alley(float width);
ModelData AlleyGlow(float width);

// The street itself, for `length` metres along x from the origin towards -x: the road between its two kerbs,
// with its lane marks and drains, and the pavements up to the facades and in front of the camera.
struct RoadPlan {
    float length = 10;
    float farKerb = -1.5f;  // z of the kerb under the facades' pavement
    float nearKerb = 5;     // z of the one in front
    float facades = -4.5f;  // z of the fronts
    float front = 9;        // how far the near pavement reaches

    bool operator==(const RoadPlan&) const = default;
};
ModelData RoadStretch(const RoadPlan& plan);

// Street furniture of the night. Each stands on its origin and faces +z.
// A tall lamp whose arm reaches out over the road towards -z; its lamp hangs at `LampHead`.
inline constexpr Vec3 LampHead{0, 6, -3.4f};
ModelData NightLamp();
// Its cone of light and the warm pool under it.
ModelData LampGlow();
// A lantern on a wall, 2.6 m up.
ModelData WallLantern();
ModelData WallLanternGlow();
ModelData Dumpster();
ModelData TrashBags();
ModelData NightHydrant();
ModelData Bin();
// A wooden road-works barrier with its lamps, and a chain-link fence with a no-entry sign: the street's ends.
ModelData Barrier();
ModelData BarrierGlow();
ModelData Fence(float width);
ModelData ParkedCar(Color paint);
ModelData Puddle(Color tint);

// The far skyline: a block of towers that stands `width` across, with lit windows. The glow is its own.
ModelData FarTowers(int seed, float width);
ModelData FarTowersGlow(int seed, float width);

// Props that break. Each stands on its origin.
inline constexpr Vec3 StreetCrateSize{1, 1, 1};
inline constexpr float BarrelRadius = .38f, BarrelHeight = 1.05f;
ModelData StreetCrate();
ModelData OilBarrel();
// Their broken pieces: a plank, a board and a strip of steel.
ModelData CratePlank();
ModelData CrateBoard();
ModelData BarrelShard();
ModelData BarrelLid();
// A first-aid case that glows.
ModelData FirstAidCase();

}  // namespace models

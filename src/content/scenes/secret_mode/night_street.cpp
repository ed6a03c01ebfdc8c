// The night street: shops, a bar, a club, tenements and two alleys along a two-lane road, ending at the
// gang's warehouse; lamps and neon over it, the city's towers behind and the moon above. From the start,
// the fronts span these stretches of x:
//
//     bar 25..14   shutters 14..4   noodles 4..-6   alley   tenement -10..-22   pawn -22..-32
//     hotel -32..-44   tools -44..-54   alley   arcade -58..-70   tenement -70..-81   club -81..-90
//     warehouse -90..-120
//
// The hero starts at +5, with road works behind at +8; the waves' areas close their stretches at -14, -38,
// -62 and -86, and the boss's at -112, before the fence across the road at -118.
#include "content/scenes/secret_mode/night_street.h"

#include "content/models/street_night/street_night.h"
#include "content/palette.h"
#include "content/skies.h"
#include "core/layers.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/model.h"
#include "platform/render/static_batch.h"
#include "platform/scene/spawn.h"

namespace {

using namespace palette;
using models::FacadePlan;
using models::FrontKind;
using models::Goods;

constexpr float StartX = 8, EndX = -118;
// Where the drawn street runs beyond the fight, for the widest screens.
constexpr float DrawnFrom = 40, DrawnTo = -150;
constexpr float NearZ = 2.4f, FarZ = -3.4f;
constexpr models::RoadPlan Road{
    .length = DrawnFrom - DrawnTo, .farKerb = -1.2f, .nearKerb = 5, .facades = -4.6f, .front = 10};
constexpr float FacadeZ = Road.facades;
constexpr float WallHeight = 6;
constexpr float LampSpacing = 17;

// The areas that close each wave's stretch, from the first to the boss's.
constexpr float WaveX[NightStreet::Waves] = {-14, -38, -62, -86, -112};
constexpr float WaveWidth = 3;
// Out of sight to the right of the last area, on the way to the next.
constexpr float ComingIn = 13;

constexpr Color Neon[] = {Color::Hex(0xFF3FA4), Color::Hex(0x39F0FF), Color::Hex(0xFF7A2E),
                          Color::Hex(0xB06BFF), Color::Hex(0x6BFF8A), Color::Hex(0xFFE14A)};

struct Lot {
    // The middle of its front, along x, and its facade; or, when `alley` is set, an alley that wide.
    float x;
    FacadePlan plan;
    float alley = 0;
};

// From the start towards the end, each lot's width taken by the one before.
const std::vector<Lot>& Lots() {
    static const std::vector<Lot> lots = [] {
        const Color plaster = Lerp(Cream, Steel, .45f), soot = Lerp(Brick, Slate, .35f),
                    stone = Lerp(Sand, Steel, .5f);
        // clang-format off
        const std::vector<std::pair<FacadePlan, float>> row = {
            {{.kind = FrontKind::Tenement, .width = 11, .storeys = 3, .walls = soot, .fireEscape = true, .seed = 1}, 0},
            {{.kind = FrontKind::Shop, .width = 10, .storeys = 1, .walls = Lerp(Mint, Slate, .5f), .neon = Neon[1], .sign = "LAUNDRY", .goods = Goods::Washers, .seed = 2}, 0},
            {{.kind = FrontKind::Bar, .width = 11, .storeys = 1, .walls = Lerp(Brick, Ink, .25f), .neon = Neon[0], .sign = "BAR", .seed = 3}, 0},
            {{.kind = FrontKind::Shutters, .width = 10, .walls = plaster, .neon = Neon[2], .seed = 4}, 0},
            {{.kind = FrontKind::Shop, .width = 10, .walls = Lerp(Coral, Slate, .45f), .neon = Neon[2], .sign = "NOODLES", .goods = Goods::Counter, .seed = 5}, 0},
            {{}, 4},
            {{.kind = FrontKind::Tenement, .width = 12, .storeys = 3, .walls = soot, .fireEscape = true, .seed = 6}, 0},
            {{.kind = FrontKind::Shop, .width = 10, .storeys = 1, .walls = stone, .neon = Neon[0], .sign = "PAWN", .seed = 7}, 0},
            {{.kind = FrontKind::Shop, .width = 12, .storeys = 3, .walls = Lerp(Violet, Slate, .6f), .neon = Neon[5], .sign = "HOTEL", .goods = Goods::Lobby, .seed = 8}, 0},
            {{.kind = FrontKind::Shutters, .width = 10, .storeys = 1, .walls = Lerp(Sand, Slate, .4f), .neon = Neon[3], .sign = "TOOLS", .seed = 9}, 0},
            {{}, 4},
            {{.kind = FrontKind::Shop, .width = 12, .walls = Lerp(Blue, Ink, .4f), .neon = Neon[3], .sign = "ARCADE", .goods = Goods::Cabinets, .seed = 10}, 0},
            {{.kind = FrontKind::Tenement, .width = 11, .storeys = 3, .walls = Lerp(Brick, Brown, .5f), .fireEscape = true, .seed = 11}, 0},
            {{.kind = FrontKind::Bar, .width = 9, .storeys = 1, .walls = Lerp(Green, Ink, .55f), .neon = Neon[4], .sign = "CLUB", .seed = 12}, 0},
            {{.kind = FrontKind::Warehouse, .width = 30, .walls = Lerp(Steel, Slate, .5f), .neon = Neon[0], .sign = "DOCK 9", .seed = 13}, 0},
            {{.kind = FrontKind::Shutters, .width = 12, .storeys = 1, .walls = plaster, .seed = 14}, 0},
            {{.kind = FrontKind::Tenement, .width = 12, .storeys = 3, .walls = soot, .fireEscape = true, .seed = 15}, 0},
            {{.kind = FrontKind::Shop, .width = 10, .storeys = 1, .walls = Lerp(Coral, Slate, .45f), .neon = Neon[4], .sign = "OPEN", .seed = 16}, 0},
        };
        // clang-format on
        std::vector<Lot> laid;
        float x = DrawnFrom + 6;
        for (const auto& [plan, alley] : row) {
            const float width = alley > 0 ? alley : plan.width;
            laid.push_back({x - width / 2, plan, alley});
            x -= width;
        }
        return laid;
    }();
    return lots;
}

// The lot whose front stands over `x`.
const Lot& LotAt(float x) {
    for (const Lot& lot : Lots()) {
        const float width = lot.alley > 0 ? lot.alley : lot.plan.width;
        if (std::abs(lot.x - x) <= width / 2) return lot;
    }
    return Lots().back();
}

Vec3 Doorway(const Lot& lot) { return {lot.x + models::DoorwayOffset(lot.plan), 0, FarZ + .4f}; }

void LaySky(Object& root) {
    auto& atmosphere = root.Add<Atmosphere>();
    ::Sky sky = skies::Night;
    // The moon hangs a little to the right, over the rooftops, and lights the street cold and from behind.
    sky.sunDirection = Normalized(Vec3(-.25f, .3f, -.92f));
    sky.sunDisc = Color::Hex(0xF2F4FF);
    sky.sunGlow = Color::Hex(0x8FA8FF).WithAlpha(.55f);
    sky.sunlight = {.16f, .19f, .26f};
    sky.lightFromAbove = {.30f, .34f, .52f};
    sky.lightFromBelow = {.26f, .22f, .36f};
    sky.clouds = 10;
    sky.stars = 360;
    atmosphere.Sky = sky;
    atmosphere.Haze = {18, 150};
}

void LayStreet(Object& root, StaticBatch& scenery, StaticBatch& glows) {
    scenery.Add(models::RoadStretch(Road), {DrawnFrom, 0, 0});
    for (const Lot& lot : Lots()) {
        const Vec3 foot{lot.x, 0, FacadeZ};
        if (lot.alley > 0) {
            scenery.Add(models::Alley(lot.alley), foot);
            glows.Add(models::AlleyGlow(lot.alley), foot);
            continue;
        }
        scenery.Add(models::Facade(lot.plan), foot);
        // A closed shop with no sign and no flat over it throws no light at all.
        if (const ModelData glow = models::FacadeGlow(lot.plan); glow.mesh->TriangleCount() > 0)
            glows.Add(glow, foot);
        if (lot.plan.kind == FrontKind::Tenement || lot.plan.kind == FrontKind::Shutters) {
            const Vec3 lantern = foot + Vec3(-lot.plan.width / 2 + 1.2f, 0, 0);
            scenery.Add(models::WallLantern(), lantern);
            glows.Add(models::WallLanternGlow(), lantern);
        }
    }
    // Lights over the warehouse's loading door, and its door on its own, for the boss to burst.
    const Lot& warehouse = LotAt(WaveX[4]);
    for (float side : {-1.f, 1.f}) {
        const Vec3 lantern{warehouse.x + side * (models::WarehouseDoorSize.x / 2 + 1.6f), 0, FacadeZ};
        scenery.Add(models::WallLantern(), lantern);
        glows.Add(models::WallLanternGlow(), lantern);
    }
    // Goods stacked against its wall either side, out of the fight's way.
    for (float side : {-1.f, 1.f}) {
        const Vec3 stack{warehouse.x + side * 9, .15f, FacadeZ + .6f};
        scenery.Add(models::StreetCrate(), stack);
        scenery.Add(models::StreetCrate(), stack + Vec3(side * 1.05f, 0, .1f), Euler(0, 8, 0));
        scenery.Add(models::StreetCrate(), stack + Vec3(side * .5f, 1, 0), Euler(0, -6, 0));
        scenery.Add(models::OilBarrel(), stack + Vec3(side * 2.4f, 0, .15f));
        scenery.Add(models::OilBarrel(), stack + Vec3(side * 3.2f, 0, -.1f));
    }
    Object& door = root.AddChild("WarehouseDoor").SetPosition({warehouse.x, 0, FacadeZ + .12f});
    door.Add<Model>(models::WarehouseDoor());
}

// Lamps over the road, and what stands on both pavements.
void LayFurniture(StaticBatch& scenery, StaticBatch& glows) {
    // Behind the fight, on the far pavement, so that no post stands between the camera and the fighters;
    // their arms reach out over the road and light the middle of it.
    for (float x = DrawnFrom - 4; x > DrawnTo; x -= LampSpacing) {
        const Vec3 foot{x, .15f, FarZ - .35f};
        scenery.Add(models::NightLamp(), foot, Euler(0, 180, 0));
        glows.Add(models::LampGlow(), foot, Euler(0, 180, 0));
    }
    const struct {
        ModelData model;
        Vec3 at;
        float yaw;
    } things[] = {
        {models::Dumpster(), {-33.5f, .15f, FacadeZ + .8f}, 0},
        {models::TrashBags(), {-31.6f, .15f, FacadeZ + .6f}, 30},
        {models::TrashBags(), {-79.5f, .15f, FacadeZ + .5f}, 200},
        {models::Dumpster(), {-73.5f, .15f, FacadeZ + .8f}, 0},
        {models::Bin(), {-2, .15f, FacadeZ + .5f}, 0},
        {models::Bin(), {-50, .15f, FacadeZ + .5f}, 0},
        {models::NightHydrant(), {-20, .15f, Road.farKerb - .45f}, 0},
        {models::NightHydrant(), {-66, .15f, Road.farKerb - .45f}, 0},
        // A few low things on the near kerb, below the fighters' feet.
        {models::NightHydrant(), {-29, .15f, Road.nearKerb + .45f}, 0},
        {models::Bin(), {-67, .15f, Road.nearKerb + .5f}, 0},
        {models::NightHydrant(), {-97, .15f, Road.nearKerb + .45f}, 0},
        {models::ParkedCar(Lerp(Red, Ink, .35f)), {24, 0, Road.nearKerb - 1.2f}, 0},
        {models::ParkedCar(Lerp(Blue, Ink, .3f)), {-132, 0, Road.nearKerb - 1.2f}, 0},
        {models::Puddle(Neon[0]), {-6, 0, .6f}, 20},
        {models::Puddle(Neon[1]), {-47, 0, -.4f}, 160},
        {models::Puddle(Neon[3]), {-79, 0, 1}, 80},
        {models::Puddle(Neon[0]), {-103, 0, .2f}, 10},
    };
    for (const auto& [model, at, yaw] : things) scenery.Add(model, at, Euler(0, yaw, 0));
    // The road works behind the start, and the fence across the road at the end.
    for (float z : {-.2f, 2.4f}) {
        scenery.Add(models::Barrier(), {StartX + 1.5f, 0, z}, Euler(0, 90, 0));
        glows.Add(models::BarrierGlow(), {StartX + 1.5f, 0, z}, Euler(0, 90, 0));
    }
    scenery.Add(models::Fence(Road.nearKerb - FacadeZ), {EndX - 1, 0, (Road.nearKerb + FacadeZ) / 2},
                Euler(0, 90, 0));
}

void LaySkyline(Object& root) {
    StaticBatch far{{.squareSize = 120, .castsShadow = false}};
    StaticBatch lit{{.squareSize = 120, .castsShadow = false}};
    constexpr float Width = 90;
    int seed = 0;
    for (float x = DrawnFrom + 40; x > DrawnTo - 40; x -= Width) {
        const Vec3 back{x - Width / 2, 0, -70 - 14 * (seed % 2)};
        far.Add(models::FarTowers(seed, Width), back);
        lit.Add(models::FarTowersGlow(seed, Width), back);
        ++seed;
    }
    far.Build(root.AddChild("Skyline"));
    lit.Build(root.AddChild("SkylineLights"));
}

// A few crates and barrels along each wave's stretch, by the far pavement and out in the road, and the bat
// lying in the road of the third.
void LayProps(Object& root) {
    Object& props = root.AddChild("Props");
    constexpr struct {
        float along;  // from the area before, towards the wave's own
        float z;
        bool barrel;
    } spots[] = {{.25f, FarZ + .7f, false}, {.3f, FarZ + .8f, true}, {.62f, NearZ - .9f, false}};
    for (int wave = 0; wave < NightStreet::Waves; ++wave) {
        const float from = wave == 0 ? StartX - 3 : WaveX[wave - 1], to = WaveX[wave];
        // The boss's stretch keeps its props at the near end, clear of the warehouse door.
        const float reach = wave == NightStreet::Waves - 1 ? .5f : 1;
        for (const auto& [along, z, barrel] : spots) {
            const Vec3 at{Lerp(from, to, along * reach) + (barrel ? .2f * wave : 0), 0, z};
            Spawn(barrel ? street_props::Barrel() : street_props::Crate(), props).SetPosition(at);
        }
    }
    Spawn(street_props::BatPickup(), props).SetPosition({Lerp(WaveX[1], WaveX[2], .45f), 0, .4f});
}

// Unseen: the ground, the band's two edges and the street's two ends. The facades stand behind the far
// edge, so they need no solid of their own.
void LaySolids(Object& root) {
    Object& ground = root.AddChild("Ground").SetLayer(layers::Ground);
    ground.Add<BoxCollider>(Vec3(DrawnFrom - DrawnTo, 1, 30), Vec3((DrawnFrom + DrawnTo) / 2, -.5f, 0));
    Object& edges = root.AddChild("Edges").SetLayer(layers::Edge);
    const float length = StartX - EndX + 4, middle = (StartX + EndX) / 2;
    edges.Add<BoxCollider>(Vec3(length, WallHeight, 1), Vec3(middle, WallHeight / 2, NearZ + .5f));
    edges.Add<BoxCollider>(Vec3(length, WallHeight, 1), Vec3(middle, WallHeight / 2, FarZ - .5f));
    edges.Add<BoxCollider>(Vec3(1, WallHeight, NearZ - FarZ + 2),
                           Vec3(StartX + .5f, WallHeight / 2, (NearZ + FarZ) / 2));
    edges.Add<BoxCollider>(Vec3(1, WallHeight, NearZ - FarZ + 2),
                           Vec3(EndX - .5f, WallHeight / 2, (NearZ + FarZ) / 2));
}

}  // namespace

NightStreet BuildNightStreet() {
    NightStreet street;
    Object& root = AddObject("NightStreet");
    street.root = root;
    LaySky(root);

    StaticBatch scenery{{.squareSize = 30, .castsShadow = false}};
    StaticBatch glows{{.squareSize = 30, .castsShadow = false}};
    LayStreet(root, scenery, glows);
    LayFurniture(scenery, glows);
    scenery.Build(root.AddChild("Street"));
    glows.Build(root.AddChild("Lights"));
    LaySkyline(root);
    LaySolids(root);
    LayProps(root);

    street.StartX = StartX;
    street.EndX = EndX;
    street.NearZ = NearZ;
    street.FarZ = FarZ;
    street.heroStart = {StartX - 3, 0, (NearZ + FarZ) / 2};
    const float depth = NearZ - FarZ, middleZ = (NearZ + FarZ) / 2;
    for (int wave = 0; wave < NightStreet::Waves; ++wave) {
        street.waveCentres[wave] = {WaveX[wave], WallHeight / 2, middleZ};
        street.waveSizes[wave] = {WaveWidth, WallHeight, depth};
        // The first wave comes from ahead of the hero; each later one from ahead of the area just crossed.
        const float from = wave == 0 ? StartX - 3 : WaveX[wave - 1];
        const float ahead = std::max(from - ComingIn, WaveX[wave] + WaveWidth);
        const Vec3 door = Doorway(LotAt(std::max(from - 9, WaveX[wave] + 4)));
        street.enemySpots[wave] = {Vec3(ahead, 0, middleZ + 1.2f), Vec3(ahead - 1.5f, 0, middleZ - 1.4f),
                                   door, Vec3(ahead - 3, 0, NearZ - .6f)};
    }
    const Lot& warehouse = LotAt(WaveX[4]);
    street.bossMark = {warehouse.x, 0, middleZ};
    // From across the road, up at the door and the sign over it.
    street.bossShotFrom = street.bossMark + Vec3(4, 2.2f, 10);
    street.bossShotAt = {warehouse.x, 3.6f, FacadeZ};
    street.warehouseDoor = root.Find("WarehouseDoor");
    return street;
}

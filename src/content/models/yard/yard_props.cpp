/*
 * Sculpts the yard's targets, obstacles and buildings, one function to a model, and wraps each in
 * a public function that runs it through Built and returns the mesh. Sizes that other code may
 * need come from the constants in the header, and parts are placed from them, so most buildings
 * follow a changed size. Details are set a few hundredths proud of the surface behind them,
 * because faces in one plane would flicker. A piece repeated by Mirror or Around is written once,
 * for one side.
 */
#include "content/models/yard/yard_props.h"

#include <algorithm>

#include "content/models/buildings/fittings.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;

constexpr Color Timber = Lerp(Brown, Orange, .35f);
constexpr Color Canvas = Lerp(Sand, Cream, .3f);
constexpr Color Rubber = Lerp(Charcoal, Slate, .3f);

void SculptTargetStand(ModelBuilder& m) {
    m.Shadow(1.8f, 1.2f);
    // Two legs in front and a prop behind, like an easel's.
    m.Limb({.55f, 0, .25f}, {.4f, 2.1f, .05f}, {.1f, .1f}, Timber).Mirror();
    m.Limb({0, 0, -.75f}, {0, 1.9f, -.05f}, {.1f, .1f}, Timber);
    m.Box({1.3f, .1f, .12f}, Timber).At(0, .75f, .15f);
    // The board and its rings are placed from TargetBull, so they move with that constant, while
    // the legs stay where they are.
    m.Cylinder(.8f, .12f, White, 14).Pitch(90).At(models::TargetBull - axis::Forward * .12f);
    m.Lathe({{.8f, 0}, {.85f, .06f}, {.8f, .12f}}, Red, 14)
        .Pitch(90)
        .At(models::TargetBull - axis::Forward * .18f);
    // The board is .12 deep about z 0, so its front is at .06. The three discs follow at .065, .07
    // and .075, each smaller one in front of the larger.
    m.Disc(.62f, Red, 14).At(models::TargetBull - axis::Forward * .055f);
    m.Disc(.44f, White, 14).At(models::TargetBull - axis::Forward * .05f);
    m.Disc(.24f, Glow(Gold, .5f), 12).At(models::TargetBull - axis::Forward * .045f);
}

void SculptSparringDummy(ModelBuilder& m) {
    m.Shadow(1.1f, 1.1f);
    m.ShadeBelow(.3f);
    m.Lathe({{.5f, 0}, {.5f, .12f}, {.38f, .32f}, {.1f, .36f}}, Rubber, 10).Band(0, Gold);
    // The post rises from .3, inside the base, to 1.0, which is .05 up into the body that starts
    // at .95. The overlaps hide both joints.
    m.Cylinder(.07f, .7f, Steel, 6).On(0, .3f, 0);
    // The padded body, with a red mark where a blow scores.
    const Outline body{{.18f, 0}, {.34f, .15f}, {.38f, .55f}, {.32f, .8f}, {.14f, .9f}};
    // The body's profile is .9 tall, so from .95 it ends at 1.85, where the neck begins.
    m.Lathe(body, Canvas, 10).Band(1, Lerp(Canvas, Brown, .2f)).At(0, .95f, 0);
    m.Cylinder(.2f, .03f, Red, 10).Pitch(90).At(0, 1.55f, .35f);
    m.Cylinder(.1f, .03f, White, 8).Pitch(90).At(0, 1.55f, .37f);
    m.Cylinder(.1f, .1f, Canvas, 6).On(0, 1.85f, 0);
    m.Sphere(.2f, Canvas, 8).At(0, 2.02f, 0);
    m.Box({.3f, .06f, .06f}, Brown).At(0, 2.06f, .16f);
    // Stubs of arms to block with.
    m.Cylinder(.1f, .5f, Lerp(Canvas, Brown, .2f), 6).Roll(90).At(.55f, 1.6f, 0).Mirror();
    // The arm reaches from .3 to .8 along x, and the glove centred at .82 covers its end.
    m.Sphere(.13f, Red, 6).At(.82f, 1.6f, 0).Mirror();
}

void SculptTrafficCone(ModelBuilder& m) {
    m.Shadow(.6f, .6f);
    m.Box({.52f, .05f, .52f}, Orange).Chamfer(.06f).On(0, 0, 0);
    // The cone's profile starts at .05, the top of its base plate.
    m.Lathe({{.2f, .05f}, {.14f, .32f}, {.1f, .48f}, {.03f, .75f}}, Orange, 8).Band(1, White);
}

void SculptFlightRing(ModelBuilder& m) {
    constexpr float Tube = .35f;
    Outline rim;
    // Seven points for six corners: the last, at 270 degrees, falls on the first at -90 and closes
    // the tube's cross-section. Stopping at five would leave a gap along the whole ring.
    for (int corner = 0; corner <= 6; ++corner) {
        const float angle = Radians(-90 + 60.f * corner);
        // The cross-section is a hexagon of radius .35 about a point 4 m from the axis. Turning it
        // round that axis makes the ring, which is then pitched to stand on edge.
        rim.push_back(Vec2(models::FlightRingRadius, 0) + Vec2(std::cos(angle), std::sin(angle)) * Tube);
    }
    m.Lathe(rim, Glow(Gold, .7f), 20).Open().Pitch(90);
    // Lamps at its quarters, so that it reads as a gate and not a hoop.
    m.Sphere(.45f, Glow(White, .9f), 6).At(0, models::FlightRingRadius, 0).Around(4, axis::Forward);
}

void SculptGroundTarget(ModelBuilder& m) {
    constexpr Color Rings[] = {White, Red, White, Red, Gold};
    for (int ring = 0; ring < 5; ++ring) {
        // These are whole discs and not rings, with radii of 7, 5.6, 4.2, 2.8 and 1.4. Each lies
        // .01 above the larger one, so just a band of that one shows.
        const float radius = models::GroundTargetRadius * (1 - ring / 5.f);
        // The innermost disc glows, and the other four are plain paint.
        m.Disc(radius, ring == 4 ? Glow(Gold, .5f) : Paint(Rings[ring]), 20)
            .Pitch(-90)
            .At(0, .03f + ring * .01f, 0);
    }
}

void SculptJumpTower(ModelBuilder& m, float height) {
    constexpr float W = models::JumpTowerWidth, Deck = models::JumpTowerDeck, Leg = .45f;
    constexpr float Inset = models::JumpTowerLegs;
    m.Shadow(W + 1, W + 1);
    // Four legs braced crosswise on every side, under a deck with a gold edge and a pad to land on.
    m.Box({Leg, height - Deck, Leg}, Lerp(Coral, Brick, .3f)).Taper(.8f).On(Inset, 0, Inset).Around(4);
    // One tier of braces for every full 4 m, and at least one: a 3 m tower gives int(.75) = 0,
    // which would make the next line divide by zero.
    const int levels = std::max(1, int(height / 4));
    // The tiers share the height under the deck equally. At 10 m there are two of (10 - .6) / 2 =
    // 4.7 m each.
    const float level = (height - Deck) / levels;
    // The inner m is the group's own builder and hides the tower's. The braces therefore go into
    // the group, which Around can turn as one to the four sides.
    const auto braces = [&](ModelBuilder& m) {
        for (int at = 0; at < levels; ++at) {
            // The margins keep the tiers apart: in a 10 m tower the braces run from .3 to 4.6 and
            // from 5.0 to 9.3, just short of the deck at 9.4.
            const float low = at * level + .3f, high = (at + 1) * level - .1f;
            m.Limb({-Inset, low, Inset}, {Inset, high, Inset}, {.16f, .16f}, White);
            m.Limb({Inset, low, Inset}, {-Inset, high, Inset}, {.16f, .16f}, White);
        }
    };
    m.Group(braces).Around(4);
    // The second and third slices share a height, but the third is .4 narrower. The deck's outline
    // therefore steps in flat by .2 on each side before it rises the last .15 to the landing
    // surface at `height`.
    const Slices deck{{height - Deck, W, W},
                      {height - .15f, W, W},
                      {height - .15f, W - .4f, W - .4f},
                      {height, W - .4f, W - .4f}};
    m.Loft(deck, Lerp(Cream, Coral, .25f)).Band(0, Gold).Band(1, Glow(Gold, .3f));
    m.Disc(1.6f, Glow(Gold, .4f), 12).Pitch(-90).At(0, height + .02f, 0);
    m.Disc(1.1f, White, 12).Pitch(-90).At(0, height + .03f, 0);
    m.Cylinder(.06f, 1.6f, Steel, 4).On(W / 2 - .3f, height, W / 2 - .3f);
    // The flag hangs from the pole's top, as the pole is 1.6 tall and stands on the deck at the
    // same corner.
    m.Decal({{0, 0}, {.9f, -.3f}, {0, -.6f}}, Orange).Yaw(45).At(W / 2 - .3f, height + 1.6f, W / 2 - .3f);
}

void SculptHurdle(ModelBuilder& m) {
    m.Box({.08f, .9f, .08f}, White).On(.6f, 0, 0).Mirror();
    m.Box({.35f, .05f, .3f}, Slate).On(.6f, 0, 0).Mirror();
    m.Box({1.3f, .22f, .05f}, White).At(0, .85f, 0);
    // The stripes are .06 deep on a bar of .05, so they show by .005 on both faces.
    m.Box({.3f, .22f, .06f}, Red).At(-.4f, .85f, 0).Row(3, {.4f, 0, 0});
}

void SculptTyreStack(ModelBuilder& m) {
    m.Shadow(1.4f, 1.4f);
    // A tyre is .35 tall and the step is .36, which leaves .01 between neighbours.
    m.Lathe({{.45f, 0}, {.65f, .05f}, {.65f, .3f}, {.45f, .35f}}, Rubber, 10)
        .At(0, 0, 0)
        .Row(3, {0, .36f, 0});
    m.Disc(.45f, Charcoal, 10).Pitch(-90).At(0, 1.05f, 0);
}

void SculptBarrel(ModelBuilder& m) {
    m.Shadow(.8f, .8f);
    m.Lathe({{.36f, 0}, {.4f, .1f}, {.4f, .8f}, {.36f, .9f}}, Blue, 8)
        .Band(1, Lerp(Blue, White, .2f))
        .Ends(Steel);
    // The hoops have a radius of .41 round a drum of .4, so they stand out by .01.
    m.Lathe({{.41f, .3f}, {.41f, .34f}}, Steel, 8).Open().Row(2, {0, .3f, 0});
}

void SculptHangar(ModelBuilder& m) {
    const float w = models::HangarSize.x, h = models::HangarSize.y, d = models::HangarSize.z;
    constexpr float Eaves = models::HangarEaves;
    m.Box({w, Eaves, d}, Cream).Without(facing::Down).On(0, 0, 0);
    Outline arch;
    // Nine points from 180 degrees down to 0 draw half an ellipse, from one eave over the ridge to
    // the other. With the present size they start at (-11, 4), pass (0, 9) at step 4 and end at
    // (11, 4).
    for (int step = 0; step <= 8; ++step) {
        const float angle = Radians(180 - 22.5f * step);
        arch.push_back({std::cos(angle) * w / 2, Eaves + std::sin(angle) * (h - Eaves)});
    }
    m.Extrude(arch, d, Lerp(Steel, Sky, .25f)).Face(facing::Front, Cream).Face(facing::Back, Cream);
    // Ribs over the roof, a band of windows down each side, and its open doors with the dark inside.
    m.Extrude(arch, .3f, White).Scale({1.01f, 1.01f, 1}).At(0, -.04f, 0).Row(4, {0, 0, d / 3.2f});
    m.Panel({w - 3, 2.6f}, Lerp(Ink, Slate, .4f)).At(0, 2.6f, d / 2 + .03f);
    m.Panel({w - 3.6f, 3.6f}, Lerp(Ink, Slate, .25f)).At(0, 5.2f, d / 2 + .03f);
    m.Box({4, Eaves + 1.4f, .3f}, Steel).On(w / 2 - 1.2f, 0, d / 2 + .2f).Mirror();
    // The door leaves are .3 deep about d / 2 + .2, so their fronts are at .35 and the lamps lie
    // .01 ahead.
    m.Panel({3.6f, .5f}, Glow(Gold, .8f)).At(w / 2 - 1.2f, 4.4f, d / 2 + .36f).Mirror();
    m.Panel({d - 3, .9f}, fittings::WindowGlass).Yaw(90).At(w / 2 + .03f, 2.9f, 0).Mirror();
    m.Box({w + .4f, .3f, .3f}, Orange).At(0, Eaves - .15f, d / 2 + .1f);
}

void SculptControlTower(ModelBuilder& m) {
    const float w = models::ControlTowerSize.x, h = models::ControlTowerSize.y,
                d = models::ControlTowerSize.z;
    constexpr float Shaft = models::ControlTowerShaft, cabFoot = models::ControlTowerCab;
    // The cab takes what the foot slab, the roof and the beacon leave: 22 - 17.2 - 1.6 = 3.2. From
    // the foot up, the slab ends at 17.7, the glass at 20.9 and the roof at 21.4, with .6 left for
    // the beacon's mast.
    const float Cab = h - cabFoot - 1.6f;
    m.Shadow(w, d);
    m.Box({Shaft, cabFoot, Shaft}, Cream).Chamfer(.2f).On(0, 0, 0);
    m.Box({Shaft + .2f, .5f, Shaft + .2f}, Coral)
        .On(0, 0, 0)
        .Row(3, {0, cabFoot / 3, 0})
        .At(0, cabFoot / 6, 0);
    m.Panel({1.4f, 2.4f}, Lerp(Ink, Slate, .4f)).At(0, 1.2f, Shaft / 2 + .03f);
    m.Box({2, .15f, .8f}, White).At(0, 2.6f, Shaft / 2 + .4f);
    // A stair's strip of windows up each side.
    m.Panel({.9f, cabFoot - 5}, fittings::WindowGlass)
        .At(0, 3 + (cabFoot - 5) / 2, Shaft / 2 + .03f)
        .Around(4);
    // The second At raises the bars by 6, half of the row's run of 5 steps of 2.4.
    m.Box({1.1f, .12f, .08f}, White).At(0, 3.5f, Shaft / 2 + .05f).Row(6, {0, 2.4f, 0}).At(0, 6, 0).Around(4);
    // The cab, wider than the shaft and glazed all round, under a flat roof with a beacon.
    m.Box({w + 1, .5f, d + 1}, Slate).Bevel(.1f).On(0, cabFoot, 0);
    m.Box({w - .2f, Cab, d - .2f}, Lerp(Sky, White, .2f))
        .Taper(1.08f)
        .Inlay(facing::Front, .15f, Glow(Sky, .25f))
        .Inlay(facing::Back, .15f, Glow(Sky, .25f))
        .Inlay(facing::Left, .15f, Glow(Sky, .25f))
        .Inlay(facing::Right, .15f, Glow(Sky, .25f))
        .On(0, cabFoot + .5f, 0);
    // A walkway with a rail round the cab's foot.
    m.Box({.06f, 1, .06f}, White).On(w / 2 + .3f, cabFoot + .5f, 0).Row(5, {0, 0, 1.5f}).Around(4);
    // The rail lies at the posts' top, as they are 1 m tall and stand on the slab at cabFoot + .5.
    m.Box({.08f, .08f, d + .7f}, Orange).At(w / 2 + .3f, cabFoot + 1.5f, 0).Around(4);
    m.Box({.2f, Cab, .2f}, White).On(w / 2 - .1f, cabFoot + .5f, d / 2 - .1f).Around(4);
    m.Box({w + .8f, .5f, d + .8f}, White).Bevel(.1f).On(0, cabFoot + .5f + Cab, 0);
    m.Cylinder(.08f, 1.2f, Steel, 4).On(0, h - 1.1f, 0);
    // A windsock, for the eagle.
    m.Cylinder(.05f, 1.6f, Steel, 4).On(w / 2, h - 1.1f, -d / 2);
    m.Cone(.22f, 1.3f, Orange, 6).Band(0, Orange).Roll(-100).At(w / 2 + .7f, h + .3f, -d / 2);
    m.Sphere(.2f, Glow(Red, .9f), 6).At(0, h + .15f, 0);
}

void SculptWorkshop(ModelBuilder& m) {
    const float w = models::WorkshopSize.x, h = models::WorkshopSize.y, d = models::WorkshopSize.z;
    constexpr float Eaves = 4.2f;
    m.Box({w, Eaves, d}, Lerp(Mint, White, .2f)).Without(facing::Down).On(0, 0, 0);
    // Three teeth of roof, their glazing to the back.
    constexpr int Teeth = 3;
    const float tooth = d / Teeth;
    // The first tooth is centred half a tooth in from the back wall, and half of the roof's 1.8 m
    // rise above the eaves. The closing At moves the row by (3 - 1) * 3.33 / 2 = 3.33, half of its
    // run.
    m.Wedge({w + .3f, h - Eaves, tooth}, Brick)
        .Yaw(180)
        .At(0, Eaves + (h - Eaves) / 2, -d / 2 + tooth / 2)
        .Row(Teeth, {0, 0, tooth})
        .At(0, 0, (Teeth - 1) * tooth / 2);
    m.Box({w - 1, .1f, .1f}, Slate).At(0, Eaves + .2f, d / 2 + .05f);
    // The roller door, a door beside it and a lit sign of a spanner.
    m.Box({5.4f, 3.6f, .1f}, Steel).On(-2.5f, 0, d / 2);
    // The last shift of 1.5 is about half of the slats' run, 9 steps of .34 or 3.06.
    m.Box({5.2f, .08f, .06f}, Lerp(Steel, Slate, .5f))
        .At(-2.5f, .3f, d / 2 + .07f)
        .Row(10, {0, .34f, 0})
        .At(0, 1.5f, 0);
    m.Panel({1, 2.2f}, Timber).At(3.2f, 1.1f, d / 2 + .03f);
    m.Panel({2.4f, 1.2f}, fittings::WindowGlass).At(5.3f, 2, d / 2 + .03f);
    m.Box({2.6f, .9f, .15f}, Ink).At(3.6f, 3.55f, d / 2 + .1f);
    m.Box({1.6f, .2f, .05f}, Glow(Gold, .9f)).Roll(30).At(3.6f, 3.55f, d / 2 + .2f);
    m.Cylinder(.2f, .05f, Glow(Gold, .9f), 6)
        .Pitch(90)
        .At(3.6f + .7f, 3.95f, d / 2 + .2f)
        .Row(2, {-1.4f, -.8f, 0});
}

void SculptWallBay(ModelBuilder& m) {
    constexpr float W = models::WallBay, H = models::WallHeight, T = models::WallThickness;
    // Seventy of these go round the yard, so each is a few boxes: a plinth, the wall with a stripe, a cap.
    m.Box({W, H - .35f, T}, Cream).Without(facing::Down).Without(facing::Up).On(0, 0, 0);
    m.Box({W, .5f, T + .1f}, Lerp(Sand, Cream, .3f)).Without(facing::Down).On(0, 0, 0);
    m.Box({W, .35f, T + .25f}, Coral).On(0, H - .35f, 0);
    // The stripe is .04 thicker than the wall, so it shows by .02 on both sides.
    m.Box({W - .4f, .4f, T + .04f}, Mint).Without(facing::Up).Without(facing::Down).At(0, 2.4f, 0);
    // A pier at each joint of the bays.
    m.Box({1.2f, H + .5f, 1.2f}, Lerp(Cream, Sand, .35f)).Without(facing::Down).On(-W / 2, 0, 0);
    m.Box({1.5f, .3f, 1.5f}, Coral).Without(facing::Down).On(-W / 2, H + .5f, 0);
}

void SculptGate(ModelBuilder& m) {
    constexpr float W = models::GateWidth, H = 7;
    // The piers are 1.8 wide and centred .9 beyond W / 2, so their inner faces leave exactly W
    // between them.
    m.Box({1.8f, H, 1.8f}, Lerp(Cream, Sand, .35f)).Chamfer(.15f).On(W / 2 + .9f, 0, 0).Mirror();
    m.Box({2.2f, .5f, 2.2f}, Coral).Bevel(.08f).On(W / 2 + .9f, H, 0).Mirror();
    m.Sphere(.45f, Glow(Gold, .8f), 8).At(W / 2 + .9f, H + 1, 0).Mirror();
    // The beam spans the opening and both piers: 10 + 2 * 1.8 = 13.6.
    m.Box({W + 3.6f, 1.2f, 1}, Coral).Bevel(.08f).At(0, H - .8f, 0);
    m.Box({W, .3f, 1.06f}, Glow(Gold, .6f)).At(0, H - .8f, 0);
    // The bars of its two leaves, shut, with an arrow on each pointing through.
    m.Cylinder(.07f, 5.2f, Steel, 4).On(0, .2f, 0).Row(17, {W / 17, 0, 0});
    m.Box({W, .2f, .14f}, Slate).At(0, .5f, 0).Row(2, {0, 4.4f, 0}).At(0, 2.2f, 0);
    m.Decal(Symmetric({{0, .7f}, {.7f, 0}, {.3f, 0}, {.3f, -.6f}}), Glow(Gold, .8f))
        .At(-W / 4, 3, .12f)
        .Mirror();
}

}  // namespace

namespace models {

ModelData TargetStand() { return Built<SculptTargetStand>(); }
ModelData SparringDummy() { return Built<SculptSparringDummy>(); }
ModelData TrafficCone() { return Built<SculptTrafficCone>(); }
ModelData FlightRing() { return Built<SculptFlightRing>(); }
ModelData GroundTarget() { return Built<SculptGroundTarget>(); }
// The height is passed on by Built to the sculptor, after the builder.
ModelData JumpTower(float height) { return Built<SculptJumpTower>(height); }
ModelData Hurdle() { return Built<SculptHurdle>(); }
ModelData TyreStack() { return Built<SculptTyreStack>(); }
ModelData Barrel() { return Built<SculptBarrel>(); }
ModelData Hangar() { return Built<SculptHangar>(); }
ModelData ControlTower() { return Built<SculptControlTower>(); }
ModelData Workshop() { return Built<SculptWorkshop>(); }
ModelData WallBayModel() { return Built<SculptWallBay>(); }
ModelData Gate() { return Built<SculptGate>(); }

}  // namespace models

// The road, its pavements and what stands on them at night, and the towers beyond the rooftops.
#include "content/models/kit/model_builder.h"
#include "content/models/street_night/glow_mesh.h"
#include "content/models/street_night/street_night.h"

namespace models {
namespace {

using namespace palette;
using namespace facing;
using street_night::GlowMesh;

// How far flat details are lifted off the surface beneath, in metres, so the two do not flicker
// through each other. Multiples of it stack details in order: patches at half, painted lines at
// one, drains at one and a half, drain bars at two.
constexpr float Proud = .02f;
constexpr Color Asphalt = Lerp(Slate, Ink, .55f);
constexpr Color Paving = Lerp(Slate, Ink, .2f);
constexpr Color KerbStone = Lerp(Silver, Steel, .4f);
constexpr Color Iron = Lerp(Charcoal, Ink, .5f);
constexpr Color Lamplight = Color::Hex(0xFFC56E);
constexpr Color SodiumLight = Color::Hex(0xFFB35C);

// Flat on the ground, facing up.
Placement& Flat(ModelBuilder& m, Vec2 size, Paint paint, Vec3 at) {
    // The pitch comes before the move, so `size` reads as x by z on the ground, and `at` is where
    // the panel's middle ends up. The placement is returned so that callers can go on to repeat or
    // shift it.
    return m.Panel(size, paint).Pitch(-90).At(at);
}

// The stretch runs from x = -length to 0. Depths must rise in the order facades, farKerb,
// nearKerb, front, because each slab's depth is the difference between two of them.
void SculptRoad(ModelBuilder& m, const RoadPlan& plan) {
    const float half = plan.length / 2;
    const Vec3 middle{-half, 0, 0};
    const float road = plan.nearKerb - plan.farKerb;
    // Three slabs 0.3 m thick: the far pavement, the road a kerb lower, and the near pavement.
    m.Box({plan.length, .3f, plan.farKerb - plan.facades}, Paving)
        .Without(Down)
        .At(middle + Vec3(0, 0, (plan.farKerb + plan.facades) / 2));
    // The pavement slabs are centred on y = 0 and so have their tops at .15, while this one is
    // centred at -.15 and has its top at 0. That makes y = 0 the road surface, and heights on the
    // paving below start from .15.
    m.Box({plan.length, .3f, road}, Asphalt)
        .Without(Down)
        .At(middle + Vec3(0, -.15f, (plan.farKerb + plan.nearKerb) / 2));
    m.Box({plan.length, .3f, plan.front - plan.nearKerb}, Paving)
        .Without(Down)
        .At(middle + Vec3(0, 0, (plan.front + plan.nearKerb) / 2));
    // Each kerb stone spans y -.015 to .155, which covers the step from road to paving and stands
    // just above the paving so the two tops do not coincide.
    for (float kerb : {plan.farKerb, plan.nearKerb})
        m.Box({plan.length, .17f, .25f}, KerbStone).Without(Down).At(middle + Vec3(0, .07f, kerb));
    // The paving's joints, and a darker slab here and there.
    const int slabs = static_cast<int>(plan.length / 1.5f);
    // The joint's own position sets its height and depth, and the closing move by `middle` only
    // shifts it along x.
    Flat(m, {.04f, plan.farKerb - plan.facades}, Lerp(Paving, Steel, .3f),
         {0, .15f + Proud, (plan.farKerb + plan.facades) / 2})
        .Row(slabs, {1.5f, 0, 0})
        .At(middle);
    Flat(m, {.04f, plan.front - plan.nearKerb}, Lerp(Paving, Steel, .3f),
         {0, .15f + Proud, (plan.front + plan.nearKerb) / 2})
        .Row(slabs, {1.5f, 0, 0})
        .At(middle);
    Flat(m, {plan.length, .04f}, Lerp(Paving, Ink, .3f), {0, .15f + Proud, (plan.farKerb + plan.facades) / 2})
        .At(middle);
    // A slab is 1.46 wide because the 1.5 pitch loses .04 to the joint. One slab in three is
    // darkened, hence a step of 4.5, and it lies a little above the joints.
    Flat(m, {1.46f, 1.2f}, Lerp(Paving, Ink, .15f), {0, .15f + 1.5f * Proud, plan.facades + .9f})
        .Row(slabs / 3, {4.5f, 0, 0})
        .At(middle);
    // A dashed line down the middle, solid edge lines, and drains in the gutters.
    const float centre = (plan.farKerb + plan.nearKerb) / 2;
    // Dashes 2.2 long every 5 leave gaps of 2.8. The count is rounded down, so a length of 48 gets
    // 9 dashes.
    Flat(m, {2.2f, .14f}, Lerp(Cream, Steel, .25f), {0, Proud, centre})
        .Row(static_cast<int>(plan.length / 5), {5, 0, 0})
        .At(middle);
    for (float edge : {plan.farKerb + .45f, plan.nearKerb - .45f})
        Flat(m, {plan.length, .1f}, Lerp(Cream, Steel, .4f), {0, Proud, edge}).At(middle);
    Flat(m, {.8f, .35f}, Iron, {0, 1.5f * Proud, plan.farKerb + .25f})
        .Row(static_cast<int>(plan.length / 12), {12, 0, 0})
        .At(middle);
    // The inner row makes the five bars of one drain, and the outer row repeats that set at the
    // same 12 m step as the drains. The count, step and depth here must match the drain plates
    // above.
    Flat(m, {.05f, .3f}, Lerp(Iron, Steel, .4f), {0, 2 * Proud, plan.farKerb + .25f})
        .Row(5, {.14f, 0, 0})
        .Row(static_cast<int>(plan.length / 12), {12, 0, 0})
        .At(middle);
    // Patches where the road was dug up and filled, and a manhole cover.
    Flat(m, {3.2f, 1.8f}, Lerp(Asphalt, Slate, .35f), {0, Proud / 2, centre + 1.4f})
        .Row(static_cast<int>(plan.length / 19), {19, 0, 0})
        .At(middle + Vec3(3, 0, 0));
    m.Disc(.45f, Iron, 10).Pitch(-90).At(middle + Vec3(-2, 1.5f * Proud, centre - 1));
}

// Everything at the top is measured from LampHead, which LampGlow also uses, so moving the head
// moves its light too. The arm runs in the plane x = 0 and meets the head only while LampHead.x is
// 0. The post's profile also needs head.y above 1.4 to keep rising past its collar at 1.
void SculptNightLamp(ModelBuilder& m) {
    const Vec3 head = LampHead;
    m.Shadow(.8f, .8f);
    m.Lathe({{.2f, 0}, {.16f, .8f}, {.09f, 1}, {.065f, head.y - .4f}}, Iron, 6).Band(1, Slate);
    // The arm starts .2 below the top of the post, so the joint is buried in the post and shows no
    // gap.
    m.Limb({0, head.y - .6f, 0}, {0, head.y + .05f, head.z * .55f}, {.07f, .07f}, Iron);
    m.Limb({0, head.y + .05f, head.z * .55f}, {0, head.y + .1f, head.z}, {.06f, .06f}, Iron);
    m.Box({.5f, .14f, .8f}, Iron).Taper(.8f).At(head.x, head.y + .05f, head.z);
    // Turned to face down. The housing's underside is at head.y - .02, so the lit panel hangs .01
    // below it and is not hidden inside.
    m.Panel({.4f, .65f}, Glow(Lerp(SodiumLight, White, .4f))).Pitch(90).At(head.x, head.y - .03f, head.z);
    // A poster on the post.
    m.Box({.3f, .42f, .02f}, Lerp(Coral, Ink, .2f)).At(0, 1.8f, .08f);
}

void SculptWallLantern(ModelBuilder& m) {
    m.Box({.18f, .25f, .3f}, Iron).At(0, 2.75f, .15f);
    m.Box({.3f, .34f, .3f}, Glow(Lamplight, .9f)).Taper(1.2f).At(0, 2.45f, .25f);
    // A four-sided cone has its corners on the axes, and the 45 degree yaw lines them up with the
    // corners of the square lantern.
    m.Cone(.24f, .15f, Iron, 4).Yaw(45).At(0, 2.65f, .25f);
}

// The mouth is at z = 0 and the alley runs back to z = -9, centred on x = 0. `width` is the clear
// space between the walls: each is .4 thick and centred .2 beyond width / 2.
void SculptAlley(ModelBuilder& m, float width) {
    constexpr float Depth = 9, Height = 11;
    const Color wall = Lerp(Brick, Ink, .5f);
    // Two blank side walls, a back wall with a lit door, and the ground between.
    m.Box({.4f, Height, Depth}, wall).At(width / 2 + .2f, Height / 2, -Depth / 2).Mirror();
    m.Box({width, Height, .4f}, Lerp(wall, Ink, .35f)).Without(Back).At(0, Height / 2, -Depth);
    m.Box({width, .1f, Depth}, Lerp(Slate, Ink, .6f)).At(0, .05f, -Depth / 2);
    // The back wall's face is at -Depth + .2, so the door stands .02 in front of it.
    m.Panel({1.1f, 2.2f}, Lerp(Steel, Ink, .5f)).On(.4f, 0, -Depth + .22f);
    m.Box({.25f, .2f, .2f}, Iron).At(.4f, 2.55f, -Depth + .3f);
    // The lamp box ends at y 2.45, and its lit underside sits .01 lower, facing down. AlleyGlow
    // places its halo around this spot with fixed numbers, so the two must be moved together.
    m.Panel({.3f, .16f}, Glow(Lamplight)).Pitch(90).At(.4f, 2.44f, -Depth + .3f);
    // Pipes up the walls, and a ladder.
    m.Cylinder(.08f, Height, Iron, 5).On(width / 2 - .15f, 0, -3).Mirror();
    m.Box({.05f, 4, .05f}, Iron).On(-width / 2 + .08f, 3, -5.5f).Row(2, {0, 0, .5f});
    m.Box({.05f, .05f, .5f}, Iron).At(-width / 2 + .08f, 3.2f, -5.5f).Row(10, {0, .4f, 0}).At(0, 1.8f, 0);
}

void SculptDumpster(ModelBuilder& m) {
    m.Shadow(2.4f, 1.4f);
    m.ShadeBelow(.6f);
    m.Box({1.9f, 1.1f, 1.1f}, Lerp(Green, Ink, .5f)).Taper(1.06f, 1.1f).Chamfer(.05f).On(0, .18f, 0);
    m.Wedge({2, .25f, 1.25f}, Lerp(Green, Ink, .35f)).On(0, 1.3f, 0);
    // Rolled so the axles lie along x. At radius .09 and height .1 the wheels clear the ground by
    // .01 and their tops just enter the body, whose base is at .18.
    m.Cylinder(.09f, .06f, Iron, 6).Roll(90).At(.8f, .1f, .4f).Mirror().Row(2, {0, 0, -.8f});
    m.Panel({1.2f, .3f}, Lerp(Cream, Steel, .4f)).At(0, .85f, .57f);
}

void SculptTrashBags(ModelBuilder& m) {
    m.Shadow(1.4f, 1);
    // Flattened to a half-height of .304 and centred at .3, so the bag sinks a hair into the
    // ground instead of touching it at a point. The second bag is set the same way.
    m.Sphere(.38f, Lerp(Ink, Slate, .3f), 6).Scale({1, .8f, 1}).At(0, .3f, 0);
    m.Sphere(.3f, Lerp(Ink, Steel, .25f), 6).Scale({1, .85f, 1.1f}).At(.5f, .25f, .15f);
    m.Sphere(.26f, Lerp(Ink, Slate, .5f), 6).At(-.3f, .62f, -.05f);
    m.Cone(.08f, .16f, Lerp(Ink, Slate, .3f), 4).At(0, .6f, 0);
}

void SculptNightHydrant(ModelBuilder& m) {
    m.Shadow(.7f, .7f);
    m.Lathe({{.2f, 0}, {.2f, .06f}, {.135f, .09f}, {.135f, .6f}}, Lerp(Red, Ink, .2f), 6);
    m.Dome(.15f, Lerp(Red, Ink, .2f), 6).At(0, .62f, 0);
    // One bar through the barrel makes both side outlets: it is .46 long against a barrel .27
    // wide, so about .1 shows on each side.
    m.Cylinder(.06f, .46f, KerbStone, 6).Roll(90).At(0, .42f, 0);
}

void SculptBin(ModelBuilder& m) {
    m.Shadow(.8f, .8f);
    // The jump in radius from .3 to .33 over .02 of height makes the lip, which then runs straight
    // up to .98.
    m.Lathe({{.26f, 0}, {.3f, .9f}, {.33f, .92f}, {.33f, .98f}}, Lerp(Steel, Slate, .5f), 8)
        .Band(0, Lerp(Slate, Ink, .3f));
    m.Panel({.02f, .8f}, Lerp(Slate, Ink, .4f)).At(0, .5f, .29f).Around(10);
    m.Sphere(.12f, Lerp(Cream, Steel, .5f), 5).At(.08f, .98f, 0);
}

void SculptBarrier(ModelBuilder& m) {
    m.Shadow(2.6f, .8f);
    for (float side : {-1.f, 1.f}) {
        m.Box({.1f, 1.1f, .1f}, Lerp(Brown, Ink, .3f)).On(side * 1.1f, 0, 0);
        m.Box({.1f, .06f, .7f}, Lerp(Brown, Ink, .3f)).On(side * 1.1f, 0, 0);
    }
    m.Box({2.5f, .3f, .06f}, White).Inlay(Front, .02f, White).At(0, .95f, .06f);
    // Stripes are centred at x -1, -.5, 0, .5 and 1. Each slants over .36, so the outer ones end
    // at 1.18, inside the board's half-width of 1.25. Their z of .1 is .01 in front of the board's
    // face.
    for (int stripe = 0; stripe < 5; ++stripe)
        m.Decal({{-.18f, -.14f}, {.02f, -.14f}, {.18f, .14f}, {-.02f, .14f}}, Red)
            .At(-1 + stripe * .5f, .95f, .1f);
    m.Box({2.5f, .16f, .06f}, Red).At(0, .45f, .06f);
    m.Cylinder(.09f, .14f, Glow(Orange), 6).On(-1.1f, 1.1f, 0).Row(2, {2.2f, 0, 0});
}

void SculptFence(ModelBuilder& m, float width) {
    constexpr float Height = 3.4f;
    // Chain link is a lattice of thin wires on posts, topped with wire, and a sign.
    m.Cylinder(.05f, Height, Steel, 5)
        .On(-width / 2, 0, 0)
        .Row(static_cast<int>(width / 2.5f) + 1, {2.5f, 0, 0})
        .At(width / 2, 0, 0);
    m.Box({width, .05f, .05f}, Steel).At(0, Height - .05f, 0).Row(3, {0, -1.5f, 0});
    const int wires = static_cast<int>(width / .3f);
    // A wire leaning 30 degrees loses height by cos 30, about .866, so it is made 1.15 times
    // longer: 3.91 long still stands about 3.39 tall. The next set leans the other way on the far
    // side of the posts' centre line, and the two cross into diamonds without sharing a plane.
    m.Box({.015f, Height * 1.15f, .015f}, Lerp(Steel, Silver, .3f))
        .Roll(30)
        .At(-width / 2 + .15f, Height / 2, .02f)
        .Row(wires, {.3f, 0, 0})
        .At(width / 2 - .15f - (wires - 1) * .15f, 0, 0);
    m.Box({.015f, Height * 1.15f, .015f}, Lerp(Steel, Silver, .3f))
        .Roll(-30)
        .At(-width / 2 + .15f, Height / 2, -.02f)
        .Row(wires, {.3f, 0, 0})
        .At(width / 2 - .15f - (wires - 1) * .15f, 0, 0);
    m.Cylinder(.05f, 1, Steel, 4)
        .Roll(90)
        .Yaw(90)
        .At(0, Height + .2f, 0)
        .Row(static_cast<int>(width), {1, 0, 0});
    // The sign is three layers .01 apart, so white rim, red face and white bar keep their order.
    // The first sits at .06 to clear the posts, whose radius is .05.
    m.Disc(.45f, White, 10).At(0, 1.9f, .06f);
    m.Disc(.4f, Red, 10).At(0, 1.9f, .07f);
    m.Panel({.55f, .14f}, White).At(0, 1.9f, .08f);
}

void SculptParkedCar(ModelBuilder& m, Color paint) {
    // A long, square saloon of the night, its nose to -x.
    m.Shadow(4.8f, 2.2f);
    m.ShadeBelow(.5f);
    // The side view in x and y, starting at the bottom of the nose, going over the roof and ending
    // at the bottom of the tail. The extrusion gives it its width along z.
    const Outline body{{-2.3f, .35f}, {-2.35f, .8f}, {-2.1f, .95f}, {-1.1f, 1.0f}, {-.7f, 1.45f},
                       {.9f, 1.45f},  {1.4f, 1.0f},  {2.3f, .95f},  {2.35f, .35f}};
    m.Extrude(body, 1.75f, paint);
    // One dark slab makes the windows on both sides: at 1.78 wide against the body's 1.75 it shows
    // .015 beyond each flank. Its top at 1.38 leaves a strip of roof above.
    m.Extrude({{-.6f, 1.05f}, {-.4f, 1.38f}, {.8f, 1.38f}, {1.2f, 1.05f}}, 1.78f, Lerp(Ink, Blue, .35f));
    m.Cylinder(.36f, .3f, Ink, 8).Pitch(90).At(1.5f, .36f, 0).Row(2, {0, 0, 1.64f}).Mirror();
    // Only the tail lamps glow. The front lamps in the next line are plain paint, so they stay
    // unlit.
    m.Box({.05f, .15f, .35f}, Glow(Red, .6f)).At(2.36f, .8f, .6f).Row(2, {0, 0, -1.2f});
    m.Box({.05f, .14f, .35f}, Lerp(Cream, Steel, .3f)).At(-2.36f, .75f, .6f).Row(2, {0, 0, -1.2f});
}

void SculptPuddle(ModelBuilder& m, Color tint) {
    const Outline pool{{-1, 0},   {-.7f, .45f}, {0, .55f},    {.8f, .4f},
                       {1.1f, 0}, {.6f, -.4f},  {-.2f, -.5f}, {-.8f, -.35f}};
    m.Decal(pool, Lerp(Ink, tint, .25f)).Pitch(-90).At(0, .012f, 0);
    // A smaller copy of the same outline serves as the reflection. It lies .004 above the water so
    // that it is not lost in it, and its small offset still keeps it inside the pool.
    m.Decal(pool, Glow(Lerp(Ink, tint, .35f), .3f)).Scale(.55f).Pitch(-90).At(.15f, .016f, .05f);
}

// Sizes come from a hash of `seed` and the tower's index, so the same arguments always give the
// same skyline. AddTowerWindows repeats the arithmetic for `mix`, `across`, `height` and the step
// in x, and any change here must be made there too, or the windows drift off their towers. A width
// of zero or less gives no towers.
void SculptFarTowers(ModelBuilder& m, int seed, float width) {
    // Towers shoulder to shoulder, dark against the sky, their lit windows drawn as glow.
    float x = -width / 2;
    int index = 0;
    while (x < width / 2) {
        // Different bits of `mix` feed each choice: width 9 to 24, height 34 to 65, gap 1 to 4.
        // With seed 0 the first tower has mix 0, so it is 9 wide and 34 high, has a mast, and the
        // next one starts 10 further on. The last tower may reach past width / 2, because only its
        // left edge is tested.
        const unsigned mix = static_cast<unsigned>(seed * 977 + index * 131) * 2654435761u;
        const float across = 9 + (mix >> 28);
        const float height = 34 + ((mix >> 20) & 31);
        const Color wall = Lerp(Lerp(Ink, Slate, .45f), Violet, ((mix >> 12) & 7) / 30.f);
        m.Box({across, height, 8}, wall).Without(Down).Without(Back).On(x + across / 2, 0, 0);
        if ((mix >> 8) % 3 == 0) m.Cylinder(.2f, 7, wall, 4).On(x + across / 2, height, 0);
        // Repeats the mast's condition so that no light hangs without a mast. The mast ends at
        // height + 7, and a radius of .3 lets the light overlap its tip.
        if ((mix >> 8) % 3 == 0) m.Sphere(.3f, Glow(Red), 4).At(x + across / 2, height + 7.2f, 0);
        x += across + 1 + ((mix >> 4) & 3);
        ++index;
    }
}

void AddTowerWindows(GlowMesh& glow, int seed, float width) {
    constexpr Color Warm = Color::Hex(0xFFD38A);
    constexpr Color Cool = Color::Hex(0xA9D4FF);
    float x = -width / 2;
    int index = 0;
    while (x < width / 2) {
        const unsigned mix = static_cast<unsigned>(seed * 977 + index * 131) * 2654435761u;
        const float across = 9 + (mix >> 28);
        const float height = 34 + ((mix >> 20) & 31);
        // Whole windows only, with 3 kept free of the height before dividing. A tower 9 by 34 gets
        // 5 columns and 9 rows. The smallest tower still has 5 columns, so the division by
        // `columns` below is never by zero.
        const int columns = static_cast<int>(across / 1.8f), rows = static_cast<int>((height - 3) / 3.2f);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // The shift keeps the top 7 bits, giving 0 to 127. Values up to 34 are lit, which
                // is 35 in 128 or about 27 percent. The same value then picks the tint, cool for
                // multiples of 4, and the strength, from .55 to about .83.
                const unsigned lit =
                    (static_cast<unsigned>(index * 7001 + row * 97 + column * 13 + seed) * 2246822519u) >> 25;
                if (lit > 34) continue;
                // Columns are spread over the real width, so a tower 10 wide has 5 columns 2 apart
                // with the first 1 in from its edge. Towers are 8 deep about z = 0, and 4.05 puts
                // the light just in front of their faces.
                const Vec3 at{x + (column + .5f) * across / columns, 2.5f + row * 3.2f, 4.05f};
                glow.Panel(at, {.8f, 1.1f}, .15f, (lit % 4 ? Warm : Cool).WithAlpha(.55f + lit / 120.f));
            }
        }
        x += across + 1 + ((mix >> 4) & 3);
        ++index;
    }
}

void SculptStreetCrate(ModelBuilder& m) {
    const Color timber = Lerp(Brown, Sand, .35f), dark = Lerp(Brown, Ink, .3f);
    m.Shadow(1.4f, 1.4f);
    m.Box(Vec3(.94f), timber).On(0, 0, 0);
    // Planks on each side and battens at the edges, and a stencilled arrow.
    m.Panel({.9f, .02f}, dark).At(0, .47f, .475f).Row(3, {0, .24f, 0}).Around(4);
    // One corner post, turned into four by quarter turns. Its outer faces reach .51 while the box
    // ends at .47, so the frame stands proud of the boards.
    m.Box({.1f, 1, .1f}, dark).On(.46f, 0, .46f).Around(4);
    m.Box({1, .1f, .1f}, dark).At(0, .05f, .46f).Row(2, {0, .9f, 0}).Around(4);
    // Only the right half of the arrow is listed, and Symmetric supplies the left. At z .48 it
    // lies just over the plank lines at .475.
    m.Decal(Symmetric({{.12f, 0}, {.12f, .18f}, {.24f, .18f}, {0, .4f}}), Lerp(Ink, timber, .3f))
        .At(0, .3f, .48f);
}

void SculptOilBarrel(ModelBuilder& m) {
    const Color drum = Lerp(Blue, Ink, .35f);
    m.Shadow(1, 1);
    m.Lathe({{BarrelRadius, 0}, {BarrelRadius, BarrelHeight}}, drum, 10).Ends(Lerp(drum, Ink, .3f));
    m.Lathe({{BarrelRadius + .02f, .3f}, {BarrelRadius + .02f, .36f}}, Lerp(drum, Silver, .3f), 10)
        .Open()
        .Row(2, {0, .4f, 0});
    // The label and its mark sit .01 and .02 beyond the barrel's radius, so they stay on the
    // surface and in order if BarrelRadius changes.
    m.Panel({.36f, .3f}, Gold).At(0, .55f, BarrelRadius + .01f);
    m.Decal(Symmetric({{.09f, -.11f}, {0, .12f}}), Ink).At(0, .55f, BarrelRadius + .02f);
    m.Disc(.06f, Lerp(drum, Silver, .4f), 6).Pitch(-90).At(.2f, BarrelHeight + .005f, 0);
}

// The broken pieces from here to the lid are built around their own middle and have no ground
// shadow, unlike the standing props. Their colours repeat the blends used for the crate and
// barrel, so a change of colour there needs the same change here.
void SculptCratePlank(ModelBuilder& m) {
    m.Box({.9f, .05f, .2f}, Lerp(Brown, Sand, .35f)).Lean({.05f, .02f, 0});
    m.Box({.1f, .06f, .2f}, Lerp(Brown, Ink, .3f)).At(.35f, .01f, 0);
}

void SculptCrateBoard(ModelBuilder& m) {
    m.Box({.55f, .04f, .5f}, Lerp(Brown, Sand, .35f)).Taper(.8f, 1);
    m.Panel({.5f, .02f}, Lerp(Brown, Ink, .3f)).Pitch(-90).At(0, .025f, .1f);
}

void SculptBarrelShard(ModelBuilder& m) {
    m.Box({.5f, .04f, .35f}, Lerp(Blue, Ink, .35f)).Lean({.1f, .05f, 0}).Taper(.6f, 1);
}

// Uses the barrel's radius and its 10 sides, so the loose lid matches the drum it came from.
void SculptBarrelLid(ModelBuilder& m) { m.Cylinder(BarrelRadius, .04f, Lerp(Blue, Ink, .5f), 10); }

void SculptFirstAidCase(ModelBuilder& m) {
    m.Shadow(.7f, .5f);
    m.Box({.6f, .38f, .3f}, White).Bevel(.04f).On(0, 0, 0);
    m.Box({.26f, .06f, .06f}, Steel).On(0, .38f, 0);
    for (float side : {1.f, -1.f}) {
        // The two bars of the cross share one plane and one colour, so it does not matter which of
        // them wins where they overlap.
        m.Panel({.24f, .07f}, Glow(Red)).At(0, .19f, side * .152f).Yaw(side < 0 ? 180 : 0);
        m.Panel({.07f, .24f}, Glow(Red)).At(0, .19f, side * .152f).Yaw(side < 0 ? 180 : 0);
    }
}

}  // namespace

// Pieces whose shape depends on an argument go through BuiltForScene. Those with a fixed shape,
// even when they take a colour, go through Built.
ModelData RoadStretch(const RoadPlan& plan) { return BuiltForScene<SculptRoad>(plan); }
ModelData NightLamp() { return Built<SculptNightLamp>(); }

// The beam is kept very faint because the cone is drawn on both sides: a view through it picks up
// the near wall and the far one. Its foot at .05 stays just above the pool at .035.
ModelData LampGlow() {
    const Vec3 head = LampHead;
    return GlowMesh()
        .Beam(head + Vec3(0, -.05f, 0), {head.x, .05f, head.z}, 2.2f, SodiumLight.WithAlpha(.05f))
        .Pool({head.x, .035f, head.z}, {3.6f, 2.4f}, SodiumLight.WithAlpha(.5f))
        .Halo(head + Vec3(0, -.1f, .3f), {.9f, .6f}, Lerp(SodiumLight, White, .3f).WithAlpha(.6f))
        .Finish();
}

ModelData WallLantern() { return Built<SculptWallLantern>(); }
// The panel washes the wall. Its edge of 1 on every side turns .4 by 1.2 into 2.4 by 3.2, and
// centred at 1.6 it fades out exactly at the ground. The halo at z .45 stands in front of the
// lantern so that the box does not cut through it.
ModelData WallLanternGlow() {
    return GlowMesh()
        .Halo({0, 2.45f, .45f}, {.8f, .8f}, Lamplight.WithAlpha(.5f))
        .Panel({0, 1.6f, .05f}, {.4f, 1.2f}, 1, Lamplight.WithAlpha(.12f))
        .Pool({0, .035f, 1}, {1.8f, 1.3f}, Lamplight.WithAlpha(.3f))
        .Finish();
}

ModelData Alley(float width) { return BuiltForScene<SculptAlley>(width); }
// The alley's ground has its top at .1, so the pool lies at .12 instead of the .035 used for the
// lamps.
ModelData AlleyGlow(float width) {
    return GlowMesh()
        .Halo({.4f, 2.4f, -8.4f}, {1.4f, 1}, Lamplight.WithAlpha(.55f))
        .Pool({.4f, .12f, -7.6f}, {width / 2, 1.8f}, Lamplight.WithAlpha(.35f))
        .Finish();
}

ModelData Dumpster() { return Built<SculptDumpster>(); }
ModelData TrashBags() { return Built<SculptTrashBags>(); }
ModelData NightHydrant() { return Built<SculptNightHydrant>(); }
ModelData Bin() { return Built<SculptBin>(); }
ModelData Barrier() { return Built<SculptBarrier>(); }
// The halos stand over the two legs at x -1.1 and 1.1, in front of the lamps. The numbers are not
// shared with SculptBarrier, so keep them in step.
ModelData BarrierGlow() {
    return GlowMesh()
        .Halo({-1.1f, 1.2f, .15f}, {.35f, .35f}, Orange.WithAlpha(.7f))
        .Halo({1.1f, 1.2f, .15f}, {.35f, .35f}, Orange.WithAlpha(.7f))
        .Finish();
}
ModelData Fence(float width) { return BuiltForScene<SculptFence>(width); }
ModelData ParkedCar(Color paint) { return Built<SculptParkedCar>(paint); }
ModelData Puddle(Color tint) { return Built<SculptPuddle>(tint); }
ModelData FarTowers(int seed, float width) { return BuiltForScene<SculptFarTowers>(seed, width); }
// Must be given the same seed and width as the FarTowers it lights, since the window positions are
// worked out again from them.
ModelData FarTowersGlow(int seed, float width) {
    GlowMesh glow;
    AddTowerWindows(glow, seed, width);
    return glow.Finish();
}

ModelData StreetCrate() { return Built<SculptStreetCrate>(); }
ModelData OilBarrel() { return Built<SculptOilBarrel>(); }
ModelData CratePlank() { return Built<SculptCratePlank>(); }
ModelData CrateBoard() { return Built<SculptCrateBoard>(); }
ModelData BarrelShard() { return Built<SculptBarrelShard>(); }
ModelData BarrelLid() { return Built<SculptBarrelLid>(); }
ModelData FirstAidCase() { return Built<SculptFirstAidCase>(); }

}  // namespace models

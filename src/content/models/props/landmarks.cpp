/*
 * Sculpts the landmarks from a few large shapes, in metres, and repeats parts by mirroring or
 * turning them about an axis. Each public function runs one Sculpt function through Built and
 * hands on the paintwork where it takes one. Colours go straight into the mesh here, with no
 * livery. The big wheel comes as three models, wheel, stand and cabin, whose origins are chosen so
 * that they can be put together and moved separately.
 */
#include "content/models/props/landmarks.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

// A bar of square measure without end caps. Below a thickness of 1 it has three sides instead of
// four, which saves faces on thin parts: a brace of .7 gets three, a leg of 1.4 four. The shape is
// returned so that the caller can go on to mirror or repeat it.
Shape& Girder(ModelBuilder& m, Vec3 from, Vec3 to, float thickness, Color color) {
    return m.Limb(from, to, Vec2(thickness), color, thickness < 1 ? 3 : 4).Open();
}

void SculptDockCrane(ModelBuilder& m, Color paintwork) {
    constexpr Vec3 Peak{0, 40, 3};
    Girder(m, {5.5f, 0, 5.5f}, {4, 24, 4}, 1.4f, paintwork).Around(4);
    // The legs lean inwards, from 5.5 at the ground to 4 at height 24. At height 10 they have come
    // in to 5.5 - 1.5 * 10 / 24 = 4.875, hence the 4.9 here.
    Girder(m, {-5, 10, 4.9f}, {5, 10, 4.9f}, 1, paintwork).Around(4);
    Girder(m, {5, 10, -4.9f}, {4, 23, 4}, .7f, paintwork).Mirror();
    Girder(m, {4, 24, 4}, Peak, 1.1f, paintwork).Mirror();
    m.Box({9.5f, 1.6f, 9.5f}, paintwork).At(0, 24, 0);
    m.Hull({{-15, 3, 2.2f}, {8, 3, 2.2f}, {30, 2, 1.2f}}, paintwork).At(0, 26, 0);
    m.Box({6, 4, 8}, White).Inlay(Back, 1.2f, Blue).On(0, 27, -9);
    for (float reach : {-14.f, 16.f, 28.f}) Girder(m, Peak, {0, 26.5f, reach}, .4f, White);
    Girder(m, {0, 25, 20}, {0, 17, 20}, .3f, Slate);
    m.Include(models::Container(Blue)).Yaw(90).At(0, 14, 20);
}

void SculptContainer(ModelBuilder& m, Color paintwork) {
    m.Box(models::ContainerSize, paintwork).Face(Front, paintwork.Shaded(.8f)).Without(Down).On(0, 0, 0);
    // Around(2) turns the copy by half a circle, so it lands on the opposite side at z -1.5; a
    // mirror would have kept it at 1.5.
    m.Panel({4, 1}, White).Yaw(90).At(models::ContainerSize.x / 2 + .08f, 1.7f, 1.5f).Around(2);
}

void SculptLighthouse(ModelBuilder& m) {
    // The tower starts at height 4, one below the top of the rock, so that it stands sunk into it.
    const Outline tower{{4, 4}, {3.6f, 10}, {3.2f, 15}, {2.8f, 20}, {2.5f, 25}, {3.8f, 26}, {3.8f, 27}};
    m.Lathe({{15, 0}, {12, 3.5f}, {8, 5}}, Steel, 7).Band(1, Lime).Ends(Lime);
    m.Lathe(tower, White).Band(1, Red).Band(3, Red);
    m.Lathe({{2, 27}, {2, 30.5f}, {3, 30.5f}, {0, 34}}, Red).Band(0, Glow(Gold));
}

void AddHalfOfBridge(ModelBuilder& m) {
    constexpr float Pylon = 85, Top = 62, Road = 15, Edge = 7, End = models::BridgeLength / 2;
    constexpr int Spans = 5;
    m.Hull({{0, 14, 2.4f, Road}, {Pylon, 14, 2.4f, Road}, {End, 14, 2.4f, 2}}, Brick).Face(Up, Slate);
    m.Box({3.6f, Top, 4.4f}, Brick).Taper(.7f).On(Edge, 0, Pylon).Mirror();
    m.Box({2 * Edge, 3, 2.4f}, Brick).At(0, 44, Pylon).Row(3, {0, 14, 0});
    m.Box({22, 5, 10}, Silver).On(0, 0, Pylon);
    const auto cable = [&](int span) {
        // The square makes the cable a parabola, lowest at the middle of the bridge: span 2 has
        // share .4 and hangs at 21 + 41 * .16 = 27.56, at z 34. Without the cast, the division
        // would give 0 for every span before the last.
        const float share = float(span) / Spans;
        return Vec3{Edge, Lerp(Road + 6, Top, share * share), Pylon * share};
    };
    for (int span = 0; span < Spans; ++span) {
        Girder(m, cable(span), cable(span + 1), .95f, Brick).Mirror();
        Girder(m, cable(span), {Edge, Road, cable(span).z}, .6f, White).Mirror();
    }
    Girder(m, cable(Spans), {Edge, 3, End}, .95f, Brick).Mirror();
}

void SculptBridge(ModelBuilder& m) { m.Group(AddHalfOfBridge).Around(2); }

void SculptIsland(ModelBuilder& m) {
    constexpr Color Woods = Lerp(Green, Teal, .25f);
    m.Lathe({{100, 0}, {90, 3}, {62, 15}, {0, 24}}, Lerp(Lime, Green, .5f), 9).Band(0, Cream).Open();
    m.Lathe({{58, 6}, {34, 32}, {14, 46}, {0, 50}}, Woods, 7).Lean({9, 0, 4}).Open().At(-20, 0, 4);
    m.Lathe({{42, 5}, {20, 27}, {0, 34}}, Green, 6).Lean({-5, 0, 0}).Open().At(38, 0, -12);
}

void SculptBigWheel(ModelBuilder& m) {
    const Vec3 rim = axis::Up * models::BigWheelRadius;
    // One step round the rim. Each chord ends where the next begins, so the repeated pieces close
    // into a ring about the hub, which is the origin.
    const Vec3 next = Euler(0, 0, 360.f / models::BigWheelSpokes) * rim;
    Girder(m, {}, rim, .45f, White).Around(models::BigWheelSpokes, axis::Forward);
    Girder(m, rim, next, .8f, White).Around(models::BigWheelSpokes, axis::Forward);
    Girder(m, rim * .6f, next * .6f, .55f, Coral).Around(models::BigWheelSpokes, axis::Forward);
    m.Cylinder(2, 6.4f, Gold).Pitch(90);
}

void SculptBigWheelStand(ModelBuilder& m) {
    Girder(m, {10, 0, 5}, {0, models::BigWheelHubHeight, 2.6f}, 1.2f, Violet).Mirror().Around(2);
    m.Box({26, 1, 13}, Cream).Without(Down).On(0, 0, 0);
}

void SculptBigWheelCabin(ModelBuilder& m, Color paintwork) {
    // The cabin hangs below its origin, with the tip of its roof at 0, so turning the model swings
    // it from that point.
    m.Lathe({{1.1f, -3.8f}, {1.7f, -2.4f}, {1.7f, -1.2f}, {0, 0}}, paintwork, 5).Band(1, Sky);
}

}  // namespace

ModelData models::DockCrane(Color paintwork) { return Built<SculptDockCrane>(paintwork); }
ModelData models::Container(Color paintwork) { return Built<SculptContainer>(paintwork); }
ModelData models::Lighthouse() { return Built<SculptLighthouse>(); }
ModelData models::Bridge() { return Built<SculptBridge>(); }
ModelData models::Island() { return Built<SculptIsland>(); }
ModelData models::BigWheel() { return Built<SculptBigWheel>(); }
ModelData models::BigWheelStand() { return Built<SculptBigWheelStand>(); }
ModelData models::BigWheelCabin(Color paintwork) { return Built<SculptBigWheelCabin>(paintwork); }

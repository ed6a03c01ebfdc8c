/*
 * Builds the van and the pick-up in one given paint each, on chassis made from the two plans. For
 * each vehicle the body comes first, then one flank as a mirrored group, then the wheels. Within a
 * body the selected bone changes from part to part, so that the boot, the bonnet, the roof and the
 * doors can move apart from the hull; a part's place in the order therefore decides what it moves
 * with.
 */
#include "content/models/vehicles/utility_vehicles.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr Color Glass = Lerp(Ink, Blue, .4f);

// The plan repeats measures of the body sculpted below, and the two must change together: its
// roof, 2.25, is the top of the tall slices, 1.3 + 1.9 / 2.
const models::ChassisPlan VanPlan{.axle = 1.45f,
                                  .track = .84f,
                                  .wheel = models::VanWheelRadius,
                                  .roof = 2.25f,
                                  .roofRear = -2.2f,
                                  .doorHinge = {.99f, 1.1f, 1.5f},
                                  .bonnetFront = 2.25f,
                                  .bonnetHeight = 1.05f,
                                  .bootRear = -2.28f,
                                  .bootHeight = 2.1f};

const models::ChassisPlan PickUpPlan{.axle = 1.55f,
                                     .track = .86f,
                                     .wheel = models::PickUpWheelRadius,
                                     .roof = 1.8f,
                                     .roofRear = -.35f,
                                     .doorHinge = {.99f, 1.05f, .95f},
                                     .bonnetFront = 2.35f,
                                     .bonnetHeight = 1.15f,
                                     .bootRear = -2.35f,
                                     .bootHeight = .6f};

void AddVanBody(ModelBuilder& m, Color paint) {
    const Slices body{{-2.3f, 1.96f, 1.9f, 1.3f},
                      {1.2f, 1.96f, 1.9f, 1.3f},
                      {1.75f, 1.92f, 1.1f, .92f},
                      {2.28f, 1.86f, .76f, .76f}};
    m.Bone(bones::CarBody);
    m.Hull(body, paint).Chamfer(.1f).Band(0, paint).Face(Down, Charcoal);
    // One box makes the stripe on both sides: .04 wider than the body, it shows .02 on each flank.
    m.Box({2.0f, .16f, 4.3f}, Lerp(paint, White, .5f)).At(0, .95f, -.05f);
    m.Panel({1.7f, .72f}, Glass).Pitch(-35).At(0, 1.78f, 1.49f);
    m.Box({1.9f, .18f, .34f}, Silver).Chamfer(.08f).At(0, .42f, 0).Row(2, {0, 0, 4.5f});
    m.Disc(.12f, Glow(Cream)).At(.66f, .85f, 2.29f).Mirror();
    m.Panel({.2f, .3f}, Glow(Red)).Yaw(180).At(.82f, 1.05f, -2.31f).Mirror();
    m.Bone(bones::Boot);
    // Two leaves with a .02 gap between them at the middle, both on the boot's one bone.
    m.Panel({.8f, 1.6f}, Lerp(paint, Ink, .1f)).Yaw(180).At(.41f, 1.25f, -2.31f).Mirror();
    m.Bone(bones::Bonnet);
    m.Panel({1.7f, .5f}, paint).Pitch(-60).At(0, 1.2f, 2.0f);
    m.Bone(bones::Roof);
    m.Box({1.6f, .08f, 2.6f}, Silver).Open().At(0, 2.32f, -.6f);
}

void AddVanFlank(ModelBuilder& m, Color paint) {
    const Outline arch = Symmetric({{.5f, .4f}, {.45f, .7f}, {.2f, .88f}});
    m.Bone(bones::CarBody);
    // The step is twice the plan's axle, 2 * 1.45, written out: a change to the axle needs one
    // here too, or the arches leave the wheels.
    m.Decal(arch, Ink).Yaw(90).At(.985f, 0, 0).Row(2, {0, 0, 2.9f});
    m.Panel({.04f, 1.35f}, Ink).Yaw(90).At(.985f, 1.25f, -.2f);
    m.Bone(bones::RightDoor);
    // The door's front edge is at z 1.475, just behind its hinge at 1.5, so it swings from the
    // front.
    m.Box({.04f, 1.05f, .85f}, paint).At(.99f, 1.15f, 1.05f);
    m.Decal({{-.4f, 1.4f}, {-.4f, 1.85f}, {.35f, 1.85f}, {.35f, 1.4f}}, Glass).Yaw(90).At(1.015f, 0, 1.05f);
}

void SculptVan(ModelBuilder& m, Color paint) {
    m.UseSkeleton(models::Chassis(VanPlan));
    m.Shadow(2.6f, 5.3f);
    m.ShadeBelow(.8f);
    AddVanBody(m, paint);
    m.Group(AddVanFlank, paint).Mirror();
    // The same radius as in the plan, which sets the height of the hubs, so the tyres just reach
    // the ground.
    models::AddWheels(m, models::VanWheelRadius, .3f, Silver);
}

void AddPickUpBody(ModelBuilder& m, Color paint) {
    const Slices body{{-2.4f, 1.96f, .62f, .8f},
                      {1.3f, 1.96f, .76f, .82f},
                      {2.0f, 1.9f, .66f, .8f},
                      {2.4f, 1.8f, .52f, .76f}};
    const Outline cab{{-.35f, 1.15f}, {-.3f, 1.8f}, {.55f, 1.8f}, {1.05f, 1.15f}};
    m.Bone(bones::CarBody);
    m.Hull(body, paint).Chamfer(.08f).Face(Down, Charcoal);
    m.Box({1.8f, .06f, 2.0f}, Brown).At(0, 1.2f, -1.35f);
    m.Box({1.9f, .2f, .3f}, Silver).Chamfer(.08f).At(0, .5f, 0).Row(2, {0, 0, 4.8f});
    m.Disc(.13f, Glow(Cream)).At(.62f, .92f, 2.41f).Mirror();
    m.Panel({.25f, .2f}, Glow(Red)).Yaw(180).At(.8f, 1.0f, -2.41f).Mirror();
    // Only the upright is mirrored; the bar below already spans both sides, from -.7 to .7, and
    // joins their tops.
    m.Limb({.85f, 1.2f, -.45f}, {.7f, 1.75f, -.45f}, {.08f, .08f}, Charcoal).Mirror();
    m.Limb({-.7f, 1.75f, -.45f}, {.7f, 1.75f, -.45f}, {.08f, .08f}, Charcoal);
    m.Bone(bones::Boot);
    m.Box({1.9f, .5f, .06f}, paint).At(0, .96f, -2.38f);
    m.Bone(bones::Bonnet);
    // Pitch(-90) would lie flat. The hull's top falls from 1.2 to 1.13 between z 1.3 and 2.0,
    // about 6 degrees, so -84 follows it.
    m.Panel({1.7f, 1.2f}, paint).Pitch(-84).At(0, 1.22f, 1.75f);
    m.Bone(bones::Roof);
    // The whole cab is on the roof's bone, where the van has just its rack. Its foot is sunk a
    // little into the body, so it needs no underside.
    m.Profile(cab, 1.7f, paint).Without(Down);
    m.Panel({1.5f, .66f}, Glass).Pitch(-52).At(0, 1.5f, .8f);
    m.Panel({1.5f, .45f}, Glass).Yaw(180).At(0, 1.5f, -.36f);
}

void AddPickUpFlank(ModelBuilder& m, Color paint) {
    const Outline arch = Symmetric({{.55f, .44f}, {.5f, .78f}, {.22f, .98f}});
    m.Bone(bones::CarBody);
    // Twice this plan's axle, 2 * 1.55, to be kept in step with it.
    m.Decal(arch, Ink).Yaw(90).At(.985f, 0, 0).Row(2, {0, 0, 3.1f});
    m.Box({.18f, .5f, 2.0f}, paint).At(.88f, 1.3f, -1.35f);
    m.Bone(bones::RightDoor);
    // Reaches forwards to z .95, right at the plan's hinge.
    m.Box({.04f, .55f, 1.2f}, paint).At(.99f, .95f, .35f);
    m.Decal({{-.25f, 1.25f}, {-.22f, 1.72f}, {.5f, 1.72f}, {.9f, 1.25f}}, Glass).Yaw(90).At(.855f, 0, 0);
}

void SculptPickUp(ModelBuilder& m, Color paint) {
    m.UseSkeleton(models::Chassis(PickUpPlan));
    m.Shadow(2.6f, 5.4f);
    m.ShadeBelow(.9f);
    AddPickUpBody(m, paint);
    m.Group(AddPickUpFlank, paint).Mirror();
    models::AddWheels(m, models::PickUpWheelRadius, .32f, Charcoal);
}

}  // namespace

// The paint goes into the sculpting itself, because the van's stripe and rear doors are shades
// mixed from it.
ModelData models::Van(Color paintwork) { return Built<SculptVan>(paintwork); }
ModelData models::PickUp(Color paintwork) { return Built<SculptPickUp>(paintwork); }

/*
 * Sculpts one saloon body for both the plain car and the police car, which differ in their `Look`
 * and in what `SculptPoliceCar` adds afterwards. A part belongs to the bone chosen last, so each
 * step picks its bones anew and does not rely on the step before. The skeleton has to be set
 * before any of them. The lamps of the light bar are models of their own, without a skeleton,
 * placed in the car's coordinates.
 */
#include "content/models/vehicles/car.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr float AxleZ = 1.25f;
constexpr Color Glass = Lerp(Ink, Blue, .4f);
constexpr float LightBarTop = 1.7f;

// The roof's height and the default `roofRear` of -1.15 put the hinge on the upper rear corner of
// the cabin's outline, {-1.15, 1.54}; move the two together.
const models::ChassisPlan Saloon{
    .axle = AxleZ, .track = .81f, .wheel = models::CarWheelRadius, .roof = 1.54f};

// How a car is painted: the police car has doors of another colour, with a badge.
struct Look {
    Color paint;
    // Colours the door mirrors too, which hang on the door's bone and swing with it.
    Color doors;
    bool badge = false;
};

void AddBodywork(ModelBuilder& m, const Look& look) {
    const Slices body{{-1.95f, 1.6f, .56f, .64f},
                      {-1.6f, 1.8f, .74f, .65f},
                      {1, 1.8f, .74f, .65f},
                      {1.7f, 1.76f, .66f, .61f},
                      {1.97f, 1.56f, .52f, .6f}};
    m.Bone(bones::CarBody);
    m.Hull(body, look.paint).Chamfer(.11f).Face(Down, Charcoal);
    m.Bone(bones::Bonnet);
    // The bonnet is a thin panel laid over a hull that runs on beneath it: at z 1.42 the hull's
    // top is at about .97 and the panel at 1. When the bonnet lifts, the hull stays behind, and
    // the boot lid works alike.
    m.Panel({1.46f, .86f}, look.paint).Pitch(-82).At(0, 1, 1.42f);
    m.Bone(bones::Boot);
    m.Panel({1.46f, .34f}, look.paint).Pitch(-100).At(0, 1.03f, -1.76f);
}

void AddCabin(ModelBuilder& m, Color paint) {
    const Outline cabin{{-1.6f, 1}, {-1.15f, 1.54f}, {.3f, 1.54f}, {.95f, 1}};
    m.Bone(bones::Roof);
    m.Profile(cabin, 1.54f, paint).Without(Down);
    m.Box({1.58f, .07f, 1.56f}, White).Taper(.88f).On(0, 1.53f, -.42f);
    // The pitch follows the cabin's front slope, which drops .54 over .65, or 39.7 degrees: 39.7 -
    // 90 = -50.3. The rear slope drops .54 over .45, which gives -39.8. A change to the outline
    // needs new angles here.
    m.Panel({1.36f, .66f}, Glass).Pitch(-50.3f).At(0, 1.28f, .63f);
    m.Panel({1.36f, .5f}, Glass).Pitch(-39.8f).Yaw(180).At(0, 1.29f, -1.38f);
}

// The right side; mirrored onto the left, door and all.
void AddFlank(ModelBuilder& m, const Look& look) {
    // Once yawed by 90, an outline's x runs towards the tail, so -.72 here is z .72, the door's
    // hinge. In the cabin's profile x runs towards the nose instead.
    const Outline frontWindow{{-.72f, 1.07f}, {-.25f, 1.47f}, {.3f, 1.47f}, {.3f, 1.07f}};
    const Outline rearWindow{{.4f, 1.07f}, {.4f, 1.47f}, {1.1f, 1.47f}, {1.42f, 1.07f}};
    const Outline arch = Symmetric({{.47f, .39f}, {.42f, .66f}, {.18f, .85f}});
    m.Bone(bones::CarBody);
    // A row is centred on its place, so two arches 2.5 apart land on the axles at 1.25 and -1.25.
    m.Decal(arch, Ink).Yaw(90).At(.905f, 0, 0).Row(2, {0, 0, 2 * AxleZ});
    m.Bone(bones::Roof);
    m.Decal(rearWindow, Glass).Yaw(90).At(.78f, 0, 0);
    m.Bone(bones::RightDoor);
    m.Decal(frontWindow, Glass).Yaw(90).At(.78f, 0, 0);
    // The door's outer face is at .915 + .02 = .935. The handle and the badge lie at .94, just
    // clear of it, and would sink into a thicker door.
    m.Box({.04f, .48f, .98f}, look.doors).At(.915f, .76f, .23f);
    m.Panel({.16f, .04f}, White).Yaw(90).At(.94f, .86f, -.15f);
    m.Box({.18f, .12f, .08f}, look.doors).At(.85f, 1.1f, .68f);
    if (look.badge) m.Disc(.15f, Gold, 5).Yaw(90).At(.94f, .72f, .28f);
}

void AddEnds(ModelBuilder& m) {
    m.Bone(bones::CarBody);
    m.Box({1.76f, .17f, .3f}, Silver).Chamfer(.1f).At(0, .38f, 0).Row(2, {0, 0, 3.8f});
    m.Disc(.12f, Glow(Cream)).At(.55f, .65f, 1.98f).Mirror();
    m.Panel({.66f, .16f}, Ink).At(0, .62f, 1.98f);
    m.Panel({.3f, .15f}, Glow(Red)).Yaw(180).At(.55f, .74f, -1.96f).Mirror();
    m.Panel({.44f, .15f}, White).Yaw(180).At(0, .62f, -1.96f);
}

void SculptSaloon(ModelBuilder& m, const Look& look) {
    m.UseSkeleton(models::Chassis(Saloon));
    m.Shadow(2.5f, 4.8f);
    m.ShadeBelow(.8f);
    AddBodywork(m, look);
    AddCabin(m, look.paint);
    m.Group(AddFlank, look).Mirror();
    AddEnds(m);
    models::AddWheels(m, models::CarWheelRadius, .28f, Silver);
}

void SculptCar(ModelBuilder& m, Color paintwork) { SculptSaloon(m, {paintwork, paintwork}); }

void SculptPoliceCar(ModelBuilder& m) {
    SculptSaloon(m, {White, Blue, true});
    m.Bone(bones::Roof);
    // Built on the roof's bone, so that it lifts with the roof when the car folds.
    m.Box({1.3f, .1f, .32f}, Charcoal).On(0, 1.56f, -.3f);
    m.Panel({.7f, .07f}, Gold).Yaw(180).At(0, .52f, -1.975f);
    m.Bone(bones::CarBody);
    m.Box({1.0f, .24f, .08f}, Charcoal).At(0, .5f, 2.06f);
    m.Panel({1.2f, .1f}, Blue).Yaw(90).At(.915f, .66f, -.9f).Mirror();
}

void SculptPoliceLamp(ModelBuilder& m, Color colour, bool right) {
    const float side = right ? .34f : -.34f;
    // The lamp's foot is at 1.7 - .04 = 1.66, the top of the charcoal base, which starts at 1.56
    // and is .1 tall. The lamp reaches from .065 to .615 across, which leaves a gap between the
    // two and stays within the base.
    m.Box({.55f, .13f, .26f}, Glow(colour, 1.6f))
        .Taper(.85f)
        .Chamfer(.03f)
        .On(side, LightBarTop - .04f, -.3f);
}

}  // namespace

ModelData models::Car(Color paintwork) { return Built<SculptCar>(paintwork); }
ModelData models::PoliceCar() { return Built<SculptPoliceCar>(); }
ModelData models::PoliceLamp(Color colour, bool right) { return Built<SculptPoliceLamp>(colour, right); }

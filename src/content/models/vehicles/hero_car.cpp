/*
 * Sculpts the hero's car on the body bone of a `RoadCar` skeleton, in the colours of the livery.
 * The shape takes nothing from the skin: `HeroCar` builds it first and then puts the skin's
 * material on the result. `SculptHeroCar` picks the body bone once for all the steps up to the
 * wheels, so none of them may switch bones without switching back. The headlight beam is a model
 * of its own, with a see-through material.
 */
#include "content/models/vehicles/hero_car.h"

namespace {

using namespace livery;
using namespace facing;

constexpr Color Glass = Lerp(palette::Ink, palette::Blue, .35f);

void AddHull(ModelBuilder& m) {
    const Slices hull{{-2.2f, 1.8f, .46f, .6f}, {-1.95f, 1.96f, .6f, .62f}, {-.9f, 1.98f, .6f, .61f},
                      {.8f, 1.98f, .48f, .56f}, {1.7f, 1.92f, .34f, .5f},   {2.23f, 1.72f, .2f, .44f}};
    m.Hull(hull, Main, 6).Chamfer(.09f).Face(Down, Frame);
    // The flanks and the sills, in the second colour.
    m.Box({.05f, .2f, 2.5f}, Second).Chamfer(.02f).At(.985f, .44f, -.05f).Mirror();
    m.Box({.04f, .1f, 2.1f}, Second).At(.99f, .72f, -.2f).Mirror();
    // Runs in the gap between the two strips of the second colour, which end at .54 and begin
    // again at .67, and lies .005 outside the hull's widest half, .99.
    m.Panel({1.9f, .04f}, Trim).Yaw(90).At(.995f, .62f, -.1f).Mirror();
}

void AddCabin(ModelBuilder& m) {
    const Outline canopy{{-1.55f, .88f}, {-.95f, 1.24f}, {.05f, 1.27f}, {.8f, .86f}};
    m.Profile(canopy, 1.42f, Glass).Without(Down);
    m.Box({1.24f, .05f, .92f}, Main).Taper(.9f).Chamfer(.02f).On(0, 1.235f, -.44f);
    // The roof's stripes run on over the bonnet and the boot.
    m.Panel({.16f, .9f}, Second).Pitch(-90).At(.24f, 1.29f, -.44f).Mirror();
    // A pitch of -90 lies flat, as on the roof; -84 tips the stripe six degrees towards the nose,
    // and -96 on the boot as far towards the tail.
    m.Panel({.16f, 1.25f}, Second).Pitch(-84).At(.24f, .81f, 1.42f).Mirror();
    m.Panel({.16f, .6f}, Second).Pitch(-96).At(.24f, .92f, -1.85f).Mirror();
}

void AddNose(ModelBuilder& m) {
    // Two narrowed eyes over an orange splitter, like the robot's visor.
    m.Box({.5f, .08f, .16f}, Light)
        .Taper(.7f, 1)
        .Chamfer(.02f)
        .Yaw(-14)
        .At(models::HeroCarHeadlight)
        .Mirror();
    m.Box({.5f, .03f, .14f}, Frame).Yaw(-14).At(.6f, .67f, 2.14f).Mirror();
    // The hull ends at 2.23, so the grille sits .005 in front of it; flush with it, the two
    // surfaces would flicker.
    m.Panel({.8f, .16f}, Frame).At(0, .42f, 2.235f);
    m.Panel({.22f, .12f}, Frame).At(.62f, .4f, 2.2f).Mirror();
    m.Box({1.8f, .05f, .34f}, Trim).Chamfer(.02f).At(0, .29f, 2.12f);
    // Three sides make the disc a triangle.
    m.Disc(.1f, Trim, 3).Pitch(-84).At(0, .68f, 1.95f);
    // Vents in the bonnet.
    m.Panel({.28f, .08f}, Frame).Pitch(-84).At(.52f, .72f, 1.2f).Row(3, {0, .006f, .14f}).Mirror();
}

void AddTail(ModelBuilder& m) {
    m.Box({.52f, .08f, .06f}, Glow(palette::Red)).Chamfer(.02f).At(.55f, .76f, -2.2f).Mirror();
    m.Panel({.5f, .05f}, Glow(palette::Orange)).Yaw(180).At(0, .77f, -2.235f);
    m.Panel({1.2f, .18f}, Frame).Yaw(180).At(0, .46f, -2.235f);
    m.Cylinder(.065f, .16f, palette::Silver, 8).Pitch(90).At(models::HeroCarExhaust).Mirror();
    // The pipe is .16 long about its point and ends .08 behind it. The dark disc at .085 covers
    // that end, so that the pipe looks hollow.
    m.Disc(.045f, Frame, 8).Yaw(180).At(models::HeroCarExhaust + Vec3(0, 0, -.085f)).Mirror();
    // The wing on two struts, with orange end plates.
    m.Box({.06f, .24f, .12f}, Frame).At(.62f, 1.0f, -1.98f).Mirror();
    m.Box({1.86f, .05f, .34f}, Main).Chamfer(.02f).Pitch(-6).At(0, 1.13f, -2.02f);
    // The wing is 1.86 wide and ends at .93, just where the inner face of the plate begins: .95 -
    // .02. A wider wing needs its plates moved out.
    m.Box({.04f, .2f, .4f}, Trim).Chamfer(.015f).At(.95f, 1.11f, -2.02f).Mirror();
}

void AddFlank(ModelBuilder& m) {
    const Outline arch = Symmetric({{.5f, .4f}, {.44f, .7f}, {.2f, .9f}});
    // The arches take their place from the plan's axle, one ahead and one behind, so they stay
    // over the wheels if it changes.
    m.Decal(arch, Frame).Yaw(90).At(.99f, 0, models::HeroCarPlan.axle).Mirror();
    m.Decal(arch, Frame).Yaw(90).At(.99f, 0, -models::HeroCarPlan.axle).Mirror();
    // The yaw sends the outline's x towards the tail, so the upright edge at -.2 is the front one,
    // at z -.9 + .2 = -.7, and the slanted edge lies behind.
    const Outline intake{{-.2f, .5f}, {.25f, .5f}, {.1f, .8f}, {-.2f, .8f}};
    m.Decal(intake, Frame).Yaw(90).At(1, 0, -.9f).Mirror();
    m.Box({.16f, .08f, .12f}, Trim).Chamfer(.02f).At(.9f, .98f, .62f).Mirror();
    m.Panel({.36f, .04f}, palette::Silver).Yaw(90).At(1, .8f, .1f).Mirror();
}

// Two machine guns along the bonnet's shoulders, and a missile pod on each side of the roof.
void AddGuns(ModelBuilder& m) {
    // Half a metre long and centred .25 behind the gun's point, so the barrel ends exactly there.
    m.Cylinder(.05f, .5f, Frame, 6).Pitch(90).At(models::HeroCarGun + Vec3(0, 0, -.25f)).Mirror();
    m.Box({.14f, .1f, .3f}, Frame).Chamfer(.02f).At(models::HeroCarGun + Vec3(0, -.04f, -.5f)).Mirror();
    m.Box({.22f, .14f, .62f}, Trim).Chamfer(.03f).At(models::HeroCarMissile + Vec3(0, 0, -.28f)).Mirror();
    m.Disc(.05f, Frame, 6).At(models::HeroCarMissile + Vec3(0, 0, .03f)).Mirror();
}

void SculptHeroCar(ModelBuilder& m) {
    m.UseSkeleton(models::RoadCar(models::HeroCarPlan));
    m.Shadow(2.4f, 4.9f);
    m.ShadeBelow(.6f);
    m.Bone(bones::CarBody);
    AddHull(m);
    AddCabin(m);
    AddNose(m);
    AddTail(m);
    AddFlank(m);
    AddGuns(m);
    models::AddRoadWheels(m, models::HeroCarPlan.wheel, .3f, Second, Trim);
}

// The pitch turns the cone's tip back towards the car, so that the beam widens ahead along +z. It
// is sculpted in white and leaves the tint to the material.
void SculptBeam(ModelBuilder& m) { m.Cone(.3f, 4, Glow(colors::White), 8).Pitch(-90).At(0, 0, 4); }

}  // namespace

ModelData models::HeroCar(const Livery& skin) {
    ModelData car = Built<SculptHeroCar>();
    // `car` is a copy of its own, so setting the skin here leaves other cars as they are.
    car.material = skin.MakeMaterial();
    return car;
}

ModelData models::HeadlightBeam(Color colour) {
    ModelData beam = Built<SculptBeam>();
    // Replaces whatever alpha the colour came with by .12. Additive and unlit, the beam only
    // brightens what is behind it and takes no shading from the scene's lights.
    beam.material = MakeMaterial({.color = colour.WithAlpha(.12f), .blend = Blend::Additive, .lit = false});
    return beam;
}

/*
 * Builds the city car as two models that are sculpted to fit each other. The first has the
 * skeleton, the underside, the glass, the trim and the wheels; the second is the painted shell
 * alone, with no bone selected. Both use the same coordinates, so a change to the shell's shape
 * needs the glass and trim moved to match.
 */
#include "content/models/vehicles/pickable_car.h"

#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr Color Glass = Lerp(Ink, Blue, .4f);
constexpr float Axle = models::PickableCarPlan.axle;

void SculptPaintwork(ModelBuilder& m) {
    const Slices body{{-1.95f, 1.6f, .56f, .66f},
                      {-1.6f, 1.8f, .72f, .67f},
                      {1, 1.8f, .72f, .67f},
                      {1.7f, 1.76f, .64f, .63f},
                      {1.97f, 1.56f, .5f, .62f}};
    m.Hull(body, livery::Main, 6).Chamfer(.1f).Without(Down);
    // The cabin starts at 1.02, a little under the body's top at 1.03, so no gap opens between
    // them.
    const Outline cabin{{-1.6f, 1.02f}, {-1.15f, 1.54f}, {.3f, 1.54f}, {.95f, 1.02f}};
    m.Profile(cabin, 1.54f, livery::Main).Without(Down);
}

void AddGlass(ModelBuilder& m) {
    const Outline frontWindow{{-.72f, 1.09f}, {-.25f, 1.47f}, {.3f, 1.47f}, {.3f, 1.09f}};
    const Outline rearWindow{{.4f, 1.09f}, {.4f, 1.47f}, {1.1f, 1.47f}, {1.42f, 1.09f}};
    // Yaw(90) turns the outline's x into -z, so the corner at -.72 is the one nearest the nose. At
    // x .785 the pane stands .015 clear of the cabin's side at .77.
    m.Decal(frontWindow, Glass).Yaw(90).At(.785f, 0, 0).Mirror();
    m.Decal(rearWindow, Glass).Yaw(90).At(.785f, 0, 0).Mirror();
    m.Panel({1.36f, .66f}, Glass).Pitch(-50.3f).At(0, 1.29f, .64f);
    m.Panel({1.36f, .5f}, Glass).Pitch(-39.8f).Yaw(180).At(0, 1.3f, -1.39f);
    m.Box({1.5f, .05f, 1.3f}, Silver).Taper(.9f).On(0, 1.545f, -.42f);
}

void AddTrim(ModelBuilder& m) {
    const Outline arch = Symmetric({{.47f, .39f}, {.42f, .68f}, {.18f, .86f}});
    // A row is centred on its place, so a step of twice the axle puts the arches at z 1.25 and
    // -1.25, over the wheels.
    m.Decal(arch, Ink).Yaw(90).At(.906f, 0, 0).Row(2, {0, 0, 2 * Axle}).Mirror();
    m.Box({1.76f, .17f, .3f}, Silver).Chamfer(.08f).At(0, .38f, 0).Row(2, {0, 0, 3.8f});
    m.Disc(.12f, Glow(Cream)).At(.55f, .66f, 1.99f).Mirror();
    m.Panel({.66f, .16f}, Ink).At(0, .63f, 1.99f);
    m.Panel({.3f, .15f}, Glow(Red)).Yaw(180).At(.55f, .76f, -1.965f).Mirror();
    m.Panel({.16f, .04f}, White).Yaw(90).At(.94f, .86f, -.15f).Mirror();
    m.Box({.18f, .12f, .08f}, Charcoal).At(.85f, 1.12f, .68f).Mirror();
    m.Panel({1.6f, .04f}, Charcoal).Yaw(90).At(.915f, .5f, 0).Mirror();
}

void SculptPickableCar(ModelBuilder& m) {
    m.UseSkeleton(models::RoadCar(models::PickableCarPlan));
    m.Shadow(2.5f, 4.8f);
    m.ShadeBelow(.8f);
    m.Bone(bones::CarBody);
    // What the paint leaves dark: the underside.
    m.Box({1.58f, .06f, 3.7f}, Charcoal).At(0, .36f, 0);
    AddGlass(m);
    AddTrim(m);
    // Comes last, as it leaves a wheel's bone selected.
    models::AddRoadWheels(m, models::PickableCarPlan.wheel, .28f, Silver, Steel);
}

}  // namespace

ModelData models::PickableCar() { return Built<SculptPickableCar>(); }

MaterialPtr models::CarPaint(Color paint) { return Livery{paint, paint, paint, paint, paint}.MakeMaterial(); }

ModelData models::PickableCarBody(Color paint) {
    ModelData body = Built<SculptPaintwork>();
    body.material = CarPaint(paint);
    return body;
}

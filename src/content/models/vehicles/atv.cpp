/*
 * Builds the quad bike from simple solids on the body bone of a `RoadCar` skeleton, then leaves
 * the wheels to `AddRoadWheels`. `SculptAtv` picks that bone once, ahead of the guards, the body
 * and the bars; none of them picks a bone itself, so the call has to stay before them. `AtvPlan`
 * feeds the skeleton, the guards and the racks alike, so a change to its axle moves them together.
 */
#include "content/models/vehicles/atv.h"

#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr Color Plastic = Green;
constexpr float Axle = models::AtvPlan.axle;

void AddGuards(ModelBuilder& m) {
    // Over each axle a mudguard that wraps the wheels' tops.
    for (float z : {Axle, -Axle}) {
        // Pushes the offsets away from the middle at both ends: the sloping flap stands at .66 +
        // .42 = 1.08 in front and at -1.08 behind, tilted the opposite way.
        const float sign = z > 0 ? 1.f : -1.f;
        m.Box({1.18f, .08f, .76f}, Plastic).Chamfer(.03f).At(0, .72f, z + sign * .02f);
        m.Box({.3f, .06f, .62f}, Plastic).Roll(-28).At(.62f, .62f, z).Mirror();
        m.Box({.9f, .1f, .12f}, Plastic).Pitch(sign * 35).At(0, .64f, z + sign * .42f);
    }
    // The racks over them.
    for (float z : {Axle + .02f, -Axle - .05f}) {
        m.Box({.84f, .03f, .46f}, Silver).At(0, .8f, z);
        m.Box({.03f, .06f, .46f}, Silver).At(.4f, .84f, z).Mirror();
        // The cross rail closes the outer end of its rack: .68 + .22 = .9 in front, -.71 - .22 =
        // -.93 behind.
        m.Box({.84f, .06f, .03f}, Silver).At(0, .84f, z + (z > 0 ? .22f : -.22f));
    }
}

void AddBody(ModelBuilder& m) {
    const Slices tank{
        {-.55f, .5f, .3f, .8f}, {-.1f, .56f, .34f, .82f}, {.3f, .5f, .3f, .84f}, {.5f, .36f, .2f, .86f}};
    m.Hull(tank, Plastic, 6).Chamfer(.05f);
    m.Box({.36f, .12f, .72f}, Charcoal).Bevel(.04f).At(0, 1.0f, -.3f);
    m.Box({.7f, .24f, 1.2f}, Charcoal).Chamfer(.05f).At(0, .52f, 0);
    m.Box({.2f, .04f, .5f}, Silver).At(.42f, .48f, 0).Mirror();
    // The footboards.
    m.Box({.2f, .03f, .42f}, Slate).At(.44f, .36f, -.02f).Mirror();
    // The headlights in the front guard, and a tail lamp.
    m.Disc(.07f, Glow(Cream), 8).At(models::AtvHeadlight).Mirror();
    m.Panel({.2f, .06f}, Glow(Red)).Yaw(180).At(0, .74f, -1.02f);
    // Has no `Mirror`, so the pipe is on the right side alone.
    m.Cylinder(.04f, .2f, Steel).Pitch(90).At(.22f, .46f, -.86f);
}

void AddBars(ModelBuilder& m) {
    m.Limb({0, .86f, .46f}, {0, 1.12f, .36f}, {.06f, .06f}, Charcoal);
    m.Limb({-.34f, 1.14f, .32f}, {.34f, 1.14f, .32f}, {.04f, .04f}, Charcoal, 6);
    m.Cylinder(.035f, .12f, Ink, 6).Roll(-90).At(.38f, 1.14f, .32f).Mirror();
    m.Box({.16f, .08f, .06f}, Plastic).Chamfer(.02f).At(0, 1.1f, .44f);
}

void SculptAtv(ModelBuilder& m) {
    m.UseSkeleton(models::RoadCar(models::AtvPlan));
    m.Shadow(1.6f, 2.5f);
    m.ShadeBelow(.5f);
    m.Bone(bones::CarBody);
    AddGuards(m);
    AddBody(m);
    AddBars(m);
    models::AddRoadWheels(m, models::AtvPlan.wheel, .26f, Silver, Steel);
}

}  // namespace

ModelData models::Atv() { return Built<SculptAtv>(); }

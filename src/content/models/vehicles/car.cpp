#include "content/models/vehicles/car.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr const char* Body = "Body";
constexpr float AxleZ = 1.25f;
constexpr Color Glass = Lerp(Ink, Blue, .4f);

SkeletonPtr Chassis() {
    Skeleton skeleton;
    AddBone(skeleton, Body, "", {});
    AddBone(skeleton, bones::RightFrontWheel, Body, {.81f, models::CarWheelRadius, AxleZ});
    AddBone(skeleton, bones::RightRearWheel, Body, {.81f, models::CarWheelRadius, -AxleZ});
    return std::make_shared<const Skeleton>(skeleton);
}

void AddBodywork(ModelBuilder& m, Color paintwork) {
    const Slices body{{-1.95f, 1.6f, .56f, .64f},
                      {-1.6f, 1.8f, .74f, .65f},
                      {1, 1.8f, .74f, .65f},
                      {1.7f, 1.76f, .66f, .61f},
                      {1.97f, 1.56f, .52f, .6f}};
    const Outline cabin{{-1.6f, 1}, {-1.15f, 1.54f}, {.3f, 1.54f}, {.95f, 1}};
    m.Hull(body, paintwork).Chamfer(.11f).Face(Down, Charcoal);
    m.Profile(cabin, 1.54f, paintwork).Without(Down);
    m.Box({1.58f, .07f, 1.56f}, White).Taper(.88f).On(0, 1.53f, -.42f);
    m.Panel({1.36f, .66f}, Glass).Pitch(-50.3f).At(0, 1.28f, .63f);
    m.Panel({1.36f, .5f}, Glass).Pitch(-39.8f).Yaw(180).At(0, 1.29f, -1.38f);
}

void AddFlank(ModelBuilder& m, Color paintwork) {
    const Outline frontWindow{{-.72f, 1.07f}, {-.25f, 1.47f}, {.3f, 1.47f}, {.3f, 1.07f}};
    const Outline rearWindow{{.4f, 1.07f}, {.4f, 1.47f}, {1.1f, 1.47f}, {1.42f, 1.07f}};
    const Outline arch = Symmetric({{.47f, .39f}, {.42f, .66f}, {.18f, .85f}});
    m.Decal(frontWindow, Glass).Yaw(90).At(.78f, 0, 0);
    m.Decal(rearWindow, Glass).Yaw(90).At(.78f, 0, 0);
    m.Decal(arch, Ink).Yaw(90).At(.905f, 0, 0).Row(2, {0, 0, 2 * AxleZ});
    m.Panel({.16f, .04f}, White).Yaw(90).At(.905f, .84f, -.15f);
    m.Box({.18f, .12f, .08f}, paintwork).At(.85f, 1.1f, .68f);
}

void AddEnds(ModelBuilder& m) {
    m.Box({1.76f, .17f, .3f}, Silver).Chamfer(.1f).At(0, .38f, 0).Row(2, {0, 0, 3.8f});
    m.Disc(.12f, Glow(Cream)).At(.55f, .65f, 1.98f).Mirror();
    m.Panel({.66f, .16f}, Ink).At(0, .62f, 1.98f);
    m.Panel({.3f, .15f}, Glow(Red)).Yaw(180).At(.55f, .74f, -1.96f).Mirror();
    m.Panel({.44f, .15f}, White).Yaw(180).At(0, .62f, -1.96f);
}

void SculptCar(ModelBuilder& m, Color paintwork) {
    m.UseSkeleton(Chassis());
    m.Shadow(2.5f, 4.8f);
    m.ShadeBelow(.8f);
    AddBodywork(m, paintwork);
    m.Group(AddFlank, paintwork).Mirror();
    AddEnds(m);
    for (const char* wheel : {bones::RightFrontWheel, bones::RightRearWheel}) {
        const Vec3 hub = m.Bone(wheel);
        m.Cylinder(models::CarWheelRadius, .28f, Charcoal, 10).Yaw(18).Roll(-90).At(hub).Mirror();
        m.Disc(.2f, Silver, 5).Yaw(90).At(hub).At(.145f, 0, 0).Mirror();
    }
}

}  // namespace

ModelData models::Car(Color paintwork) { return Built<SculptCar>(paintwork); }

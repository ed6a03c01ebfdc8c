/*
 * Builds the tank from fixed paints on a skeleton where the barrel hangs from the turret and the
 * turret from the hull, so a turn of the turret carries the gun with it. Each helper selects the
 * bones it needs, so none relies on what the one before left selected. The right track is sculpted
 * once with its wheels, and the group is mirrored for the left.
 */
#include "content/models/vehicles/tank.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr Color Olive = Lerp(Lerp(Green, Brown, .55f), Charcoal, .2f);
constexpr Color DarkOlive = Lerp(Olive, Ink, .3f);
constexpr float TrackX = 1.35f, TrackWidth = .62f;
constexpr float RollerY = .45f;
constexpr float RollerZ[] = {1.9f, 0, -1.9f};
constexpr Vec3 TurretRing{0, 1.55f, -.3f};
constexpr Vec3 Trunnion{0, 1.95f, 1.2f};

SkeletonPtr Rig() {
    Skeleton skeleton;
    AddBone(skeleton, bones::TankHull, "", {});
    AddBone(skeleton, bones::Turret, bones::TankHull, TurretRing);
    // Bones are placed in the model's space and not from their parent: 1.95 is the trunnion's
    // height over the ground, and the gun is sculpted at that same point.
    AddBone(skeleton, bones::Barrel, bones::Turret, Trunnion);
    const char* rollers[] = {bones::RightFrontRoller, bones::RightMiddleRoller, bones::RightRearRoller};
    for (int each = 0; each < 3; ++each) {
        // On the track's outer face, at x 1.35 + .31 = 1.66, so that half of a wheel's thickness
        // stands out of it.
        AddBone(skeleton, rollers[each], bones::TankHull, {TrackX + TrackWidth / 2, RollerY, RollerZ[each]});
    }
    return std::make_shared<const Skeleton>(skeleton);
}

void AddHull(ModelBuilder& m) {
    const Slices hull{
        {-3.2f, 2.3f, .7f, 1.1f}, {-2.8f, 2.4f, .9f, 1.1f}, {2.4f, 2.4f, .9f, 1.1f}, {3.3f, 2.2f, .4f, 1}};
    m.Bone(bones::TankHull);
    m.Hull(hull, Olive).Chamfer(.12f).Face(Down, Charcoal);
    m.Box({.9f, .12f, .5f}, DarkOlive).Chamfer(.04f).On(.6f, 1.55f, 1.9f);
    m.Box({1.6f, .3f, .5f}, Charcoal).At(0, 1.2f, -3.2f);
}

// The right track, its guard and its wheels; mirrored.
void AddTrack(ModelBuilder& m) {
    const Outline loop{{3.3f, .75f},  {3.05f, .2f},  {2.6f, 0},     {-2.6f, 0},
                       {-3.05f, .2f}, {-3.3f, .75f}, {-3.1f, .95f}, {3.1f, .95f}};
    m.Bone(bones::TankHull);
    m.Profile(loop, TrackWidth, Charcoal).At(TrackX, 0, 0);
    m.Box({TrackWidth + .1f, .1f, 6.5f}, Olive).Chamfer(.03f).At(TrackX, 1.0f, 0);
    const char* rollers[] = {bones::RightFrontRoller, bones::RightMiddleRoller, bones::RightRearRoller};
    for (const char* roller : rollers) {
        const Vec3 axle = m.Bone(roller);
        m.Cylinder(models::TankRollerRadius, .12f, DarkOlive, 8).Roll(-90).At(axle);
        // A bar across the wheel, .015 proud of its face, which lets the turning be seen.
        m.Box({.02f, .5f, .1f}, Charcoal).At(axle + Vec3(.065f, 0, 0));
    }
}

void AddTurret(ModelBuilder& m) {
    const Slices turret{
        {-1.5f, 1.7f, .55f, .3f}, {-1.2f, 2.0f, .7f, .35f}, {.9f, 1.9f, .7f, .35f}, {1.5f, 1.1f, .5f, .3f}};
    m.Bone(bones::Turret);
    // The slices are measured from the ring: the tallest run from 0 to .7, which puts the turret's
    // roof at 2.25.
    m.Hull(turret, Olive).Chamfer(.1f).At(TurretRing);
    m.Cylinder(.3f, .12f, DarkOlive, 6).On(-.45f, TurretRing.y + .7f, TurretRing.z - .3f);
    m.Box({.5f, .35f, .6f}, DarkOlive).Chamfer(.05f).At(0, TurretRing.y + .3f, TurretRing.z - 1.55f);
    // The gang's mark: a red roundel with a black fang.
    m.Disc(.28f, Red, 8).Yaw(90).At(1.01f, TurretRing.y + .35f, TurretRing.z - .2f).Mirror();
    m.Decal({{-.1f, .15f}, {.1f, .15f}, {0, -.18f}}, Ink)
        .Yaw(90)
        .At(1.02f, TurretRing.y + .35f, TurretRing.z - .2f)
        .Mirror();
}

void AddGun(ModelBuilder& m) {
    const float length = models::TankMuzzle.z - Trunnion.z;
    m.Bone(bones::Barrel);
    m.Box({.5f, .4f, .5f}, DarkOlive).Chamfer(.06f).At(Trunnion + Vec3(0, 0, .1f));
    // A cylinder is centred on its place, so it goes forwards by half its length: 5.35 long, it
    // reaches from the trunnion at z 1.2 to the muzzle at 6.55.
    m.Cylinder(.11f, length, Charcoal, 8).Pitch(90).At(Trunnion + Vec3(0, 0, length / 2));
    m.Cylinder(.17f, .4f, Charcoal, 6).Pitch(90).At(models::TankMuzzle - Vec3(0, 0, .2f));
}

void SculptTank(ModelBuilder& m) {
    m.UseSkeleton(Rig());
    m.Shadow(4, 7.5f);
    m.ShadeBelow(.9f);
    AddHull(m);
    m.Group(AddTrack).Mirror();
    AddTurret(m);
    AddGun(m);
}

}  // namespace

ModelData models::Tank() { return Built<SculptTank>(); }

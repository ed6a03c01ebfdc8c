/*
 * Sculpts the hover bike at rest and returns it in the colours of a livery. The skeleton is set
 * first, and each part then goes to the bone selected last, so a helper that selects another bone
 * puts the chassis back before it returns. One thruster and one wing are built on the right as
 * groups and mirrored. Both wings hang on a single bone on the centre line, so they fold or hide
 * together.
 */
#include "content/models/vehicles/hover_bike.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"

namespace {

using namespace livery;
using namespace facing;

constexpr Vec3 IntakeHub{0, .38f, 1.12f};
constexpr Vec3 WingRoot{0, .62f, -.3f};
// A fixed colour, like the cyan under the pads: a new skin changes the livery's paints and leaves
// these two as they are.
constexpr Color Glass = palette::Sky;

SkeletonPtr Rig() {
    Skeleton skeleton;
    AddBone(skeleton, bones::BikeChassis, "", {});
    AddBone(skeleton, bones::BikeIntakeFan, bones::BikeChassis, IntakeHub);
    AddBone(skeleton, bones::BikeTurbine, bones::BikeChassis, models::HoverBikeTurbine);
    AddBone(skeleton, bones::BikeWings, bones::BikeChassis, WingRoot);
    return std::make_shared<const Skeleton>(skeleton);
}

void AddHull(ModelBuilder& m) {
    // A slice gives z, width, height and the height of its middle: at z -.2 the hull is .62 wide
    // and spans .35 to .85 above the origin.
    const Slices hull{{-1.25f, .34f, .3f, .66f}, {-.9f, .56f, .44f, .62f}, {-.2f, .62f, .5f, .6f},
                      {.45f, .56f, .44f, .56f},  {1.0f, .38f, .3f, .5f},   {1.35f, .1f, .1f, .46f}};
    const Slices belly{{-1.0f, .4f, .16f, .28f}, {.2f, .48f, .2f, .26f}, {1.0f, .3f, .14f, .3f}};
    const Outline flank{{-1.1f, .48f}, {-.2f, .38f}, {.9f, .44f}, {1.2f, .56f}, {.6f, .7f}, {-.6f, .78f}};
    const Outline stripe{{-1.0f, .7f}, {.7f, .62f}, {1.05f, .56f}, {.6f, .66f}, {-1.0f, .76f}};
    m.Hull(hull, Main).Band(1, Second).Chamfer(.05f);
    m.Hull(belly, Frame).Chamfer(.04f);
    // The flank is .05 thick about x .29, so its outer face is at .315, where the stripe, .02
    // thick about .325, begins.
    m.Profile(flank, .05f, Second).At(.29f, 0, 0).Mirror();
    m.Profile(stripe, .02f, Trim).At(.325f, 0, 0).Mirror();
    m.Disc(.06f, Light, 6).At(0, .48f, 1.37f);
    m.Panel({.3f, .04f}, Light).At(0, .56f, 1.3f);
}

void AddSeatAndBars(ModelBuilder& m) {
    const Slices seat{{-.85f, .26f, .08f, .9f}, {-.5f, .34f, .1f, .88f}, {-.1f, .28f, .08f, .86f}};
    const Outline screen{{.35f, .8f}, {.72f, .72f}, {.48f, 1.08f}, {.34f, 1.1f}};
    m.Hull(seat, Frame).Chamfer(.03f);
    m.Profile({{-1.0f, .86f}, {-.86f, .86f}, {-.9f, 1.02f}, {-1.1f, 1.0f}}, .24f, Main).At(-.12f, 0, 0);
    m.Profile(screen, .34f, Glow(Glass, .15f)).At(-.17f, 0, 0);
    m.Limb({0, .9f, .36f}, {.36f, 1.0f, .28f}, {.05f, .05f}, Frame).Mirror();
    m.Cylinder(.032f, .12f, Trim, 6).Roll(90).At(.41f, 1.0f, .28f).Mirror();
}

// Blades round a hub that spins on the bone; the ring is on the chassis and stays still.
void AddFan(ModelBuilder& m, Vec3 hub, float radius, Paint ring) {
    m.Cylinder(radius, .16f, ring, 10).Open().Pitch(90).At(hub);
    // The exact comparison holds because the caller passes the same constant; any other hub goes
    // to the turbine's bone.
    m.Bone(hub == IntakeHub ? bones::BikeIntakeFan : bones::BikeTurbine);
    const bool front = hub.z > 0;
    m.Box({.04f, radius * 1.7f, .02f}, Frame).Roll(20).Around(3, Front).At(hub);
    // The cap looks outwards, forwards on the intake and back on the turbine, .04 from the hub's
    // middle.
    m.Disc(radius * .4f, Light, 6).Yaw(front ? 0 : 180).At(hub + Vec3(0, 0, front ? .04f : -.04f));
    m.Bone(bones::BikeChassis);
}

void AddThruster(ModelBuilder& m) {
    const Vec3 mouth = models::HoverBikeThruster;
    m.Cylinder(.09f, .4f, Frame, 8).Band(0, Trim).Pitch(90).At(mouth + Vec3(0, 0, .2f));
    // Just .005 behind the tube's end, so that the two faces don't share a plane and flicker.
    m.Disc(.07f, Light, 8).Yaw(180).At(mouth - Vec3(0, 0, .005f));
}

void AddHoverPads(ModelBuilder& m) {
    for (float z : {-.75f, .55f}) {
        m.Box({.5f, .06f, .32f}, Frame).Bevel(.02f).At(0, .14f, z);
        m.Panel({.4f, .22f}, Glow(palette::Cyan)).Pitch(90).At(0, .105f, z);
    }
}

void AddTail(ModelBuilder& m) {
    m.Profile({{-1.3f, .86f}, {-1.0f, .9f}, {-.78f, 1.22f}, {-1.0f, 1.24f}}, .05f, Trim);
    m.Extrude({{0, 0}, {.34f, .03f}, {.4f, .1f}, {0, .08f}}, .3f, Second).At(.1f, .74f, -1.1f).Mirror();
}

void AddWing(ModelBuilder& m) {
    const Outline wing{{.2f, .05f}, {1.52f, -.34f}, {1.56f, -.44f}, {.3f, -.54f}};
    m.Bone(bones::BikeWings);
    // The outline is drawn upright and Pitch(90) lays it down, turning its y into z: the more
    // negative the y, the further back the point.
    m.Extrude(wing, .05f, Main).Pitch(90).Yaw(-6).At(WingRoot + Vec3(0, .02f, 0));
    m.Extrude({{.9f, -.2f}, {1.52f, -.34f}, {1.56f, -.44f}, {.95f, -.36f}}, .06f, Second)
        .Pitch(90)
        .Yaw(-6)
        .At(WingRoot + Vec3(0, .02f, 0));
    m.Box({.08f, .1f, .42f}, Trim).Chamfer(.02f).At(models::HoverBikeWingTip + Vec3(.05f, .02f, .12f));
    m.Disc(.04f, Light, 6).Yaw(180).At(models::HoverBikeWingTip + Vec3(.05f, .02f, -.1f));
    m.Bone(bones::BikeChassis);
}

void SculptHoverBike(ModelBuilder& m) {
    m.UseSkeleton(Rig());
    m.Shadow(.9f, 2.6f);
    m.Bone(bones::BikeChassis);
    AddHull(m);
    AddSeatAndBars(m);
    AddFan(m, IntakeHub, .2f, Second);
    AddFan(m, models::HoverBikeTurbine, .22f, Main);
    m.Group(AddThruster).Mirror();
    AddHoverPads(m);
    AddTail(m);
    m.Group(AddWing).Mirror();
}

}  // namespace

ModelData models::HoverBike(const Livery& skin) { return Liveried<SculptHoverBike>(skin); }

/*
 * Sculpts the helicopter on three bones: a frame, and two rotors that can spin on their own. `Rig`
 * and the rotor steps share the hub constants, so the blades stay centred on the bones they turn
 * about. The fuselage, tail and wings pick no bone and have to come while the frame is chosen,
 * before `AddMainRotor` switches away from it. The guns are placed from the header's muzzle
 * points, so that model and shots agree.
 */
#include "content/models/vehicles/helicopter.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr Color Canopy = Lerp(Ink, Red, .35f);
constexpr Vec3 RotorHub{0, 2.75f, 0};
// The boom's end is only .11 to each side, so at .22 the rotor turns beside it without cutting in.
constexpr Vec3 TailHub{.22f, 2.25f, -6.6f};
constexpr float BladeLength = 4.4f;

SkeletonPtr Rig() {
    Skeleton skeleton;
    AddBone(skeleton, bones::HelicopterFrame, "", {});
    AddBone(skeleton, bones::MainRotor, bones::HelicopterFrame, RotorHub);
    AddBone(skeleton, bones::TailRotor, bones::HelicopterFrame, TailHub);
    return std::make_shared<const Skeleton>(skeleton);
}

void AddFuselage(ModelBuilder& m) {
    const Slices body{{-2.2f, .7f, .8f, 1.7f},
                      {-1.2f, 1.3f, 1.5f, 1.55f},
                      {.6f, 1.3f, 1.6f, 1.5f},
                      {2.0f, 1.0f, 1.1f, 1.2f},
                      {3.0f, .45f, .5f, 1.05f}};
    const Slices canopy{{-.4f, 1.0f, .6f, 2.2f}, {.8f, .95f, .6f, 1.95f}, {2.1f, .7f, .3f, 1.5f}};
    m.Hull(body, Charcoal).Band(1, Lerp(Charcoal, Slate, .4f)).Chamfer(.12f).Face(Down, Ink);
    m.Hull(canopy, Canopy).Chamfer(.08f);
    m.Box({.5f, .35f, 1.2f}, Charcoal).Chamfer(.08f).At(0, 2.45f, -.2f);
    // Centred .2 behind the muzzle point and .45 long, so the barrel ends .025 past it.
    m.Cylinder(.12f, .45f, Ink, 6).Pitch(90).At(models::HelicopterChinGun - Vec3(0, 0, .2f));
    m.Panel({.8f, .08f}, Red).Yaw(90).At(.66f, 1.3f, -.3f).Mirror();
}

void AddTail(ModelBuilder& m) {
    const Slices boom{{-6.6f, .22f, .3f, 2.1f}, {-2.1f, .55f, .6f, 1.75f}};
    const Outline fin{{-6.9f, 2.0f}, {-7.25f, 3.1f}, {-6.85f, 3.1f}, {-6.2f, 2.1f}};
    m.Hull(boom, Charcoal);
    m.Profile(fin, .08f, Red);
    m.Box({1.6f, .06f, .45f}, Charcoal).Taper(.6f, 1).At(0, 2.15f, -5.9f);
}

// The right wing and its pod; mirrored.
void AddWing(ModelBuilder& m) {
    const Vec3 pod = models::HelicopterPodMouth - Vec3(0, 0, .6f);
    m.Box({.8f, .08f, .6f}, Charcoal).Taper(1, .7f).At(.95f, 1.25f, .1f);
    // The pitch turns the cylinder's top to the front, so `Up` paints the mouth red. The front
    // lies .65 ahead of the pod's middle, and the glowing disc at .655 just clears it.
    m.Cylinder(.2f, 1.3f, Lerp(Charcoal, Slate, .4f), 6).Face(Up, Red).Pitch(90).At(pod);
    m.Disc(.15f, Glow(Red, .6f), 6).At(pod + Vec3(0, 0, .655f));
    m.Limb({.5f, .75f, 1.1f}, {.75f, .05f, 1.2f}, {.06f, .06f}, Ink);
    m.Limb({.5f, .75f, -1.0f}, {.75f, .05f, -1.1f}, {.06f, .06f}, Ink);
    m.Limb({.75f, .05f, -1.6f}, {.75f, .05f, 1.9f}, {.08f, .1f}, Ink);
}

void AddMainRotor(ModelBuilder& m) {
    m.Bone(bones::MainRotor);
    m.Cylinder(.2f, .3f, Ink, 6).At(RotorHub);
    // The order matters: the blade is first moved out from the axis, then copied round it, and
    // only then carried up to the hub. Its root at .15 is buried in the hub's radius of .2, and
    // its tip reaches 4.55.
    m.Box({.28f, .04f, BladeLength}, Slate)
        .Taper(1, .6f)
        .At(0, 0, BladeLength / 2 + .15f)
        .Around(4)
        .At(RotorHub);
}

void AddTailRotor(ModelBuilder& m) {
    m.Bone(bones::TailRotor);
    m.Cylinder(.08f, .12f, Ink, 5).Roll(-90).At(TailHub);
    // Raised by half its length, so that the blade starts at the axis and its copy points the
    // other way.
    m.Box({.03f, .8f, .14f}, Slate).At(0, .4f, 0).Around(2, axis::Right).At(TailHub);
}

void SculptHelicopter(ModelBuilder& m) {
    m.UseSkeleton(Rig());
    m.Shadow(3, 8);
    m.Bone(bones::HelicopterFrame);
    AddFuselage(m);
    AddTail(m);
    // Mirrors all that `AddWing` makes, the skids included, so nothing in it needs a `Mirror` of
    // its own.
    m.Group(AddWing).Mirror();
    AddMainRotor(m);
    AddTailRotor(m);
}

}  // namespace

ModelData models::Helicopter() { return Built<SculptHelicopter>(); }

/*
 * Models the eagle as shapes hung on the winged skeleton, sized by `models::EagleBuild`.
 * SculptEagle sets the skeleton first, because the part functions then ask the builder for its
 * joints. They share the builder's current bone: `Bone` returns a joint's rest place and also
 * makes the shapes that follow hang on it. The wing and the leg are modelled on the right only,
 * and their mirrored groups give the left.
 */
#include "content/models/creatures/robot_eagle.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;
namespace bones = winged::bones;

constexpr Paint Plate = livery::Main;
constexpr Paint Feather = livery::Second;
constexpr Paint Tip = livery::Trim;
constexpr Paint Joint = livery::Frame;
constexpr Paint Eyes = livery::Light;
// The flight feathers, from the body out: how far back each reaches, and how it sweeps.
constexpr int Secondaries = 4, Primaries = 5;

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    const Slices skull{{-.2f, .26f, .26f, 0}, {0, .3f, .3f, .02f}, {.16f, .24f, .22f, .0f}};
    m.Hull(skull, Plate, 6).Chamfer(.02f).At(head);
    // The brow juts over the eyes, which gives the glare.
    m.Box({.3f, .05f, .14f}, Feather).Taper(.8f, 1).Pitch(12).At(head + Vec3(0, .1f, .1f));
    m.Decal({{0, 0}, {.07f, .02f}, {.06f, -.02f}, {0, -.02f}}, Eyes)
        .Yaw(60)
        .At(head + Vec3(.13f, .05f, .09f))
        .Mirror();
    // The hooked beak: a wedge that tapers ahead, and its tip bent down.
    const Vec3 beak = head + Vec3(0, -.01f, .16f);
    m.Limb(beak, beak + Vec3(0, -.02f, .16f), {.1f, .11f}, Tip, 6).Taper(.5f);
    // A pitch of 150 swings the upright cone past level, so it points ahead and 60 degrees down.
    // With EagleBuild the hook stands at about z = 1.19; `EagleBeak` in the header is a separate
    // constant, so move the two together.
    m.Cone(.03f, .09f, Tip, 4).Pitch(150).At(beak + Vec3(0, -.04f, .17f));
    m.Limb(head + Vec3(0, .08f, -.2f), head + Vec3(0, .1f, -.34f), {.12f, .04f}, Feather).Taper(.2f);
}

void AddBody(ModelBuilder& m) {
    m.Bone(bones::Body);
    // Each slice is z, width, height and the height of its centre, all in the model's space. They
    // are fitted by hand to EagleBuild's body, 1 m long and 1.1 m up, and don't follow when the
    // physique changes.
    const Slices trunk{
        {-.5f, .3f, .3f, 1.08f}, {-.1f, .5f, .5f, 1.08f}, {.3f, .48f, .52f, 1.12f}, {.56f, .3f, .34f, 1.16f}};
    // The belly takes a palette colour, not a livery slot, so it stays silver under every skin.
    m.Hull(trunk, Plate, 6).Face(Down, Silver).Chamfer(.03f);
    // The chest's keel and a teal stripe down the back.
    m.Box({.1f, .5f, .06f}, Feather).Pitch(-70).At(0, 1.28f, 0);
    m.Box({.14f, .04f, .7f}, Feather).At(0, 1.34f, -.05f);
    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck + Vec3(0, 0, -.1f), head, {.3f, .28f}, Plate, 6).Taper(.8f);
    m.Bone(bones::Tail);
    // The tail fans out behind.
    const Vec3 tail = m.Bone(bones::Tail);
    // Five feathers: the roots lie .07 apart and the ends 2.4 times as far out, so the outermost
    // goes from x = .14 to .336. The even ones, -2, 0 and 2, take the feather paint.
    for (int i = -2; i <= 2; ++i) {
        const float out = i * .07f;
        const Vec3 root = tail + Vec3(out, 0, .05f), end = tail + Vec3(out * 2.4f, -.02f, -.75f);
        m.Limb(root, end, {.14f, .03f}, i % 2 == 0 ? Feather : Plate).Taper(1.3f, 1);
        m.Limb(end, end + Vec3(out * .3f, 0, -.12f), {.17f, .03f}, Tip).Taper(.4f, 1);
    }
}

void AddWing(ModelBuilder& m) {
    const Vec3 shoulder = m.Bone(bones::RightWing), wrist = m.Bone(bones::RightWingTip);
    const float reach = models::EagleBuild.span / 2;
    m.Limb(shoulder, wrist, {.16f, .12f}, Plate, 6).Taper(.7f);
    // The covert plates over the arm, then the secondaries behind it.
    m.Limb(shoulder + Vec3(0, .04f, -.05f), wrist + Vec3(0, .03f, -.05f), {.34f, .05f}, Plate).Taper(.6f, 1);
    for (int i = 0; i < Secondaries; ++i) {
        // The half step centres each feather in its quarter of the arm: x runs from about .43 to
        // .95 with EagleBuild. Each is .03 shorter than the one before it, and its tip must start
        // from the same offset or a gap opens.
        const float x = Lerp(shoulder.x + .1f, wrist.x, (i + .5f) / Secondaries);
        const Vec3 root{x, shoulder.y, shoulder.z - .05f};
        m.Limb(root, root + Vec3(.02f, 0, -.62f + i * .03f), {.24f, .03f}, Feather).Taper(.8f, 1);
        m.Limb(root + Vec3(.02f, 0, -.62f + i * .03f), root + Vec3(.03f, 0, -.74f + i * .03f), {.19f, .03f},
               Tip)
            .Taper(.5f, 1);
    }
    m.Bone(bones::RightWingTip);
    m.Box({.18f, .1f, .24f}, Joint).Chamfer(.02f).At(wrist);
    // The primaries spread like fingers from the wrist, the last reaching the wing tip.
    for (int i = 0; i < Primaries; ++i) {
        // Runs from 0 at the leading feather to 1 at the rearmost, so there must be at least two
        // primaries.
        const float share = float(i) / (Primaries - 1);
        const Vec3 root = wrist + Vec3(.05f, 0, -.02f - .08f * share);
        // The leading feather ends at x = 2, z = -.05, and the rearmost is swept back to about x =
        // 1.84, z = -.75. This z counts from the model's origin, not from the wrist.
        const Vec3 end{Lerp(wrist.x + .5f, reach, 1 - share * .35f), wrist.y, Lerp(-.05f, -.75f, share)};
        m.Limb(root, end, {.2f, .03f}, Feather).Taper(.7f, 1);
        const Vec3 past = end + Normalized(end - root) * .16f;
        m.Limb(end, past, {.14f, .03f}, Tip).Taper(.3f, 1);
    }
    m.Limb(wrist + Vec3(0, .03f, .04f), wrist + Vec3(.9f, .03f, 0), {.26f, .04f}, Plate).Taper(.4f, 1);
}

void AddLeg(ModelBuilder& m) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg), knee = m.Bone(bones::RightLowerLeg);
    const Vec3 foot = m.Bone(bones::RightFoot);
    m.Limb(hip + Vec3(0, .1f, 0), knee, {.2f, .22f}, Plate, 6).Taper(.7f);
    m.Bone(bones::RightLowerLeg);
    m.Limb(knee, foot, {.07f, .07f}, Joint).Taper(.8f);
    m.Bone(bones::RightFoot);
    m.Box({.12f, .06f, .12f}, Joint).At(foot);
    // The foot's joint rests .12 above the ground, so claws that drop .08 end just over it.
    for (float toe : {-.05f, 0.f, .05f})
        m.Limb(foot, foot + Vec3(toe * 1.6f, -.08f, .16f), {.035f, .035f}, Tip).Taper(.1f);
    m.Limb(foot, foot + Vec3(0, -.08f, -.12f), {.035f, .035f}, Tip).Taper(.1f);
}

void SculptEagle(ModelBuilder& m) {
    m.UseSkeleton(winged::Bones(models::EagleBuild));
    m.Shadow(3, 2.4f);
    AddBody(m);
    AddHead(m);
    m.Group(AddWing).Mirror();
    m.Group(AddLeg).Mirror();
}

}  // namespace

// The sculptor never sees the skin: it paints with livery slots, and the skin says which colours
// fill them.
ModelData models::RobotEagle(const Livery& skin) { return Liveried<SculptEagle>(skin); }

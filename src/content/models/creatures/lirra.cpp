#include "content/models/creatures/lirra.h"

#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;
namespace bones = quadruped::bones;

constexpr Paint Hide = Main;
constexpr Paint Plates = Second;
constexpr Paint Stripe = Trim;
constexpr Paint Joints = Frame;

void AddHorn(ModelBuilder& m, Vec3 head) {
    // Out from the brow, then swept forwards and up to a point.
    const Vec3 root = head + Vec3(.1f, .08f, .02f), bend = head + Vec3(.27f, .12f, -.02f);
    const Vec3 tip = head + Vec3(.34f, .3f, .14f);
    m.Cylinder(.05f, .05f, Stripe, 6).Roll(-80).At(root);
    m.Limb(root, bend, {.08f, .08f}, Hide, 6).Taper(.75f);
    m.Limb(bend, tip, {.06f, .06f}, Hide, 6).Taper(.05f).Band(0, Stripe);
}

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    const Slices skull{{-.1f, .22f, .22f, .02f}, {.06f, .26f, .22f, 0}, {.16f, .22f, .18f, -.06f}};
    const Slices muzzle{{.12f, .2f, .16f, -.08f}, {.26f, .19f, .14f, -.12f}, {.31f, .16f, .11f, -.13f}};
    const Outline eye{{0, 0}, {.05f, .012f}, {.065f, .035f}, {.012f, .028f}};
    m.Hull(skull, Hide, 6).Chamfer(.03f).At(head);
    m.Hull(muzzle, Plates, 6).Chamfer(.025f).Band(1, Hide).At(head);
    m.Box({.14f, .07f, .02f}, Joints).Chamfer(.01f).At(head + Vec3(0, -.12f, .315f));
    m.Box({.03f, .025f, .02f}, palette::Ink).At(head + Vec3(.035f, -.115f, .325f)).Mirror();
    m.Decal(eye, Light).Yaw(80).At(head + Vec3(.112f, .04f, .03f)).Mirror();
    m.Wedge({.1f, .03f, .09f}, Stripe).Yaw(180).Roll(-10).At(head + Vec3(.075f, .1f, .05f)).Mirror();
    m.Profile({{0, 0}, {.05f, .06f}, {-.05f, .05f}}, .03f, Plates)
        .Roll(-30)
        .At(head + Vec3(.13f, .07f, -.1f))
        .Mirror();
    m.Group(AddHorn, head).Mirror();

    const Vec3 jaw = m.Bone(bones::Jaw);
    m.Hull({{-.06f, .18f, .07f, -.09f}, {.22f, .15f, .05f, -.13f}}, Hide, 6).At(jaw);
}

void AddBody(ModelBuilder& m) {
    const Slices haunch{{-.64f, .2f, .24f, .8f}, {-.52f, .34f, .4f, .8f}, {-.3f, .34f, .38f, .8f}};
    const Slices waist{{-.32f, .32f, .36f, .8f}, {-.1f, .3f, .34f, .8f}, {.06f, .38f, .44f, .82f}};
    const Slices chest{
        {.02f, .42f, .48f, .84f}, {.2f, .5f, .58f, .9f}, {.44f, .48f, .54f, .9f}, {.62f, .32f, .36f, .88f}};
    m.Bone(bones::Hips);
    m.Hull(haunch, Hide, 6).Chamfer(.03f).Band(0, Plates);
    m.Box({.36f, .04f, .22f}, Plates).Chamfer(.012f).At(0, 1.0f, -.45f);
    m.Bone(bones::Spine);
    m.Hull(waist, Joints, 6).Chamfer(.02f);
    m.Box({.3f, .04f, .06f}, Stripe).At(0, .98f, -.14f).Row(2, {0, 0, .12f});
    m.Bone(bones::Chest);
    m.Hull(chest, Hide, 6).Chamfer(.04f).Band(2, Plates);
    // The hump over the shoulders, and the glowing core in the chest.
    m.Hull({{.04f, .26f, .2f, 1.1f}, {.24f, .34f, .26f, 1.16f}, {.5f, .22f, .16f, 1.1f}}, Plates, 6)
        .Chamfer(.03f);
    m.Box({.04f, .2f, .04f}, Stripe).Chamfer(.01f).At(0, 1.27f, .22f);
    m.Cylinder(.06f, .03f, Stripe, 6).Inlay(Up, .015f, Light).Pitch(90).At(0, .8f, .66f);
    // Shoulder plates, the heaviest part of it.
    m.Hull({{.06f, .06f, .42f, 0}, {.24f, .08f, .46f, 0}, {.44f, .06f, .36f, 0}}, Plates, 4)
        .Chamfer(.02f)
        .At(.25f, .9f, 0)
        .Mirror();
    m.Box({.03f, .2f, .05f}, Stripe).At(.29f, .9f, .3f).Mirror();

    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck + Vec3(0, -.08f, -.06f), head + Vec3(0, -.04f, -.04f), {.28f, .32f}, Hide, 6).Taper(.8f);
    m.Limb(neck + Vec3(0, .1f, -.06f), head + Vec3(0, .06f, -.1f), {.1f, .08f}, Stripe, 4).Taper(.6f);

    const Vec3 tip = m.Bone(bones::TailTip), tail = m.Bone(bones::Tail);
    m.Limb(tail, tip, {.06f, .06f}, Joints).Taper(.8f);
    m.Bone(bones::TailTip);
    m.Limb(tip, tip + Vec3(0, -.1f, -.16f), {.05f, .05f}, Joints).Taper(.7f);
    m.Cone(.06f, .16f, Stripe, 6).Pitch(-150).At(tip + Vec3(0, -.12f, -.18f));
}

void AddLeg(ModelBuilder& m, const char* upper, const char* lower, const char* foot, const char* paw,
            Vec2 thigh, Paint plate) {
    const Vec3 top = m.Bone(upper), knee = m.Bone(lower), ankle = m.Bone(foot), ground = m.Bone(paw);
    m.Bone(upper);
    m.Limb(top + Vec3(0, .1f, 0), knee, thigh, plate, 6).Taper(.55f, .6f).Chamfer(.02f);
    m.Bone(lower);
    m.Cylinder(.05f, .1f, Joints, 6).Roll(90).At(knee);
    m.Limb(knee, ankle, {.09f, .1f}, Hide, 6).Taper(.8f).Band(0, Plates);
    m.Bone(foot);
    m.Limb(ankle, ground + Vec3(0, .06f, 0), {.075f, .08f}, Joints, 6);
    m.Bone(paw);
    m.Box({.12f, .1f, .13f}, Joints)
        .Taper(.85f, .9f)
        .Chamfer(.02f)
        .Band(0, Stripe)
        .On(ground.x, 0, ground.z + .02f);
}

void AddLegs(ModelBuilder& m) {
    AddLeg(m, bones::RightFrontUpperLeg, bones::RightFrontLowerLeg, bones::RightFrontFoot,
           bones::RightFrontPaw, {.16f, .24f}, Plates);
    AddLeg(m, bones::RightHindUpperLeg, bones::RightHindLowerLeg, bones::RightHindFoot, bones::RightHindPaw,
           {.17f, .3f}, Hide);
}

void SculptLirra(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::LirraBuild));
    m.Shadow(.8f, 1.6f);
    m.ShadeBelow(.25f);
    AddBody(m);
    AddHead(m);
    m.Group(AddLegs).Mirror();
}

}  // namespace

ModelData models::Lirra(const Livery& skin) { return Liveried<SculptLirra>(skin); }

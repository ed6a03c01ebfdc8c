/*
 * Sculpts a horned four-legged runner, either whole or as a body and a set of legs that share one
 * skeleton. `SculptLirra` runs the body's sculptor, which sets up the skeleton, shadow and
 * shading, and then adds the legs, so the whole model and the split one are drawn by the same
 * code. Parts are painted in slots of the livery, and the skin comes in only at the public
 * functions. Asking the builder for a bone returns its place and selects it for the parts that
 * follow.
 */
#include "content/models/creatures/lirra.h"

#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;
namespace bones = quadruped::bones;

// These are slots, not colours: a sculptor never sees the skin, so the shape cannot depend on it.
// The nostrils use a palette colour and so stay the same in every skin.
constexpr Paint Hide = Main;
constexpr Paint Plates = Second;
constexpr Paint Stripe = Trim;
constexpr Paint Joints = Frame;

// The head is carried low, a bull's, below its joint.
constexpr Vec3 HeadDrop{0, -.08f, 0};

// `head` comes in through `Group` with `HeadDrop` already added, so it must not be added again
// here.
void AddHorn(ModelBuilder& m, Vec3 head) {
    // Out sideways from the brow, then swept forwards and up to a point.
    const Vec3 root = head + Vec3(.12f, .07f, -.02f), bend = head + Vec3(.33f, .09f, -.04f);
    const Vec3 tip = head + Vec3(.43f, .27f, .12f);
    m.Cylinder(.055f, .06f, Stripe, 6).Roll(-80).At(root);
    // The two limbs meet at the bend: .09 tapered by .7 is .063, close to the .065 at which the
    // next one starts.
    m.Limb(root, bend, {.09f, .09f}, Hide, 6).Taper(.7f);
    m.Limb(bend, tip, {.065f, .065f}, Hide, 6).Taper(.05f).Band(0, Stripe);
}

void AddHead(ModelBuilder& m) {
    // The drop moves the shapes but not the joint, so the head still turns about a point .08 above
    // the place it is drawn from. The jaw and the head's end of the neck take the same drop; a
    // part that missed it would come away from the skull.
    const Vec3 head = m.Bone(bones::Head) + HeadDrop;
    const Slices skull{{-.1f, .24f, .22f, .03f}, {.05f, .3f, .24f, .01f}, {.15f, .27f, .2f, -.04f}};
    const Slices muzzle{{.12f, .25f, .17f, -.06f}, {.22f, .25f, .15f, -.09f}, {.27f, .21f, .12f, -.1f}};
    m.Hull(skull, Hide, 6).Chamfer(.03f).At(head);
    m.Hull(muzzle, Plates, 6).Chamfer(.025f).At(head);
    m.Box({.16f, .07f, .02f}, Joints).Chamfer(.01f).At(head + Vec3(0, -.1f, .275f));
    m.Box({.035f, .03f, .02f}, palette::Ink).At(head + Vec3(.04f, -.095f, .282f)).Mirror();
    // The nose ring.
    m.Cylinder(.045f, .014f, Stripe, 8).Open().Roll(90).Yaw(90).At(head + Vec3(0, -.15f, .29f));
    // Glowing eyes under a heavy orange brow, and a blaze down the face.
    m.Box({.05f, .035f, .05f}, Light).Chamfer(.008f).Yaw(-30).At(head + Vec3(.125f, .04f, .08f)).Mirror();
    m.Wedge({.12f, .04f, .1f}, Stripe).Yaw(180).Roll(-12).At(head + Vec3(.08f, .1f, .07f)).Mirror();
    m.Box({.06f, .02f, .2f}, Stripe).Chamfer(.006f).Pitch(14).At(head + Vec3(0, .1f, .05f));
    m.Profile({{0, 0}, {.05f, .07f}, {-.06f, .05f}}, .03f, Plates)
        .Roll(-40)
        .At(head + Vec3(.16f, .04f, -.08f))
        .Mirror();
    m.Group(AddHorn, head).Mirror();

    const Vec3 jaw = m.Bone(bones::Jaw) + HeadDrop;
    m.Hull({{-.06f, .2f, .07f, -.1f}, {.2f, .19f, .05f, -.14f}}, Hide, 6).At(jaw);
}

void AddBody(ModelBuilder& m) {
    // The three hulls hang on different bones, so they overlap a little to keep the body closed
    // when it bends: the haunch ends at z -.3 and the waist begins at -.32, and the waist ends at
    // .06 with the chest beginning at .02. Their heights are measured from the ground, as these
    // hulls are not moved to a joint.
    const Slices haunch{{-.64f, .2f, .24f, .8f}, {-.52f, .34f, .4f, .82f}, {-.3f, .34f, .38f, .8f}};
    const Slices waist{{-.32f, .32f, .34f, .8f}, {-.1f, .3f, .32f, .8f}, {.06f, .38f, .44f, .82f}};
    const Slices chest{
        {.02f, .42f, .48f, .84f}, {.2f, .5f, .6f, .88f}, {.44f, .48f, .56f, .86f}, {.62f, .32f, .38f, .84f}};
    m.Bone(bones::Hips);
    m.Hull(haunch, Hide, 6).Chamfer(.03f).Band(0, Plates);
    m.Bone(bones::Spine);
    m.Hull(waist, Joints, 6).Chamfer(.02f);
    m.Box({.28f, .035f, .05f}, Stripe).At(0, .965f, -.12f).Row(2, {0, 0, .1f});
    m.Bone(bones::Chest);
    m.Hull(chest, Hide, 6).Chamfer(.04f).Band(2, Plates);
    // The hump over the shoulders with a crest along it, and the glowing core in the chest.
    m.Hull({{.02f, .28f, .22f, 1.1f}, {.22f, .36f, .3f, 1.17f}, {.5f, .24f, .18f, 1.1f}}, Plates, 6)
        .Chamfer(.03f)
        .Band(0, Hide);
    // The crest follows a curve that peaks at z .24: the middle wedge stands at 1.34, and those
    // .12 before and behind it at 1.34 - 4 * .0144, about 1.28.
    for (float z : {.12f, .24f, .36f})
        m.Wedge({.03f, .07f, .1f}, Stripe).Yaw(180).At(0, 1.34f - .1f * (z - .24f) * (z - .24f) * 40, z);
    // A shield over the breast, with the glowing core in it.
    const Outline shield = Symmetric({{0, -.2f}, {.12f, -.12f}, {.17f, .06f}, {.1f, .16f}, {0, .18f}});
    m.Extrude(shield, .05f, Plates).Chamfer(.012f).Pitch(-14).At(0, .84f, .63f);
    // A cylinder stands upright until it is pitched, while the shield already faces forwards.
    // Hence 76 here, which is 90 - 14, to give the core the shield's own tilt; change the two
    // angles together.
    m.Cylinder(.07f, .03f, Stripe, 6).Inlay(Up, .018f, Light).Pitch(76).At(0, .84f, .67f);
    // Vents of light along the flanks, behind the shoulders.
    m.Panel({.14f, .025f}, Light).Yaw(90).At(.252f, .9f, .12f).Row(3, {0, -.05f, 0}).Mirror();

    const Vec3 head = m.Bone(bones::Head) + HeadDrop, neck = m.Bone(bones::Neck);
    m.Limb(neck + Vec3(0, -.1f, -.06f), head + Vec3(0, -.04f, -.02f), {.3f, .34f}, Hide, 6).Taper(.8f);
    m.Limb(neck + Vec3(0, .1f, -.08f), head + Vec3(0, .08f, -.1f), {.12f, .1f}, Stripe, 4).Taper(.6f);

    const Vec3 tip = m.Bone(bones::TailTip), tail = m.Bone(bones::Tail);
    m.Limb(tail, tip, {.06f, .06f}, Joints).Taper(.8f);
    m.Bone(bones::TailTip);
    m.Limb(tip, tip + Vec3(0, -.1f, -.16f), {.05f, .05f}, Joints).Taper(.7f);
    m.Cone(.06f, .16f, Stripe, 6).Pitch(-150).At(tip + Vec3(0, -.12f, -.18f));
}

void AddLeg(ModelBuilder& m, const char* upper, const char* lower, const char* foot, const char* paw,
            Vec2 thigh, Paint plate) {
    // Reading the four joints leaves the paw selected, so the upper leg is selected again before
    // the thigh is drawn.
    const Vec3 top = m.Bone(upper), knee = m.Bone(lower), ankle = m.Bone(foot), ground = m.Bone(paw);
    m.Bone(upper);
    m.Limb(top + Vec3(0, .1f, 0), knee, thigh, plate, 6).Taper(.55f, .6f).Chamfer(.02f);
    // Armour over the top of the leg, the heavier in front.
    const Slices cap{{-thigh.y * .6f, .05f, .16f, .02f}, {0, .08f, .24f, .04f}, {thigh.y * .6f, .05f, .14f}};
    // The cap's length follows the thigh's depth, .6 of it each way: .156 for a depth of .26 and
    // .18 for .3. The shift of .065 along x is outwards, since this is the right leg.
    m.Hull(cap, Plates, 6).Chamfer(.02f).Band(1, Stripe).Roll(-8).At(top + Vec3(.065f, -.06f, 0));
    m.Bone(lower);
    m.Cylinder(.05f, .1f, Joints, 6).Roll(90).At(knee);
    m.Box({.05f, .07f, .03f}, Stripe).Chamfer(.01f).At(knee + Vec3(0, 0, .05f));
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
           bones::RightFrontPaw, {.17f, .26f}, Hide);
    AddLeg(m, bones::RightHindUpperLeg, bones::RightHindLowerLeg, bones::RightHindFoot, bones::RightHindPaw,
           {.17f, .3f}, Hide);
}

void SculptLirraBody(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::LirraBuild));
    m.Shadow(.8f, 1.6f);
    m.ShadeBelow(.25f);
    AddBody(m);
    AddHead(m);
}

// No shadow is set here: the body brings one, and the two models are worn together. The skeleton
// and shading must stay the same as the body's, or the halves would not match.
void SculptLirraLegs(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::LirraBuild));
    m.ShadeBelow(.25f);
    m.Group(AddLegs).Mirror();
}

void SculptLirra(ModelBuilder& m) {
    SculptLirraBody(m);
    m.Group(AddLegs).Mirror();
}

}  // namespace

ModelData models::Lirra(const Livery& skin) { return Liveried<SculptLirra>(skin); }

ModelData models::LirraBody(const Livery& skin) { return Liveried<SculptLirraBody>(skin); }

ModelData models::LirraLegs(const Livery& skin) { return Liveried<SculptLirraLegs>(skin); }

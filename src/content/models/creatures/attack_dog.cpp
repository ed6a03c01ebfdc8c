/*
 * Sculpts a guard dog on the four-legged skeleton, in fixed palette colours, so unlike the robots
 * it takes no skin. SculptAttackDog sets the skeleton, then draws body, head and legs from the
 * joints that Bone returns. Bone also selects the joint that later shapes follow, so where several
 * joints are read at once, the last one read is left selected. The right legs are drawn and
 * mirrored as a group.
 */
#include "content/models/creatures/attack_dog.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;
namespace bones = quadruped::bones;

constexpr Color Coat = Charcoal;
constexpr Color Pads = Ink;
constexpr Paint MeanEyes = Glow(Lerp(Red, Orange, .15f));

// Drawn upright about its own origin. AddBody leans it by 44 degrees to sit round the sloping
// neck.
void AddCollar(ModelBuilder& m) {
    m.Cylinder(.088f, .05f, Red, 8);
    m.Cone(.014f, .045f, Silver, 3).Roll(-90).At(.088f, .025f, 0).Around(7);
}

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    const Slices snout{{0, .12f, .1f, .02f}, {.12f, .085f, .07f, 0}, {.19f, .06f, .05f, -.005f}};
    const Outline eye{{.018f, .004f}, {.056f, .024f}, {.06f, .008f}, {.024f, -.01f}};
    m.Box({.17f, .15f, .17f}, Coat).Taper(.85f, 1).Chamfer(.03f).At(head + Vec3(0, .03f, -.03f));
    m.Hull(snout, Coat).Chamfer(.015f).At(head + Vec3(0, 0, .06f));
    // The snout ends at .06 + .19 = .25, so this nose, .03 deep about .255, is partly sunk into it
    // and leaves no gap.
    m.Box({.045f, .03f, .03f}, Pads).At(head + Vec3(0, .02f, .255f));
    // The brow comes down over the eyes, which slant in towards the nose.
    m.Decal(eye, MeanEyes).At(head + Vec3(0, .045f, .058f)).Mirror();
    m.Wedge({.15f, .025f, .05f}, Pads).Yaw(180).At(head + Vec3(0, .08f, .04f));
    m.Cone(.04f, .13f, Coat, 3).Roll(-14).At(head + Vec3(.055f, .1f, -.06f)).Mirror();
    m.Cone(.008f, .03f, White, 3).Roll(180).At(head + Vec3(.03f, -.03f, .2f)).Mirror();

    // From here on shapes belong to the jaw, so the tongue and lower teeth swing with it while the
    // upper teeth stay with the skull.
    const Vec3 jaw = m.Bone(bones::Jaw);
    m.Hull({{-.02f, .1f, .04f}, {.14f, .065f, .03f}}, Coat).At(jaw + Vec3(0, -.01f, 0));
    m.Box({.05f, .01f, .08f}, Red).At(jaw + Vec3(0, .012f, .06f));
    m.Cone(.008f, .03f, White, 3).At(jaw + Vec3(.026f, .005f, .12f)).Mirror();
}

void AddBody(ModelBuilder& m) {
    const Slices haunch{{-.45f, .1f, .12f, .57f}, {-.36f, .21f, .23f, .55f}, {-.2f, .18f, .2f, .55f}};
    // Neighbouring slices overlap, -.21 against the haunch's -.2 and .08 against the chest's .06,
    // so the trunk shows no gap where it bends between bones.
    const Slices waist{{-.21f, .18f, .2f, .55f}, {-.02f, .15f, .17f, .56f}, {.08f, .17f, .22f, .53f}};
    const Slices chest{
        {.06f, .18f, .24f, .53f}, {.18f, .23f, .33f, .5f}, {.34f, .21f, .3f, .54f}, {.42f, .14f, .18f, .6f}};
    m.Bone(bones::Hips);
    m.Hull(haunch, Coat, 6).Chamfer(.02f);
    m.Bone(bones::Spine);
    m.Hull(waist, Coat, 6);
    m.Bone(bones::Chest);
    m.Hull(chest, Coat, 6).Band(1, Red).Chamfer(.02f);
    // The harness's saddle, with a ring for the leash.
    m.Box({.2f, .03f, .12f}, Red).Chamfer(.01f).At(0, .66f, .18f);
    m.Cylinder(.025f, .012f, Silver, 6).Pitch(90).At(0, .69f, .14f);

    // The neck is read last on purpose: that leaves it selected, and the limb and the collar then
    // move with it. Swapped, they would follow the head.
    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck + Vec3(0, -.02f, 0), head, {.12f, .15f}, Coat, 6);
    m.Group(AddCollar).Pitch(44).At(neck + Vec3(0, .05f, .05f));

    // Again the order matters: the tail's first half must follow Tail. Its .05 tapers by .8 to
    // .04, the width at which the second half begins.
    const Vec3 tip = m.Bone(bones::TailTip), tail = m.Bone(bones::Tail);
    m.Limb(tail, tip, {.05f, .05f}, Coat).Taper(.8f);
    m.Bone(bones::TailTip);
    m.Limb(tip, tip + Vec3(0, -.02f, -.2f), {.04f, .04f}, Coat).Taper(.2f);
}

void AddLeg(ModelBuilder& m, const char* upper, const char* lower, const char* foot, const char* paw,
            Vec2 thigh) {
    // Each segment ends at the next joint, so all four are read first. That leaves the paw
    // selected, which is why the upper bone is chosen again before the thigh is drawn.
    const Vec3 top = m.Bone(upper), knee = m.Bone(lower), ankle = m.Bone(foot), ground = m.Bone(paw);
    m.Bone(upper);
    m.Limb(top + Vec3(0, .05f, 0), knee, thigh, Coat, 4).Taper(.6f, .7f).Chamfer(.015f);
    m.Bone(lower);
    m.Limb(knee, ankle, {.055f, .06f}, Coat).Taper(.8f);
    m.Bone(foot);
    m.Limb(ankle, ground, {.045f, .05f}, Coat);
    m.Bone(paw);
    // Stands on the floor at height 0 and takes only x and z from the paw's joint.
    m.Box({.065f, .045f, .09f}, Pads).Taper(.8f).Chamfer(.012f).On(ground.x, 0, ground.z + .025f);
}

void AddLegs(ModelBuilder& m) {
    AddLeg(m, bones::RightFrontUpperLeg, bones::RightFrontLowerLeg, bones::RightFrontFoot,
           bones::RightFrontPaw, {.08f, .13f});
    AddLeg(m, bones::RightHindUpperLeg, bones::RightHindLowerLeg, bones::RightHindFoot, bones::RightHindPaw,
           {.09f, .17f});
}

// The skeleton must be set before the parts ask for joints. Body and head mirror their own paired
// details, so only the legs are grouped and mirrored here.
void SculptAttackDog(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::DogBuild));
    m.Shadow(.45f, 1.1f);
    m.ShadeBelow(.3f);
    AddBody(m);
    AddHead(m);
    m.Group(AddLegs).Mirror();
}

}  // namespace

ModelData models::AttackDog() { return Built<SculptAttackDog>(); }

/*
 * Models the wolf as shapes hung on the four-legged skeleton, sized by `models::WolfBuild`.
 * SculptWolf sets the skeleton, then the part functions read its joints from the shared builder.
 * Naming a bone there returns its place and makes it the one that later shapes hang on, so the
 * order of `Bone` calls decides what moves with what. The right legs are built by one function
 * from bone names and a thigh size, and mirrored as a group.
 */
#include "content/models/creatures/wolf.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
namespace bones = quadruped::bones;

// Fixed colours, not livery slots: the wolf takes no skin, so recolouring it means changing these.
constexpr Color Coat = Silver;
constexpr Color Light = White;
constexpr Color Dark = Steel;
constexpr Color Seam = Teal;
constexpr Color Trim = Orange;
constexpr Paint Eyes = Glow(Cyan);
constexpr Paint Core = Glow(Cyan, .6f);

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    // A long skull and a longer snout, the brow low over slanted eyes.
    const Slices skull{{-.12f, .19f, .17f, .01f}, {0, .22f, .19f, .02f}, {.08f, .18f, .15f, 0}};
    const Slices snout{{.06f, .13f, .11f, -.02f}, {.18f, .09f, .08f, -.035f}, {.28f, .065f, .06f, -.04f}};
    // The outer corner is higher than the inner one, which gives the slant; the mirrored copy
    // keeps it on the other side.
    const Outline eye{{.015f, .004f}, {.062f, .026f}, {.068f, .008f}, {.024f, -.01f}};
    m.Hull(skull, Coat, 6).Chamfer(.02f).At(head);
    m.Hull(snout, Light, 6).Band(1, Coat).Chamfer(.012f).At(head);
    m.Box({.05f, .035f, .035f}, Ink).Chamfer(.008f).At(head + Vec3(0, -.01f, .3f));
    m.Decal(eye, Eyes).At(head + Vec3(.012f, .035f, .085f)).Mirror();
    m.Wedge({.19f, .03f, .06f}, Dark).Yaw(180).At(head + Vec3(0, .085f, .05f));
    m.Box({.03f, .012f, .14f}, Seam).At(head + Vec3(0, .1f, -.02f));
    // Tall pointed ears, tipped in orange.
    m.Cone(.05f, .15f, Coat, 4).Roll(-10).At(head + Vec3(.07f, .09f, -.06f)).Mirror();
    // Set .11 higher and .013 farther out than the ear, with the same roll, so that it stays on
    // the leaning ear's line. Move or tilt both together.
    m.Cone(.022f, .05f, Trim, 4).Roll(-10).At(head + Vec3(.083f, .2f, -.06f)).Mirror();

    const Vec3 jaw = m.Bone(bones::Jaw);
    m.Hull({{-.02f, .12f, .05f}, {.22f, .07f, .03f}}, Light).Chamfer(.008f).At(jaw + Vec3(0, -.02f, 0));
    m.Cone(.011f, .04f, White, 3).Roll(180).At(head + Vec3(.035f, -.06f, .24f)).Mirror();
    m.Cone(.009f, .03f, White, 3).At(jaw + Vec3(.03f, -.005f, .18f)).Mirror();
}

// Blades that fan back round the neck, like a ruff of fur.
void AddRuff(ModelBuilder& m, Vec3 neck) {
    // Pitched past level, the blade points backwards and 30 degrees down. No bone is named in
    // here, so the blades hang on whichever one the caller named last, the neck.
    m.Cone(.06f, .22f, Light, 3).Pitch(-120).Yaw(0).At(neck + Vec3(0, .12f, .02f));
    for (float side : {1.f}) {
        m.Cone(.055f, .2f, Light, 3).Pitch(-110).Roll(-35 * side).At(neck + Vec3(.09f, .07f, .03f)).Mirror();
        m.Cone(.05f, .18f, Coat, 3).Pitch(-100).Roll(-70 * side).At(neck + Vec3(.12f, -.02f, .05f)).Mirror();
    }
}

void AddBody(ModelBuilder& m) {
    // Slices are z, width, height and centre height in the model's space, so they don't follow a
    // change of WolfBuild. The three hulls hang on different bones and overlap by .02 along z,
    // -.34 to -.32 and .1 to .12, which helps hide the seams when the back bends.
    const Slices haunch{{-.64f, .16f, .2f, .84f}, {-.54f, .28f, .32f, .84f}, {-.32f, .24f, .28f, .83f}};
    const Slices waist{{-.34f, .24f, .28f, .83f}, {-.02f, .2f, .25f, .84f}, {.12f, .24f, .32f, .84f}};
    const Slices chest{
        {.1f, .26f, .34f, .84f}, {.28f, .32f, .46f, .82f}, {.46f, .3f, .42f, .88f}, {.58f, .2f, .26f, .96f}};
    m.Bone(bones::Hips);
    m.Hull(haunch, Coat, 6).Band(1, Dark).Chamfer(.025f);
    m.Bone(bones::Spine);
    m.Hull(waist, Coat, 6).Band(0, Dark).Chamfer(.02f);
    m.Box({.05f, .015f, .34f}, Core).At(0, .98f, -.15f);
    m.Box({.01f, .05f, .2f}, Seam).At(.115f, .82f, -.15f).Mirror();
    m.Bone(bones::Chest);
    m.Hull(chest, Coat, 6).Band(0, Light).Chamfer(.025f);
    m.Wedge({.05f, .2f, .24f}, Dark).Chamfer(.01f).At(.16f, .92f, .4f).Mirror();
    m.Box({.012f, .1f, .14f}, Trim).At(.19f, .9f, .4f).Mirror();
    m.Cylinder(.05f, .02f, Core, 6).Pitch(70).At(0, .66f, .56f);

    // The neck is named last on purpose: the limb and the ruff below must hang on it, not on the
    // head.
    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck + Vec3(0, -.04f, -.04f), head + Vec3(0, -.02f, -.04f), {.17f, .21f}, Coat, 6).Taper(.8f);
    m.Group(AddRuff, neck);

    // A brush of a tail: thick in the middle, white at the tip, carried low.
    const Vec3 tail = m.Bone(bones::Tail), tip = m.Bone(bones::TailTip);
    m.Limb(tail, tip + Vec3(0, -.1f, 0), {.09f, .1f}, Coat, 6).Taper(1.4f);
    m.Bone(bones::TailTip);
    m.Limb(tip + Vec3(0, -.1f, 0), tip + Vec3(0, -.22f, -.28f), {.13f, .13f}, Coat, 6)
        .Taper(.2f)
        .Band(0, Light);
}

void AddLeg(ModelBuilder& m, const char* upper, const char* lower, const char* foot, const char* paw,
            Vec2 thigh) {
    // Reading the four joints leaves the paw as the current bone, so each part below names its own
    // bone again before adding shapes. Without that the whole leg would move rigidly with the paw.
    const Vec3 top = m.Bone(upper), knee = m.Bone(lower), ankle = m.Bone(foot), ground = m.Bone(paw);
    m.Bone(upper);
    // Starts .07 above the joint, so the thigh's top is sunk into the body and no gap shows as the
    // leg swings.
    m.Limb(top + Vec3(0, .07f, 0), knee, thigh, Coat, 6).Taper(.55f, .65f).Chamfer(.02f);
    // Just under halfway down the thigh, on its outer side: half the width plus .004, so .054 out
    // for a front leg and .064 for a hind one.
    m.Box({.012f, .12f, .05f}, Seam).At(Lerp(top, knee, .45f) + Vec3(thigh.x / 2 + .004f, 0, 0));
    m.Bone(lower);
    m.Limb(knee, ankle, {.065f, .075f}, Dark, 6).Taper(.8f);
    m.Cylinder(.04f, .05f, Trim, 6).Roll(90).At(knee);
    m.Bone(foot);
    m.Limb(ankle, ground, {.055f, .06f}, Coat);
    m.Bone(paw);
    // Placed at ground level, not at the joint's height. Being .13 long and centred .035 ahead, it
    // spans -.03 to .1 from the joint before tapering; its back edge matches `quadruped::Heel`,
    // which clips roll the paw over.
    m.Box({.09f, .055f, .13f}, Light).Taper(.8f).Chamfer(.016f).On(ground.x, 0, ground.z + .035f);
    // Three claws, at -.025, 0 and .025 across the paw, set at its front edge.
    m.Cone(.01f, .04f, Ink, 3).Pitch(70).At(ground.x - .025f, .02f, ground.z + .1f).Row(3, {.025f, 0, 0});
}

void AddLegs(ModelBuilder& m) {
    // The second size is the thigh's cross-section: the hind one is wider and much deeper than the
    // front.
    AddLeg(m, bones::RightFrontUpperLeg, bones::RightFrontLowerLeg, bones::RightFrontFoot,
           bones::RightFrontPaw, {.1f, .17f});
    AddLeg(m, bones::RightHindUpperLeg, bones::RightHindLowerLeg, bones::RightHindFoot, bones::RightHindPaw,
           {.12f, .24f});
}

void SculptWolf(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::WolfBuild));
    m.Shadow(.6f, 1.9f);
    m.ShadeBelow(.3f);
    AddBody(m);
    AddHead(m);
    m.Group(AddLegs).Mirror();
}

}  // namespace

ModelData models::Wolf() { return Built<SculptWolf>(); }

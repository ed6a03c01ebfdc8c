/*
 * Sculpts a robot cat in the colours of a livery, on the shared four-legged skeleton.
 * `SculptPanther` sets the skeleton, shadow and shading, then draws the body, the head and the
 * right legs, which are mirrored together as one group. Joint places are read from the builder, so
 * the limbs stretch with the build, while the trunk's hulls are written in the model's own space
 * and do not. Asking for a bone also selects it for whatever is drawn next.
 */
#include "content/models/creatures/panther.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
namespace bones = quadruped::bones;

// Parts name slots of the livery, so a new skin recolours them without a new shape. The teeth are
// plain white and keep that colour in every skin.
constexpr Paint Plate = livery::Main;
constexpr Paint Under = livery::Second;
constexpr Paint Seam = livery::Trim;
constexpr Paint Claw = livery::Frame;
constexpr Paint Eyes = livery::Light;
constexpr Paint Core = Glow(livery::Light, .6f);

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    // A broad, short skull, a blunt muzzle, and a brow that shades the eyes.
    const Slices skull{{-.1f, .2f, .17f, 0}, {.02f, .25f, .2f, .01f}, {.1f, .22f, .16f, 0}};
    const Slices muzzle{{.08f, .16f, .11f, -.03f}, {.16f, .13f, .09f, -.04f}, {.21f, .09f, .06f, -.045f}};
    const Outline eye{{.01f, .005f}, {.06f, .026f}, {.07f, .006f}, {.02f, -.012f}};
    m.Hull(skull, Plate, 6).Chamfer(.02f).At(head);
    m.Hull(muzzle, Under, 6).Chamfer(.012f).At(head);
    m.Box({.06f, .035f, .03f}, Seam).Chamfer(.008f).At(head + Vec3(0, -.005f, .215f));
    // The eyes lie at z .103, just ahead of the skull's last slice at .1, so that the face does
    // not swallow them.
    m.Decal(eye, Eyes).At(head + Vec3(.012f, .03f, .103f)).Mirror();
    m.Wedge({.2f, .03f, .07f}, Plate).Yaw(180).At(head + Vec3(0, .08f, .06f));
    // Short rounded ears, lined in teal.
    m.Cone(.05f, .08f, Plate, 4).Roll(-18).At(head + Vec3(.08f, .095f, -.04f)).Mirror();
    m.Cone(.028f, .05f, Seam, 3).Roll(-18).At(head + Vec3(.08f, .1f, -.03f)).Mirror();
    m.Limb(head + Vec3(.1f, .01f, .01f), head + Vec3(.1f, -.04f, -.07f), {.02f, .05f}, Seam).Mirror();

    const Vec3 jaw = m.Bone(bones::Jaw);
    m.Hull({{-.02f, .13f, .05f}, {.15f, .09f, .035f}}, Under).Chamfer(.01f).At(jaw + Vec3(0, -.02f, 0));
    m.Cone(.012f, .04f, White, 3).Roll(180).At(head + Vec3(.04f, -.05f, .19f)).Mirror();
    m.Cone(.01f, .03f, White, 3).At(jaw + Vec3(.035f, -.005f, .13f)).Mirror();
}

void AddBody(ModelBuilder& m) {
    // These heights and lengths are fixed numbers that fit `PantherBuild`, so a change to its
    // length or heights must be carried over here by hand. Neighbouring hulls overlap by .02, as
    // at z -.42 to -.4, because they hang on different bones and would show a gap when the back
    // bends.
    const Slices haunch{{-.78f, .16f, .18f, .62f}, {-.66f, .3f, .32f, .62f}, {-.4f, .26f, .28f, .6f}};
    const Slices waist{{-.42f, .26f, .28f, .6f}, {-.05f, .21f, .24f, .58f}, {.12f, .24f, .28f, .58f}};
    const Slices chest{
        {.1f, .26f, .3f, .58f}, {.32f, .32f, .4f, .56f}, {.56f, .3f, .36f, .6f}, {.68f, .2f, .24f, .66f}};
    m.Bone(bones::Hips);
    m.Hull(haunch, Plate, 6).Band(1, Under).Chamfer(.025f);
    m.Box({.08f, .02f, .22f}, Seam).At(0, .79f, -.6f);
    m.Bone(bones::Spine);
    m.Hull(waist, Plate, 6).Chamfer(.02f);
    // The glowing seam down the back, and a vent on each flank.
    m.Box({.05f, .015f, .4f}, Core).At(0, .74f, -.15f);
    m.Box({.01f, .05f, .2f}, Seam).At(.125f, .6f, -.15f).Mirror();
    m.Bone(bones::Chest);
    m.Hull(chest, Plate, 6).Band(1, Under).Chamfer(.025f);
    m.Box({.06f, .015f, .32f}, Core).At(0, .78f, .34f);
    // Shoulder plates, and the power core at the breast.
    m.Wedge({.05f, .18f, .26f}, Plate).Chamfer(.01f).At(.16f, .66f, .48f).Mirror();
    m.Box({.012f, .1f, .16f}, Seam).At(.19f, .64f, .48f).Mirror();
    m.Cylinder(.05f, .02f, Core, 6).Pitch(70).At(0, .46f, .66f);

    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck + Vec3(0, -.03f, -.04f), head + Vec3(0, -.02f, -.04f), {.17f, .2f}, Plate, 6).Taper(.85f);
    // Halfway along the neck and raised by .1, about half the neck's depth, which puts the strip
    // on its upper side. The pitch of -40 lifts its front end to follow the neck's climb to the
    // head.
    m.Box({.04f, .015f, .16f}, Seam).Pitch(-40).At(Lerp(neck, head, .5f) + Vec3(0, .1f, -.02f));

    const Vec3 tail = m.Bone(bones::Tail), tip = m.Bone(bones::TailTip);
    m.Limb(tail, tip, {.07f, .07f}, Plate, 6).Taper(.75f);
    m.Bone(bones::TailTip);
    m.Limb(tip, tip + Vec3(0, .08f, -.42f), {.055f, .055f}, Plate, 6).Taper(.5f).Band(0, Plate);
    m.Cylinder(.036f, .05f, Seam, 6).Pitch(80).At(tip + Vec3(0, .075f, -.4f));
}

// One function draws front and hind legs alike: the joints give the lengths and `thigh` gives the
// width and depth at the top.
void AddLeg(ModelBuilder& m, const char* upper, const char* lower, const char* foot, const char* paw,
            Vec2 thigh) {
    const Vec3 top = m.Bone(upper), knee = m.Bone(lower), ankle = m.Bone(foot), ground = m.Bone(paw);
    // The line above ends with the paw selected, so the upper leg must be selected again or the
    // thigh would move with the paw.
    m.Bone(upper);
    m.Limb(top + Vec3(0, .07f, 0), knee, thigh, Plate, 6).Taper(.55f, .65f).Chamfer(.02f);
    // The strip follows the thigh's width on its outer side: x is .059 from the joint line for a
    // width of .11, and .069 for .13.
    m.Box({.012f, .12f, .05f}, Seam).At(Lerp(top, knee, .45f) + Vec3(thigh.x / 2 + .004f, 0, 0));
    m.Bone(lower);
    m.Limb(knee, ankle, {.075f, .085f}, Under, 6).Taper(.8f);
    m.Cylinder(.045f, .05f, Seam, 6).Roll(90).At(knee);
    m.Bone(foot);
    m.Limb(ankle, ground, {.065f, .07f}, Plate);
    m.Bone(paw);
    m.Box({.11f, .06f, .15f}, Plate).Taper(.8f).Chamfer(.018f).On(ground.x, 0, ground.z + .04f);
    m.Cone(.012f, .045f, Claw, 3).Pitch(70).At(ground.x - .03f, .02f, ground.z + .12f).Row(3, {.03f, 0, 0});
}

void AddLegs(ModelBuilder& m) {
    AddLeg(m, bones::RightFrontUpperLeg, bones::RightFrontLowerLeg, bones::RightFrontFoot,
           bones::RightFrontPaw, {.11f, .18f});
    AddLeg(m, bones::RightHindUpperLeg, bones::RightHindLowerLeg, bones::RightHindFoot, bones::RightHindPaw,
           {.13f, .24f});
}

void SculptPanther(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::PantherBuild));
    m.Shadow(.6f, 2.1f);
    m.ShadeBelow(.25f);
    AddBody(m);
    AddHead(m);
    m.Group(AddLegs).Mirror();
}

}  // namespace

ModelData models::Panther(const Livery& skin) { return Liveried<SculptPanther>(skin); }

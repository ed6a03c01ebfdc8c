/*
 * Sculpts a large winged dragon from hulls, limbs, cones and thin webs. `SculptDragon` chooses the
 * skeleton first, because the functions it calls place their parts by asking the builder for
 * joints. `Bone` gives a joint's place at rest and also makes it the bone that the parts after it
 * hang on, so the order of those calls decides what moves with what. Wing and leg are drawn for
 * the right side alone and mirrored as groups.
 */
#include "content/models/creatures/dragon.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;
namespace bones = winged::bones;

constexpr Color Scales = Charcoal;
constexpr Color Belly = Red;
constexpr Color Horn = Silver;
constexpr Paint Membrane = Red.Shaded(.85f);
constexpr Paint Eyes = Glow(Lerp(Gold, Orange, .4f));
// The webs are thin, but seen edge on they must not vanish.
constexpr float WebDepth = .05f;

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    const Slices skull{{-.2f, .55f, .5f, .05f}, {.25f, .5f, .42f, .04f}, {.95f, .3f, .2f, -.04f}};
    m.Hull(skull, Scales, 6).Chamfer(.04f).At(head);
    m.Decal({{.03f, 0}, {.16f, .05f}, {.15f, -.03f}, {.05f, -.04f}}, Eyes)
        .Yaw(28)
        .At(head + Vec3(.2f, .14f, .33f))
        .Mirror();
    m.Limb(head + Vec3(.16f, .2f, 0), head + Vec3(.42f, .55f, -.8f), {.12f, .12f}, Horn).Taper(0).Mirror();
    m.Limb(head + Vec3(.2f, .05f, -.1f), head + Vec3(.5f, -.02f, -.55f), {.06f, .06f}, Horn)
        .Taper(0)
        .Mirror();
    m.Cone(.03f, .1f, White, 3).Roll(180).At(head + Vec3(.1f, -.06f, .85f)).Row(3, {0, 0, -.2f}).Mirror();

    const Vec3 jaw = m.Bone(bones::Jaw);
    m.Hull({{-.3f, .42f, .16f}, {.75f, .24f, .1f}}, Belly).Face(Up, Scales).At(jaw);
    m.Cone(.03f, .1f, White, 3).At(jaw + Vec3(.1f, .06f, .6f)).Row(3, {0, 0, -.2f}).Mirror();
}

void AddBody(ModelBuilder& m) {
    // Slices run from back to front as z, width, height and the height of the middle: the one at z
    // .5 is 1.3 high about 1.74, so it reaches from 1.09 to 2.39.
    const Slices trunk{{-1.4f, .8f, .8f, 1.72f},
                       {-.5f, 1.3f, 1.25f, 1.66f},
                       {.5f, 1.25f, 1.3f, 1.74f},
                       {1.35f, .75f, .8f, 1.86f}};
    m.Bone(bones::Body);
    m.Hull(trunk, Scales, 6).Face(Down, Belly).Chamfer(.06f);
    m.Cone(.12f, .4f, Belly, 3).At(0, 2.35f, -.9f).Row(4, {0, .03f, .6f});

    // The neck is asked for last, so that the limb below hangs on it. Its width tapers from .75 to
    // .525, just under the skull's .55 at the back.
    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck, head, {.75f, .7f}, Scales, 6).Taper(.7f);
    m.Cone(.09f, .3f, Belly, 3).Pitch(-30).At(neck + Vec3(0, .4f, .2f)).Row(3, {0, .3f, .45f});

    const Vec3 tip = m.Bone(bones::TailTip), tail = m.Bone(bones::Tail);
    m.Limb(tail + Vec3(0, 0, .3f), tip, {.62f, .55f}, Scales, 6).Taper(.6f);
    m.Bone(bones::TailTip);
    // The second half of the tail repeats the first half's length along z, level with the tip: a
    // tail at z -2 with its tip at -3 ends at -4. The limb above narrows to .372 by .33, so it
    // meets this one's .38 by .33 without a step.
    const Vec3 end = tip + Vec3(0, 0, tip.z - tail.z);
    m.Limb(tip, end, {.38f, .33f}, Scales, 6).Taper(.15f);
    m.Extrude(Symmetric({{0, .05f}, {.35f, -.2f}, {0, -.7f}}), WebDepth, Belly).Pitch(90).At(end);
}

void AddWing(ModelBuilder& m) {
    const Vec3 wrist = m.Bone(bones::RightWingTip), shoulder = m.Bone(bones::RightWing);
    const float y = shoulder.y, reach = models::DragonBuild.span / 2;
    const Outline inner{
        {shoulder.x - .1f, .6f}, {wrist.x, .75f}, {wrist.x, -1.3f}, {2, -1.5f}, {shoulder.x - .1f, -1.7f}};
    m.Limb(shoulder, wrist, {.3f, .34f}, Scales, 4).Taper(.7f);
    m.Extrude(inner, WebDepth, Membrane).Pitch(90).At(0, y, 0);

    // From here the parts follow the wing tip, so the outer wing can bend at the wrist while the
    // arm and inner web stay with the shoulder.
    m.Bone(bones::RightWingTip);
    const Vec3 tip{reach, y, -.1f}, finger{reach - .9f, y, -1.7f}, thumb{wrist.x + .9f, y, -2};
    const Outline outer{{wrist.x, .75f},        {tip.x, -tip.z},     {finger.x, -finger.z},
                        {finger.x - .6f, 1.3f}, {thumb.x, -thumb.z}, {wrist.x, -1.3f}};
    for (const Vec3& end : {tip, finger, thumb}) m.Limb(wrist, end, {.12f, .14f}, Scales).Taper(.3f);
    m.Extrude(outer, WebDepth, Membrane).Pitch(90).At(0, y, 0);
    m.Cone(.06f, .3f, Horn, 3).Pitch(90).At(wrist + Vec3(0, 0, .3f));
}

void AddLeg(ModelBuilder& m) {
    const Vec3 foot = m.Bone(bones::RightFoot), knee = m.Bone(bones::RightLowerLeg);
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Limb(hip + Vec3(0, .25f, 0), knee, {.5f, .65f}, Scales, 6).Taper(.6f);
    m.Bone(bones::RightLowerLeg);
    m.Limb(knee, foot, {.24f, .28f}, Scales).Taper(.8f);
    m.Bone(bones::RightFoot);
    m.Box({.34f, .16f, .4f}, Scales).Taper(.8f).On(foot.x, 0, foot.z + .1f);
    m.Cone(.05f, .2f, Horn, 3).Pitch(90).At(foot.x, .06f, foot.z + .35f).Row(3, {.11f, 0, 0});
}

void SculptDragon(ModelBuilder& m) {
    m.UseSkeleton(winged::Bones(models::DragonBuild));
    m.Shadow(8, 6);
    AddBody(m);
    AddHead(m);
    m.Group(AddWing).Mirror();
    m.Group(AddLeg).Mirror();
}

}  // namespace

ModelData models::Dragon() { return Built<SculptDragon>(); }

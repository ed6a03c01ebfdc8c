/*
 * Assembles a plated dragon in fixed colours: scaled hulls and limbs make the trunk, neck and
 * tail, and separate white plates lie over them. The skeleton has to be set before the functions
 * that draw, since they read their joints from it. Asking for a bone also selects it for the parts
 * that follow, so a plate must be drawn while the bone of the limb beneath it is still selected.
 * The right wing and leg serve for both sides through mirrored groups.
 */
#include "content/models/creatures/hero_dragon.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;
namespace bones = winged::bones;

constexpr Color Armour = White;
constexpr Color Scales = Teal.Shaded(.8f);
constexpr Color Belly = Orange;
constexpr Color Horn = Orange;
constexpr Color Joint = Slate;
constexpr Paint Membrane = Teal;
constexpr Paint Eyes = Glow(Cyan);
constexpr float WebDepth = .05f;

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    const Slices skull{{-.15f, .46f, .42f, .04f}, {.2f, .42f, .36f, .03f}, {.72f, .26f, .18f, -.03f}};
    m.Hull(skull, Armour, 6).Chamfer(.03f).At(head);
    // A teal visor band over the eyes, which glow through it.
    m.Box({.44f, .08f, .3f}, Scales).Taper(.8f, 1).Pitch(8).At(head + Vec3(0, .17f, .22f));
    m.Decal({{.02f, 0}, {.13f, .04f}, {.12f, -.02f}, {.04f, -.03f}}, Eyes)
        .Yaw(28)
        .At(head + Vec3(.17f, .11f, .27f))
        .Mirror();
    m.Limb(head + Vec3(.12f, .18f, -.02f), head + Vec3(.32f, .42f, -.62f), {.1f, .1f}, Horn)
        .Taper(0)
        .Mirror();
    m.Limb(head + Vec3(.16f, .04f, -.08f), head + Vec3(.38f, -.02f, -.42f), {.05f, .05f}, Horn)
        .Taper(0)
        .Mirror();
    // Three teeth a side, at z .66, .5 and .34 from the head's joint. They come before the jaw is
    // selected, so they stay with the skull when the mouth opens.
    m.Cone(.025f, .08f, White, 3).Roll(180).At(head + Vec3(.08f, -.05f, .66f)).Row(3, {0, 0, -.16f}).Mirror();

    const Vec3 jaw = m.Bone(bones::Jaw);
    m.Hull({{-.24f, .34f, .13f}, {.6f, .2f, .08f}}, Belly).Face(Up, Scales).At(jaw);
}

void AddBody(ModelBuilder& m) {
    const Slices trunk{
        {-1.05f, .6f, .6f, 1.42f}, {-.4f, 1, .95f, 1.38f}, {.4f, .95f, 1, 1.44f}, {1.0f, .58f, .62f, 1.54f}};
    m.Bone(bones::Body);
    m.Hull(trunk, Scales, 6).Face(Down, Belly).Chamfer(.05f);
    // Armour plates down the back, each with a spine.
    for (int i = 0; i < 4; ++i) {
        // The four plates stand at z .75, .25, -.25 and -.75, and each is .06 narrower than the
        // one ahead of it, from .74 down to .56.
        const float z = .75f - i * .5f;
        m.Box({.74f - .06f * i, .1f, .4f}, Armour).Taper(.8f, 1).Chamfer(.03f).At(0, 1.88f - .02f * i, z);
        m.Cone(.09f, .32f, Horn, 3).Pitch(-25).At(0, 1.93f - .02f * i, z - .05f);
    }

    const Vec3 head = m.Bone(bones::Head), neck = m.Bone(bones::Neck);
    m.Limb(neck, head, {.56f, .52f}, Scales, 6).Taper(.72f);
    // The strip ends .3 behind the head's joint, which is .15 short of the back of the skull, so
    // it leaves the head room to turn.
    m.Limb(neck + Vec3(0, .24f, .05f), head + Vec3(0, .16f, -.3f), {.4f, .12f}, Armour).Taper(.7f, 1);
    m.Cone(.07f, .24f, Horn, 3).Pitch(-30).At(neck + Vec3(0, .34f, .2f)).Row(3, {0, .22f, .32f});

    const Vec3 tip = m.Bone(bones::TailTip), tail = m.Bone(bones::Tail);
    m.Limb(tail + Vec3(0, 0, .25f), tip, {.46f, .42f}, Scales, 6).Taper(.6f);
    // This has to come before the tail tip is selected, or the plate would swing with the tip and
    // not with the limb it covers.
    m.Limb(tail + Vec3(0, .2f, .2f), tip + Vec3(0, .1f, 0), {.3f, .08f}, Armour).Taper(.6f, 1);
    m.Bone(bones::TailTip);
    const Vec3 end = tip + Vec3(0, 0, tip.z - tail.z);
    m.Limb(tip, end, {.28f, .25f}, Scales, 6).Taper(.15f);
    m.Extrude(Symmetric({{0, .05f}, {.3f, -.18f}, {0, -.55f}}), WebDepth, Belly).Pitch(90).At(end);
}

void AddWing(ModelBuilder& m) {
    const Vec3 wrist = m.Bone(bones::RightWingTip), shoulder = m.Bone(bones::RightWing);
    // Half the span of 9 puts the wing's tip at x 4.5 and the finger at 3.8. Those follow the
    // build, but the corner at x 1.5 in the inner outline is a fixed number, so a new span needs a
    // look at it.
    const float y = shoulder.y, reach = models::HeroDragonBuild.span / 2;
    const Outline inner{
        {shoulder.x - .1f, .45f}, {wrist.x, .55f}, {wrist.x, -1}, {1.5f, -1.15f}, {shoulder.x - .1f, -1.3f}};
    m.Limb(shoulder, wrist, {.24f, .26f}, Armour, 6).Taper(.7f);
    m.Extrude(inner, WebDepth, Membrane).Pitch(90).At(0, y, 0);

    m.Bone(bones::RightWingTip);
    const Vec3 tip{reach, y, -.1f}, finger{reach - .7f, y, -1.3f}, thumb{wrist.x + .7f, y, -1.5f};
    const Outline outer{{wrist.x, .55f},        {tip.x, -tip.z},     {finger.x, -finger.z},
                        {finger.x - .5f, 1.0f}, {thumb.x, -thumb.z}, {wrist.x, -1}};
    for (const Vec3& end : {tip, finger, thumb}) m.Limb(wrist, end, {.09f, .11f}, Armour).Taper(.3f);
    m.Extrude(outer, WebDepth, Membrane).Pitch(90).At(0, y, 0);
    // This covers the wrist, where the arm and the three fingers meet. It hangs on the wing tip,
    // so it turns with the fingers.
    m.Box({.3f, .2f, .34f}, Joint).Chamfer(.04f).At(wrist);
    m.Cone(.05f, .26f, Horn, 3).Pitch(90).At(wrist + Vec3(0, 0, .25f));
}

void AddLeg(ModelBuilder& m) {
    const Vec3 foot = m.Bone(bones::RightFoot), knee = m.Bone(bones::RightLowerLeg);
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    m.Limb(hip + Vec3(0, .2f, 0), knee, {.38f, .5f}, Armour, 6).Taper(.6f);
    // Each lower part of the leg selects its own bone first, so that the knee and ankle can bend.
    m.Bone(bones::RightLowerLeg);
    m.Limb(knee, foot, {.18f, .21f}, Scales).Taper(.8f);
    m.Bone(bones::RightFoot);
    m.Box({.26f, .12f, .3f}, Joint).Taper(.8f).On(foot.x, 0, foot.z + .08f);
    m.Cone(.04f, .16f, Horn, 3).Pitch(90).At(foot.x, .05f, foot.z + .27f).Row(3, {.08f, 0, 0});
}

void SculptHeroDragon(ModelBuilder& m) {
    m.UseSkeleton(winged::Bones(models::HeroDragonBuild));
    m.Shadow(6, 4.5f);
    AddBody(m);
    AddHead(m);
    m.Group(AddWing).Mirror();
    m.Group(AddLeg).Mirror();
}

}  // namespace

ModelData models::HeroDragon() { return Built<SculptHeroDragon>(); }

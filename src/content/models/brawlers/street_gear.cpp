/*
 * Sculpts what the hero wears and wields on the street: the headband and fist wraps, the bladed
 * boomerang and the bat, whole or broken. The wraps are placed from the bones of a skeleton with
 * the robot's proportions, while the weapons are modelled round their own origin, where they are
 * held. The whole bat and its halves come from the same two builders, so a change to either shows
 * in both.
 */
#include "content/models/brawlers/brawlers.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/kit/model_builder.h"

namespace {

using namespace palette;

// The robot's own proportions, so that what it wears sits on its bones.
constexpr humanoid::Physique Heroic{
    .hipWidth = .26f, .shoulderWidth = .66f, .shoulderHeight = 1.48f, .neckHeight = 1.58f, .armLength = .56f};

// End to end, with the origin inside the grip: the wood runs along z from -.1 to BatLength - .1 =
// .76.
constexpr float BatLength = .86f;
// Where along z the halves meet. It must stay between .25 and .55, the profile points on either
// side of it, or a profile would double back.
constexpr float BreakAt = .42f;
constexpr Color Wood = Lerp(Sand, Brown, .35f);
constexpr Color Tape = Lerp(White, Silver, .4f);

// Only the right hand is wrapped here; the caller's Mirror makes the left.
void AddWrap(ModelBuilder& m) {
    const Vec3 wrist = m.Bone(bones::RightHand);
    m.Cylinder(.072f, .07f, White, 6).At(wrist).At(0, -.01f, 0);
    m.Box({.11f, .025f, .12f}, Orange).At(wrist).At(0, .03f, 0);
}

void SculptStreetWraps(ModelBuilder& m) {
    m.UseSkeleton(humanoid::Bones(Heroic));
    m.Bone(bones::Head);
    // Measured up from the neck, so the band and its tails move with the neck height in Heroic.
    const Vec3 brow = Vec3(0, humanoid::Physique(Heroic).neckHeight, 0) + models::RobotFace;
    m.Cylinder(.205f, .05f, Orange, 10).At(brow.x, brow.y + .07f, -.02f);
    // Two tails knotted behind, streaming back and down.
    m.Limb({.02f, brow.y + .06f, -.22f}, {.09f, brow.y - .1f, -.48f}, {.06f, .012f}, Orange).Taper(.6f);
    m.Limb({-.02f, brow.y + .05f, -.22f}, {-.05f, brow.y - .16f, -.42f}, {.05f, .012f}, Orange).Taper(.5f);
    m.Group(AddWrap).Mirror();
}

void SculptBladeRang(ModelBuilder& m) {
    // Three swept blades round a glowing hub, flat in the hand's plane.
    const Outline blade{{.03f, -.02f}, {.2f, -.05f}, {.32f, .02f}, {.2f, .0f}, {.04f, .03f}};
    // Lit from within, so that it shows in flight on the night street.
    m.Extrude(blade, .018f, Glow(Teal, .45f)).Face(facing::Up, Glow(Silver, .3f)).Pitch(90).Around(3);
    // The orange edge reuses two points of the blade's outline and is a little thicker, .02
    // against .018, so that its faces do not lie in the blade's.
    m.Extrude({{.2f, -.05f}, {.32f, .02f}, {.24f, -.03f}}, .02f, Glow(Orange, .5f)).Pitch(90).Around(3);
    m.Cylinder(.055f, .03f, Slate, 8).At(0, 0, 0);
    // Taller than the hub round it, so the glowing core shows at its faces.
    m.Cylinder(.03f, .034f, Glow(Cyan), 8);
}

void AddBatBarrel(ModelBuilder& m, float from) {
    m.Lathe({{.024f, from}, {.034f, .55f}, {.037f, BatLength - .12f}, {.032f, BatLength - .1f}}, Wood, 8)
        .Pitch(90);
    // Dents and a nail or two.
    m.Box({.01f, .01f, .05f}, Wood.Shaded(.7f)).At(.034f, 0, .62f);
    m.Cylinder(.004f, .05f, Silver, 4).Roll(90).At(.03f, 0, .7f);
}
void AddBatHandle(ModelBuilder& m, float to) {
    m.Lathe({{.017f, -.1f}, {.016f, .05f}, {.021f, .25f}, {.026f, to}}, Wood, 8).Pitch(90);
    m.Cylinder(.027f, .015f, Wood.Shaded(.8f), 8).Pitch(90).At(0, 0, -.105f);
    m.Cylinder(.02f, .16f, Tape, 8).Pitch(90).At(0, 0, -.02f);
}

void SculptStreetBat(ModelBuilder& m) {
    AddBatHandle(m, BreakAt);
    AddBatBarrel(m, BreakAt);
}
void SculptBatHandleHalf(ModelBuilder& m) { AddBatHandle(m, BreakAt); }
// Both halves keep the whole bat's coordinates, so this one's origin is at the grip and not at the
// break. Placed where the bat was, the two line up.
void SculptBatBarrelHalf(ModelBuilder& m) { AddBatBarrel(m, BreakAt); }

}  // namespace

ModelData models::StreetWraps() { return Built<SculptStreetWraps>(); }
ModelData models::BladeRang() { return Built<SculptBladeRang>(); }
ModelData models::StreetBat() { return Built<SculptStreetBat>(); }
ModelData models::BatHandleHalf() { return Built<SculptBatHandleHalf>(); }
ModelData models::BatBarrelHalf() { return Built<SculptBatBarrelHalf>(); }

/*
 * Sculpts a low, armoured crocodile on the same four-legged skeleton as the dog, built to its own
 * proportions. SculptCrocodile sets the skeleton, then adds the body, the head and a mirrored pair
 * of right legs. Joints come from Bone, which also selects what the next shapes move with. The
 * trunk is drawn at fixed heights, while tail, head and legs start from joints, with the head
 * lowered by SkullDrop. AddScutes lays the ridges along the back.
 */
#include "content/models/creatures/crocodile.h"

#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;
namespace bones = quadruped::bones;

// These give the skin's colours their roles on this animal, so a new skin recolours the whole
// hide. Teeth and the inside of the mouth use fixed palette colours instead.
constexpr Paint Armour = Second;
constexpr Paint Belly = Main;
constexpr Paint Ridge = Trim;
constexpr Paint Joints = Frame;
// The skull hangs this far below the head's joint, which the four-legged skeleton raises for a dog's neck.
constexpr Vec3 SkullDrop{0, -.2f, -.02f};

// A row of ridges along the back from `from` to `to`, each `height` high.
void AddScutes(ModelBuilder& m, Vec3 from, Vec3 to, int count, float height, float apart) {
    for (int i = 0; i < count; ++i) {
        // Half a step is left free at each end, so that rows on neighbouring bones join evenly.
        // Three ridges from -.7 to -.3 stand at -.63, -.5 and -.37, and the next row, from -.3,
        // begins at -.23.
        const Vec3 at = Lerp(from, to, (i + .5f) / count);
        // At places the middle of the wedge, so half the height is added to stand its foot on the
        // line.
        m.Wedge({.025f, height, .1f}, Ridge).Yaw(180).At(at.x + apart, at.y + height / 2, at.z).Mirror();
    }
}

void AddHead(ModelBuilder& m) {
    // Only the drawing is lowered; the joint stays where the skeleton has it. Everything below is
    // measured from this lowered point.
    const Vec3 head = m.Bone(bones::Head) + SkullDrop;
    const Slices skull{{-.12f, .3f, .14f, .02f},
                       {.04f, .28f, .13f, .02f},
                       {.3f, .17f, .09f, 0},
                       {.56f, .14f, .07f, -.01f},
                       {.64f, .17f, .06f, -.015f}};
    m.Hull(skull, Armour, 6).Chamfer(.015f).Band(1, Belly).Band(3, Ridge).At(head);
    // Eyes on knobs above the skull, as a crocodile's are, and the nostrils on a bump at the end.
    m.Box({.07f, .05f, .09f}, Armour).Bevel(.015f).At(head + Vec3(.085f, .09f, 0)).Mirror();
    m.Box({.055f, .035f, .03f}, Light).Chamfer(.006f).At(head + Vec3(.09f, .1f, .045f)).Mirror();
    m.Wedge({.07f, .025f, .07f}, Ridge).Yaw(180).At(head + Vec3(.09f, .13f, -.01f)).Mirror();
    m.Box({.08f, .03f, .05f}, Joints).Chamfer(.01f).At(head + Vec3(0, .04f, .6f));
    m.Cone(.012f, .05f, palette::White, 3)
        .Roll(180)
        .At(head + Vec3(.075f, -.05f, .12f))
        .Row(5, {0, 0, .1f})
        .Mirror();

    // The jaw needs the same drop as the skull, or the mouth would come apart.
    const Vec3 jaw = m.Bone(bones::Jaw) + SkullDrop;
    m.Hull({{-.16f, .28f, .06f, -.035f}, {.24f, .18f, .05f, -.03f}, {.6f, .15f, .04f, -.025f}}, Belly, 6)
        .Face(Up, palette::Coral)
        .At(jaw);
    m.Box({.04f, .04f, .44f}, Armour).Chamfer(.01f).At(jaw + Vec3(.1f, -.04f, .14f)).Mirror();
    m.Cone(.012f, .045f, palette::White, 3).At(jaw + Vec3(.07f, -.01f, .12f)).Row(5, {0, 0, .1f}).Mirror();
}

void AddBody(ModelBuilder& m) {
    const Slices haunch{{-.7f, .26f, .16f, .31f}, {-.55f, .34f, .2f, .31f}, {-.3f, .38f, .21f, .31f}};
    // Overlaps the haunch and the chest by .02 each, so that the hide stays closed when the spine
    // bends.
    const Slices waist{{-.32f, .38f, .21f, .31f}, {-.1f, .4f, .22f, .31f}, {.1f, .38f, .21f, .3f}};
    const Slices chest{{.08f, .38f, .21f, .3f}, {.36f, .36f, .2f, .3f}, {.62f, .26f, .16f, .3f}};
    m.Bone(bones::Hips);
    m.Hull(haunch, Armour, 6).Chamfer(.02f).Face(Down, Belly);
    AddScutes(m, {0, .4f, -.7f}, {0, .4f, -.3f}, 3, .06f, .09f);
    m.Bone(bones::Spine);
    m.Hull(waist, Armour, 6).Chamfer(.02f).Face(Down, Belly);
    AddScutes(m, {0, .41f, -.3f}, {0, .41f, .1f}, 3, .06f, .09f);
    m.Box({.3f, .025f, .05f}, Joints).At(0, .405f, -.1f);
    // Plates down each flank, from the hips to the shoulders.
    for (const char* bone : {bones::Hips, bones::Spine, bones::Chest}) {
        // This compares addresses, not text, which works because the loop takes its names from the
        // same constants. The starts are .4 apart and three plates .13 apart cover .39, so the run
        // looks even across the bones.
        const float z = bone == bones::Hips ? -.5f : bone == bones::Spine ? -.1f : .3f;
        m.Bone(bone);
        m.Box({.05f, .06f, .1f}, Armour).Chamfer(.012f).At(.175f, .34f, z).Row(3, {0, 0, .13f}).Mirror();
    }
    // The loop leaves the chest selected, so the spine must be chosen again for the seam.
    m.Bone(bones::Spine);
    // A white seam along each flank, where the armour meets the belly.
    m.Box({.03f, .05f, 1.1f}, Belly).Chamfer(.01f).At(.185f, .25f, -.1f).Mirror();
    m.Bone(bones::Chest);
    m.Hull(chest, Armour, 6).Chamfer(.02f).Face(Down, Belly);
    AddScutes(m, {0, .4f, .1f}, {0, .39f, .6f}, 3, .05f, .08f);
    m.Cylinder(.05f, .02f, Ridge, 6).Inlay(Up, .012f, Light).At(0, .4f, .25f);

    const Vec3 head = m.Bone(bones::Head) + SkullDrop, neck = m.Bone(bones::Neck);
    m.Bone(bones::Neck);
    m.Limb(Vec3(0, .3f, neck.z - .1f), head + Vec3(0, 0, -.05f), {.32f, .17f}, Armour, 6).Taper(.85f);
    AddScutes(m, {0, .38f, neck.z - .05f}, {0, .38f, neck.z + .12f}, 2, .04f, .07f);
    m.Bone(bones::Head);
    m.Hull({{-.02f, .34f, .1f, .24f}, {.16f, .3f, .08f, .24f}}, Belly, 6).At(0, 0, head.z - .1f);

    const Vec3 tip = m.Bone(bones::TailTip), tail = m.Bone(bones::Tail);
    // Continues past the tip by the distance in z from tail to tip, making both halves equally
    // long: with the tail at -.7 and the tip at -1.2, the end would be at -1.7.
    const Vec3 end = tip + Vec3(0, -.02f, tip.z - tail.z);
    m.Bone(bones::Tail);
    // Tapers from .34 by .6 to about .2, the width at which the last half starts.
    m.Limb(tail + Vec3(0, -.04f, .1f), tip, {.34f, .18f}, Armour, 6).Taper(.6f).Face(Down, Belly);
    AddScutes(m, tail + Vec3(0, .06f, 0), tip + Vec3(0, .04f, 0), 4, .06f, .06f);
    m.Bone(bones::TailTip);
    m.Limb(tip, end, {.2f, .12f}, Armour, 6).Taper(.1f).Face(Down, Belly);
    for (int i = 0; i < 5; ++i) {
        // The line of ridges sinks towards the thinning end: the lift falls from .04 for the first
        // to .008 for the last.
        const Vec3 at = Lerp(tip, end, (i + .5f) / 5) + Vec3(0, .04f * (1 - i / 5.f), 0);
        // Heights shrink from .07 to .03, and .035 - .005 * i is always half of the height, so
        // each ridge keeps its foot on that line.
        m.Wedge({.02f, .07f - .01f * i, .09f}, Ridge).Yaw(180).At(at.x, at.y + .035f - .005f * i, at.z);
    }
}

void AddLeg(ModelBuilder& m, const char* upper, const char* lower, const char* foot, const char* paw,
            Vec2 thigh) {
    // All joints are read before drawing because each segment needs the next one. The paw is then
    // selected, so every segment below chooses its own bone again.
    const Vec3 top = m.Bone(upper), knee = m.Bone(lower), ankle = m.Bone(foot), ground = m.Bone(paw);
    // The leg sprawls: it leaves the side of the body level before it turns down.
    m.Bone(upper);
    // Starts at x = .12, inside the body, and ends .03 beyond the joint, so no gap shows at the
    // hip. The fixed x suits the right side only; the mirrored group makes the left.
    m.Limb(Vec3(.12f, top.y, top.z), top + Vec3(.03f, 0, 0), thigh, Armour, 6).Taper(.8f);
    // As wide as the thigh is deep, .12 in front and .14 behind, to cover the bend where the leg
    // turns down.
    m.Sphere(thigh.y * .5f, Joints, 6).At(top);
    m.Limb(top, knee, {thigh.x * .85f, thigh.y * .85f}, Armour, 6).Taper(.8f).Band(0, Ridge);
    m.Bone(lower);
    m.Cylinder(.035f, .07f, Joints, 6).Roll(90).At(knee);
    m.Limb(knee, ankle, {.075f, .075f}, Joints, 6).Taper(.8f);
    m.Bone(foot);
    m.Limb(ankle, ground, {.05f, .05f}, Joints, 4);
    m.Bone(paw);
    m.Box({.12f, .035f, .11f}, Armour).Taper(.8f).Chamfer(.008f).On(ground.x, 0, ground.z + .02f);
    // Pitched by 90 degrees so that the claws point forwards, low over the ground at the front of
    // the foot.
    m.Cone(.018f, .07f, Ridge, 3).Pitch(90).At(ground.x, .02f, ground.z + .09f).Row(3, {.03f, 0, 0});
}

void AddLegs(ModelBuilder& m) {
    AddLeg(m, bones::RightFrontUpperLeg, bones::RightFrontLowerLeg, bones::RightFrontFoot,
           bones::RightFrontPaw, {.1f, .12f});
    AddLeg(m, bones::RightHindUpperLeg, bones::RightHindLowerLeg, bones::RightHindFoot, bones::RightHindPaw,
           {.12f, .14f});
}

// UseSkeleton has to come first, as the parts below place themselves by its joints.
void SculptCrocodile(ModelBuilder& m) {
    m.UseSkeleton(quadruped::Bones(models::CrocodileBuild));
    m.Shadow(.8f, 2.6f);
    m.ShadeBelow(.12f);
    AddBody(m);
    AddHead(m);
    m.Group(AddLegs).Mirror();
}

}  // namespace

ModelData models::Crocodile(const Livery& skin) { return Liveried<SculptCrocodile>(skin); }

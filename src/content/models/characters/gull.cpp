/*
 * Sculpts a gull from a body and two-part wings on a small skeleton of its own. SculptGull sets
 * that skeleton first, then draws the body and mirrors the right wing. The wing is measured from
 * the middle of the body, not from its joints.
 */
#include "content/models/characters/gull.h"

#include "content/models/kit/model_builder.h"
#include "content/models/kit/paired_bones.h"
#include "content/palette.h"

namespace {

using namespace palette;

constexpr const char* Body = "Body";
// Seen from below, plain white would be as dull as the shade.
constexpr Paint Feathers = Glow(White, .6f);

// Joints are given in the model's space, each parent before its children.
SkeletonPtr Frame() {
    Skeleton skeleton;
    AddBone(skeleton, Body, "", {});
    AddBone(skeleton, bones::RightWing, Body, {.05f, 0, 0});
    AddBone(skeleton, bones::RightWingTip, bones::RightWing, {.36f, 0, 0});
    return std::make_shared<const Skeleton>(skeleton);
}

void AddWing(ModelBuilder& m) {
    m.Bone(bones::RightWing);
    m.Extrude({{.04f, .1f}, {.36f, .17f}, {.36f, -.04f}, {.04f, -.12f}}, .025f, Feathers).Pitch(90);
    m.Bone(bones::RightWingTip);
    // Starts with the same two points at x = .36 where the inner wing ends, on the tip's joint, so
    // change the three together or the wing splits as it flaps.
    m.Extrude({{.36f, .17f}, {.6f, .04f}, {.58f, -.08f}, {.36f, -.04f}}, .025f, Feathers).Pitch(90);
    m.Extrude({{.6f, .04f}, {.76f, -.12f}, {.58f, -.08f}}, .025f, Slate).Pitch(90);
}

void SculptGull(ModelBuilder& m) {
    const Slices body{{-.36f, .16f, .01f},
                      {-.2f, .07f, .06f},
                      {.03f, .15f, .15f, -.02f},
                      {.28f, .06f, .06f, .02f},
                      {.38f, 0, 0}};
    m.UseSkeleton(Frame());
    m.Hull(body, Feathers).Band(3, Gold);
    m.Group(AddWing).Mirror();
}

}  // namespace

ModelData models::Gull() { return Built<SculptGull>(); }

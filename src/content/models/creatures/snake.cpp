#include "content/models/creatures/snake.h"

#include <algorithm>

#include "content/models/kit/model_builder.h"

namespace {

using namespace livery;
using namespace facing;
namespace bones = serpent::bones;

// The hero's colours fall on the snake so: teal plates, a white belly, orange and white bands.
constexpr Paint Plates = Second;
constexpr Paint Belly = Main;
constexpr Paint Band = Trim;
constexpr Paint Joints = Frame;
// Between plates, where the chain shows.
constexpr float Gap = .02f;
// The hood lies this far rolled down along the neck at rest; clips spread it from there.
constexpr float HoodFolded = 60;

const serpent::Physique& Build() { return models::SnakeBuild; }

// Across the body at `z` along the spine, as a share of the girth: full round the middle, slimmer at the
// neck, a little wider under the head, and to a point at the tail.
float Thickness(float z) {
    const float step = serpent::Spacing(Build());
    const float neck = serpent::Along(bones::Neck, Build()), tip = -(bones::TailCount + 1) * step;
    if (z >= neck) return .82f;
    if (z >= 0) return Lerp(1.f, .72f, std::clamp((z - 2 * step) / (neck - 2 * step), 0.f, 1.f));
    return Lerp(1.f, .16f, std::clamp(z / tip, 0.f, 1.f));
}

// One plate of the body, from `back` to `front` along z, on the bone named last.
Shape& AddPlate(ModelBuilder& m, float back, float front) {
    const float girth = Build().girth, spine = girth / 2;
    const float mid = (back + front) / 2, low = Thickness(back), high = Thickness(front);
    const float middle = Thickness(mid) * 1.06f;
    const Slices plate{{back + Gap, low * girth, low * girth * .86f, spine},
                       {mid, middle * girth, middle * girth * .88f, spine},
                       {front - Gap, high * girth, high * girth * .86f, spine}};
    return m.Hull(plate, Plates, 10).Chamfer(.012f * std::min(low, high) + .004f).Face(Down, Belly);
}

// The chain that shows between plates, and a fin along the spine.
void AddJoint(ModelBuilder& m, float z, bool fin) {
    const float girth = Build().girth * Thickness(z);
    m.Cylinder(girth * .42f, Gap * 3, Joints, 6).Pitch(90).At(0, Build().girth / 2, z);
    if (fin)
        m.Wedge({.018f, girth * .22f, girth * .7f}, Band).On(0, Build().girth / 2 + girth * .4f, z + .06f);
}

void AddBody(ModelBuilder& m) {
    const float step = serpent::Spacing(Build());
    m.Bone(bones::Body);
    AddPlate(m, -step, step).Band(1, Band);
    AddJoint(m, 0, true);
    for (int index = 0; index < bones::ForeCount; ++index) {
        const float back = (index + 1) * step;
        m.Bone(bones::Fore[index]);
        Shape& plate = AddPlate(m, back, back + step);
        // A white band, then an orange one, then plain teal, down the whole length.
        if (index % 3 == 0) plate.Band(0, Belly);
        if (index % 3 == 1) plate.Band(1, Band);
        AddJoint(m, back, index % 2 == 1);
    }
    for (int index = 0; index < bones::TailCount; ++index) {
        const float front = -(index + 1) * step;
        m.Bone(bones::Tail[index]);
        Shape& plate = AddPlate(m, front - step, front);
        if (index % 3 == 0) plate.Band(1, Band);
        if (index % 3 == 1) plate.Band(0, Belly);
        AddJoint(m, front, index % 2 == 0 && index < 6);
    }
    // A glowing rattle of a tip.
    const float tip = -(bones::TailCount + 1) * step;
    m.Cone(.022f, .1f, Light, 4).Pitch(-90).At(0, Build().girth / 2, tip + .02f);
}

void AddNeck(ModelBuilder& m) {
    const float neck = serpent::Along(bones::Neck, Build()), step = serpent::Spacing(Build());
    m.Bone(bones::Neck);
    AddPlate(m, neck, neck + step).Band(0, Belly);
    AddJoint(m, neck, false);
}

// One flap of the hood, spread flat and lying out to the right of its joint, before it is folded.
void AddHoodFlap(ModelBuilder& m) {
    // (x, z): from the head back down the neck.
    const Outline flap{{0, .09f},   {.1f, .08f},  {.2f, -.02f}, {.24f, -.16f},
                       {.2f, -.3f}, {.08f, -.4f}, {0, -.42f}};
    const Outline eye{{.05f, -.08f}, {.12f, -.06f}, {.16f, -.13f}, {.13f, -.2f}, {.06f, -.19f}};
    const Outline pupil{{.08f, -.11f}, {.12f, -.1f}, {.13f, -.14f}, {.09f, -.15f}};
    m.Extrude(flap, .024f, Plates).Pitch(90);
    m.Decal(eye, Band).Pitch(-90).At(0, .014f, 0);
    m.Decal(pupil, Belly).Pitch(-90).At(0, .016f, 0);
    m.Limb({.02f, 0, .06f}, {.22f, 0, -.18f}, {.018f, .018f}, Joints).At(0, -.012f, 0);
    // Underneath, which faces ahead when it rears: an orange rim round the hood.
    const Outline rim{{.16f, .0f}, {.21f, -.02f}, {.24f, -.16f}, {.2f, -.3f}, {.17f, -.27f}, {.2f, -.16f}};
    m.Decal(rim, Band).Pitch(90).At(0, -.014f, 0);
}

void AddHood(ModelBuilder& m) {
    const Vec3 joint = m.Bone(bones::RightHood);
    m.Group(AddHoodFlap).Scale({.85f, 1, 1}).Roll(-HoodFolded).At(joint);
}

// About the head's joint: a broad, flat, rounded head, the eyes glowing under heavy brows.
void AddSkull(ModelBuilder& m) {
    const float length = Build().headLength;
    const Slices skull{{-.05f, .16f, .1f, .01f},
                       {.07f, .25f, .12f, .02f},
                       {.22f, .21f, .1f, .01f},
                       {length, .1f, .06f, -.01f}};
    m.Hull(skull, Plates, 6).Chamfer(.016f).Band(0, Joints).Face(Down, Belly);
    m.Box({.05f, .04f, .06f}, Light).Chamfer(.008f).Yaw(-30).At(.1f, .045f, .15f).Mirror();
    m.Wedge({.07f, .03f, .14f}, Band).Yaw(180).Roll(-14).At(.07f, .075f, .13f).Mirror();
    m.Box({.05f, .014f, .16f}, Belly).Chamfer(.005f).At(0, .082f, .12f);
    m.Cone(.012f, .05f, Belly, 3).Roll(180).At(.05f, -.04f, length - .05f).Mirror();
    m.Box({.02f, .01f, .012f}, palette::Ink).At(.025f, .01f, length + .002f).Mirror();
}

void AddJaw(ModelBuilder& m) {
    const float length = Build().headLength;
    m.Hull({{-.03f, .16f, .05f}, {.15f, .16f, .045f}, {length - .02f, .07f, .03f}}, Belly, 6)
        .Face(Up, palette::Coral)
        .At(0, -.015f, 0);
    m.Cone(.008f, .025f, palette::White, 3).At(.035f, .02f, length - .08f).Row(3, {0, 0, -.05f}).Mirror();
}

void AddHead(ModelBuilder& m) {
    const Vec3 head = m.Bone(bones::Head);
    m.Group(AddSkull).At(head);
    m.Group(AddJaw).At(m.Bone(bones::Jaw));
}

void SculptSnake(ModelBuilder& m) {
    m.UseSkeleton(serpent::Bones(Build()));
    m.Shadow(.5f, Build().length * .8f);
    m.ShadeBelow(.08f);
    AddBody(m);
    AddNeck(m);
    AddHead(m);
    m.Group(AddHood).Mirror();
}

}  // namespace

ModelData models::Snake(const Livery& skin) { return Liveried<SculptSnake>(skin); }

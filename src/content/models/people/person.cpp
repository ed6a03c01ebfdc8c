/*
 * Builds the mesh of one person, bone by bone, from a Figure alone. SculptPerson first sets a
 * skeleton of the proportions that Build gives, then adds head, torso and hips, and last an arm
 * and a leg that are sculpted on the right and mirrored. The helpers ask the builder for a bone's
 * place and attach the shapes that follow to it. Clothes, hair and skin are painted in slots of
 * the livery, so one mesh serves many looks; badges, hats and gear have fixed colours and stay the
 * same in all of them.
 */
#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "content/palette.h"

namespace {

using namespace livery;
using namespace facing;
using models::Figure;
using models::Hair;
using models::Outfit;

// Paints of the livery, by what they clothe.
constexpr Paint Shirt = Main;
constexpr Paint Trousers = Second;
constexpr Paint HairColour = Trim;
constexpr Paint Skin = Frame;

constexpr Color Olive = Lerp(palette::Green, palette::Brown, .55f);
constexpr Color Shoe = palette::Ink;

// Both the skeleton and the shapes take their measures from here, so it must give the same answer
// each time for the same figure; otherwise the sleeves would part from the joints. A soldier's
// shoulders are set after the general width and replace it.
humanoid::Physique Build(const Figure& f) {
    humanoid::Physique body;
    body.shoulderWidth = f.female ? .4f : .46f;
    body.hipWidth = f.female ? .25f : .24f;
    if (f.outfit == Outfit::Soldier) body.shoulderWidth = .5f;
    // The old stoop a little.
    if (f.old) body.neckHeight = 1.51f, body.shoulderHeight = 1.41f;
    return body;
}

bool BareLegs(Outfit o) { return o == Outfit::Jogger || o == Outfit::Tourist; }
bool ShortSleeves(Outfit o) { return o == Outfit::Jogger || o == Outfit::Tourist || o == Outfit::Delivery; }
Paint ShoePaint(Outfit o) { return o == Outfit::Jogger ? Paint(palette::White) : Paint(Shoe); }

// `crown` is a height near the top of the head, and each style is placed relative to it, so that
// hair and hats sink along with the head of an old person. Only Short, Long and Bun use the hair
// colour of the livery; the other styles have fixed colours.
void AddHair(ModelBuilder& m, const Figure& f, float crown) {
    switch (f.hair) {
        case Hair::Short:
            m.Box({.22f, .07f, .24f}, HairColour).Taper(.85f).Chamfer(.03f).At(0, crown, -.005f);
            m.Box({.22f, .14f, .06f}, HairColour).At(0, crown - .08f, -.1f);
            break;
        case Hair::Long:
            m.Box({.23f, .08f, .25f}, HairColour).Taper(.85f).Chamfer(.03f).At(0, crown, -.005f);
            m.Box({.24f, .3f, .08f}, HairColour).Taper(1.15f, 1).At(0, crown - .2f, -.1f);
            break;
        case Hair::Bun:
            m.Box({.22f, .07f, .24f}, HairColour).Taper(.85f).Chamfer(.03f).At(0, crown, -.005f);
            m.Sphere(.06f, HairColour, 6).At(0, crown + .01f, -.13f);
            break;
        case Hair::Bald: m.Box({.23f, .08f, .12f}, palette::Silver).At(0, crown - .1f, -.07f); break;
        case Hair::Cap: {
            // The mesh itself carries the cap's colour, chosen by outfit. An outfit without a case
            // of its own gets the orange of the couriers.
            const Color cap = f.outfit == Outfit::Police     ? palette::Blue.Shaded(.7f)
                              : f.outfit == Outfit::Gangster ? palette::Red
                                                             : palette::Orange;
            m.Cylinder(.125f, .08f, cap, 8).Taper(.85f).At(0, crown - .01f, 0);
            m.Box({.2f, .015f, .1f}, cap.Shaded(.8f)).At(0, crown - .04f, .14f);
            if (f.outfit == Outfit::Police) m.Panel({.04f, .04f}, palette::Gold).At(0, crown, .126f);
            break;
        }
        case Hair::Helmet:
            m.Dome(.15f, Olive, 8).Scale({1, .85f, 1.05f}).At(0, crown - .07f, 0);
            m.Box({.3f, .02f, .32f}, Olive.Shaded(.85f)).Taper(.9f).At(0, crown - .075f, 0);
            break;
        case Hair::SunHat:
            m.Cylinder(.22f, .015f, palette::Sand, 8).At(0, crown - .03f, 0);
            m.Cylinder(.12f, .09f, palette::Sand, 8).Taper(.8f).Band(0, palette::Red).At(0, crown, 0);
            break;
    }
}

void AddHead(ModelBuilder& m, const Figure& f) {
    const Vec3 neck = m.Bone(bones::Head);
    const float middle = neck.y + .14f;
    m.Cylinder(.05f, .1f, Skin, 6).At(neck.x, neck.y - .02f, 0);
    m.Box({.19f, .24f, .21f}, Skin).Taper(.85f, .9f).Chamfer(.05f).At(0, middle, 0);
    m.Wedge({.04f, .05f, .04f}, Skin).Pitch(-90).At(0, middle - .01f, .115f);
    // The head is .21 deep, so its face lies no further forward than .105. The eyes at .106 stay
    // just clear of it, as two surfaces in one plane would flicker.
    m.Panel({.03f, .022f}, palette::Ink).At(.045f, middle + .025f, .106f).Mirror();
    // The band reaches from z .10 to .12 and so covers the eyes at .106.
    if (f.outfit == Outfit::Soldier) m.Box({.17f, .035f, .02f}, palette::Ink).At(0, middle + .025f, .11f);
    AddHair(m, f, middle + .1f);
}

// The upper slices follow the shoulder height, while the waist and most of the gear keep fixed
// heights. For an old person the torso ends at 1.41 + .05 = 1.46, which is just where the tip of
// the office collar lies; a deeper stoop would leave the collar standing above the shoulders.
void AddTorso(ModelBuilder& m, const Figure& f) {
    const float top = Build(f).shoulderHeight;
    const float chest = f.female ? .34f : .4f;
    const Slices torso{{1.0f, .3f, .2f},
                       {1.18f, chest * .8f, .19f},
                       {top - .1f, chest, .22f, .01f},
                       {top + .05f, .26f, .17f}};
    m.Bone(bones::Chest);
    m.Loft(torso, Shirt).Chamfer(.04f);
    switch (f.outfit) {
        case Outfit::Office:
            m.Extrude(Symmetric({{0, 1.22f}, {.03f, 1.41f}, {0, 1.46f}}), .01f, palette::White)
                .At(0, 0, .115f);
            // The tie lies .009 in front of the collar, so that the collar does not hide it.
            m.Extrude({{0, 1.26f}, {.02f, 1.42f}, {-.02f, 1.42f}}, .012f, palette::Red).At(0, 0, .124f);
            break;
        case Outfit::Tourist:
            m.Box({.09f, .06f, .05f}, palette::Ink).At(0, 1.27f, .14f);
            m.Cylinder(.022f, .04f, palette::Slate, 6).Pitch(90).At(0, 1.27f, .18f);
            m.Limb({.1f, 1.3f, .12f}, {.11f, 1.49f, .02f}, {.015f, .01f}, palette::Ink).Mirror();
            break;
        case Outfit::Delivery:
            m.Box({.34f, .34f, .2f}, palette::Sand)
                .Chamfer(.02f)
                .Inlay(Back, .05f, palette::Brown)
                .At(0, 1.3f, -.21f);
            break;
        case Outfit::Gangster:
            m.Box({.2f, .12f, .1f}, palette::Charcoal).Taper(1.2f, 1).At(0, top + .02f, -.1f);
            m.Panel({.12f, .04f}, palette::White).At(0, 1.34f, .118f);
            break;
        case Outfit::Soldier:
            // The vest is wider and deeper than the chest it goes over, .44 by .28 against .4 by
            // .22 at most, so that the shirt does not show through.
            m.Loft({{1.08f, .36f, .26f}, {top - .05f, .44f, .28f}}, Olive.Shaded(.8f)).Chamfer(.03f);
            m.Box({.07f, .08f, .04f}, Olive).At(.08f, 1.18f, .15f).Mirror();
            break;
        case Outfit::Police:
            m.Panel({.04f, .05f}, palette::Gold).At(.08f, 1.38f, .118f);
            m.Box({.36f, .05f, .24f}, palette::Ink).At(0, 1.0f, 0);
            break;
        default: break;
    }
}

void AddHips(ModelBuilder& m, const Figure& f) {
    m.Bone(bones::Hips);
    m.Box({.3f, .16f, .2f}, Trousers).Taper(.9f, 1).Chamfer(.03f).At(0, .93f, 0);
    // A skirt for the office, flaring to the knee.
    if (f.female && f.outfit == Outfit::Office) {
        // The skirt belongs to the hips and not to a leg, so it stays in one piece while the
        // thighs swing beneath it.
        m.Loft({{.95f, .32f, .22f}, {.6f, .42f, .3f}}, Trousers).At(0, 0, 0);
    }
}

// Half of the arm's length goes to each segment, measured down from the shoulder. The bone is
// changed before each segment, because a shape moves with the bone that was named last. The sleeve
// starts .03 above the joint to overlap the torso.
void AddArm(ModelBuilder& m, const Figure& f) {
    const Vec3 shoulder = m.Bone(bones::RightUpperArm);
    const Vec3 elbow = shoulder - Vec3(0, Build(f).armLength / 2, 0);
    m.Limb(shoulder + Vec3(0, .03f, 0), elbow, {.1f, .1f}, Shirt).Taper(.85f);
    m.Bone(bones::RightLowerArm);
    const Vec3 wrist = elbow - Vec3(0, Build(f).armLength / 2, 0);
    m.Limb(elbow, wrist, {.08f, .08f}, ShortSleeves(f.outfit) ? Skin : Shirt).Taper(.85f);
    m.Bone(bones::RightHand);
    m.Box({.06f, .1f, .08f}, Skin).Chamfer(.015f).At(wrist - Vec3(0, .06f, 0));
}

// The thigh is always in the trousers' colour. Where the shin is bare, that reads as shorts on a
// jogger or tourist, and below an office skirt as a bare leg.
void AddLeg(ModelBuilder& m, const Figure& f) {
    const Vec3 hip = m.Bone(bones::RightUpperLeg);
    const bool bare = BareLegs(f.outfit);
    const bool skirt = f.female && f.outfit == Outfit::Office;
    m.Limb(hip, {hip.x, humanoid::KneeHeight, 0}, {.14f, .15f}, Trousers).Taper(.8f);
    m.Bone(bones::RightLowerLeg);
    const Paint shin = bare || skirt ? Skin : Trousers;
    m.Limb({hip.x, humanoid::KneeHeight, 0}, {hip.x, humanoid::AnkleHeight + .02f, 0}, {.1f, .11f}, shin)
        .Taper(.8f);
    m.Bone(bones::RightFoot);
    m.Box({.1f, .09f, .3f}, ShoePaint(f.outfit)).Taper(1, .9f).Chamfer(.02f).On(hip.x, 0, .05f);
}

void SculptPerson(ModelBuilder& m, const Figure& f) {
    // The skeleton has to come first, since every helper below asks for the places of its bones.
    m.UseSkeleton(humanoid::Bones(Build(f)));
    m.Shadow(.6f, .5f);
    AddHead(m, f);
    AddTorso(m, f);
    AddHips(m, f);
    m.Group(AddArm, f).Mirror();
    m.Group(AddLeg, f).Mirror();
}

}  // namespace

ModelData models::Person(const Figure& figure) { return Built<SculptPerson>(figure); }

/*
 * Builds the ring from one corner post, one side of ropes and one flight of steps, each sculpted
 * once and then turned or copied about the centre. The sizes derive from the shared ring
 * constants, so base, posts and ropes move together when those change.
 */
#include "content/models/kit/model_builder.h"
#include "content/models/park/park_props.h"
#include "content/palette.h"

namespace {

using namespace palette;
using namespace facing;

constexpr float Post = models::RingCanvas / 2;
constexpr float Apron = (models::RingBase - models::RingCanvas) / 2;
constexpr Color Canvas = Lerp(Sky, White, .45f);
constexpr Color Skirt = Lerp(Blue, Ink, .35f);

// One side's three ropes, between the posts at z = +Post.
void AddRopes(ModelBuilder& m) {
    constexpr Color Ropes[] = {White, Red, White};
    for (int rope = 0; rope < 3; ++rope) {
        const float height = models::RingFloor + .45f + .42f * float(rope);
        // The ropes end inside the posts, so `Open` saves end faces that nobody would see.
        m.Limb({-Post, height, Post}, {Post, height, Post}, Vec2(.07f), Ropes[rope], 3).Open();
    }
}

// A corner post with its pad, at +x +z.
void AddPost(ModelBuilder& m, Color pad) {
    m.Cylinder(.11f, models::RingPostHeight, Silver, 6).On(Post, models::RingFloor, Post);
    m.Box({.34f, 1.2f, .34f}, pad).Chamfer(.06f).On(Post, models::RingFloor + .3f, Post);
    m.Cylinder(.16f, .08f, Steel, 6).On(Post, models::RingFloor + models::RingPostHeight, Post);
}

void AddSteps(ModelBuilder& m) {
    // A quarter of the floor's height, so the fourth step is level with the canvas.
    constexpr float Rise = models::RingFloor / 4, Tread = .45f;
    Outline side{{0, 0}};
    for (int step = 1; step <= 4; ++step) {
        side.push_back({Tread * float(step - 1), Rise * float(step)});
        side.push_back({Tread * float(step), Rise * float(step)});
    }
    side.push_back({Tread * 4, 0});
    m.Profile(side, 1.1f, Slate).Face(Up, Silver);
    m.Limb({.55f, 0, 0}, {.55f, models::RingFloor + .9f, Tread * 4}, Vec2(.06f), Silver, 4).Mirror();
}

void SculptBoxingRing(ModelBuilder& m) {
    constexpr float Base = models::RingBase;
    m.Shadow(models::RingFootprint, models::RingFootprint);
    m.Box({Base, models::RingFloor, Base}, Skirt).Chamfer(.05f).Face(Up, Canvas).Without(Down).On(0, 0, 0);
    m.Panel({Base - 1.6f, .28f}, Gold).At(0, models::RingFloor * .55f, Base / 2 + .03f).Around(4);
    m.Panel({1.8f, 1.8f}, Lerp(Canvas, Red, .6f)).Pitch(-90).Yaw(45).At(0, models::RingFloor + .03f, 0);
    // Red lands at -x +z and blue opposite at +x -z; the white pair fills the two corners left.
    m.Group(AddPost, Red).Yaw(-90);
    m.Group(AddPost, Blue).Yaw(90);
    m.Group(AddPost, White).Around(2);
    m.Group(AddRopes).Around(4);
    // Up to the south-west corner, from outside the ropes.
    const float outside = Post + Apron + .9f;
    // `Post + Apron` is half the base, so the foot stands .9 beyond its corner on both axes. The
    // flight is 1.8 long, which at 45 degrees covers 1.27 on each, enough to reach over the
    // corner.
    m.Group(AddSteps).Yaw(45).At(-outside, 0, -outside);
}

}  // namespace

ModelData models::BoxingRing() { return Built<SculptBoxingRing>(); }

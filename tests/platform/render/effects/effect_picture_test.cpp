/*
 * Checks particles, lines and trails by testing whether chosen points in the world come out white
 * in a picture. The camera looks down at the origin at 45 degrees, so shapes lying flat and shapes
 * facing it cover different points. Each check takes a new picture, so it reflects changes made
 * just before it.
 */
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/trail_renderer.h"
#include "support/picture_test.h"

namespace {

// Everything is white and one-sided on black, so a shape that faces away is missed.
class EffectPicture : public PictureTest {
protected:
    EffectPicture() {
        Restart({.screenSize = {200, 200}});
        camera = AddObject("Camera").SetPosition({0, 8, -8}).LookAt({}).Add<Camera>();
        camera->Behind = Backdrop::Color;
    }

    bool Covers(Vec3 point) {
        TakePicture();
        return PixelAt(camera->WorldToScreen(point)).r > 0.5f;
    }

    Ref<Camera> camera;
    MaterialPtr white = MakeMaterial({.lit = false});
};

TEST_F(EffectPicture, ParticlesLieAsTheirFacingSays) {
    struct Case {
        Facing facing;
        float stretch;
        Vec3 covered;
        Vec3 bare;
    };
    // Each bare point would be covered if the particle lay another way or were too big. With a
    // size of 2 the plain square reaches 1 from its centre, so only stretching along the motion
    // can cover x = 2.7.
    const Case cases[] = {{Facing::Camera, 0, {0.8f, 0.6f, 0.6f}, {1.3f, 0, 0}},
                          {Facing::Ground, 0, {0.8f, 0, 0.8f}, {0, 0.6f, 0.6f}},
                          {Facing::Motion, 4, {2.7f, 0, 0}, {0, 1, 1}}};
    for (const auto& [facing, stretch, covered, bare] : cases) {
        const ParticleRecipe recipe{.look = {.material = white, .facing = facing, .stretch = stretch},
                                    .emitter = Emitter().Along(axis::Right),
                                    .speed = 1,
                                    .size = 2};
        auto& system = AddObject("Effect").Add<ParticleSystem>(std::vector{recipe});
        system.Emit(1);
        EXPECT_TRUE(Covers(covered)) << static_cast<int>(facing);
        EXPECT_FALSE(Covers(bare)) << static_cast<int>(facing);
        // Hidden so that its particle can't cover points in the next case.
        system.Hide();
    }
}

TEST_F(EffectPicture, ALineKeepsItsWidthRoundACornerAndPaysOutByLength) {
    auto& line = AddObject("Line").SetPosition({-4, 0, 0}).Add<LineRenderer>(RibbonStyle{white, 1});
    line.Local = true;
    line.Style.flat = true;
    // The repeated point has no direction of its own and must not spoil the corner, which is at x
    // = 2 in the world.
    line.Points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 0}, {6, 0, -2}};
    // Inside the square outer corner but 0.52 from the bend, so a corner rounded to the half width
    // of 0.5 would miss it.
    EXPECT_TRUE(Covers({2.38f, 0, 0.35f}));
    EXPECT_FALSE(Covers({0, 0, 0.75f}));

    // The line is 6 + 2 = 8 long, so half of it ends at x = 0. Counting points instead of length
    // would end it at the corner.
    white->progress = 0.5f;
    EXPECT_TRUE(Covers({-0.5f, 0, 0}));
    EXPECT_FALSE(Covers({0.5f, 0, 0}));
}

TEST_F(EffectPicture, ATrailFollowsItsObjectRunsOutAndLeavesNoStreakAfterAJump) {
    Object& object = AddObject("Fist").SetPosition({-4, 0, 0});
    auto& trail = object.Add<TrailRenderer>(RibbonStyle{white, 0.5f}, 0.5f);
    // The object covers 8 m in a second, from -4 to 4. A trail that lasts half a second is 4 m
    // long and ends at x = 0.
    for (int i = 0; i < FramesPerSecond; ++i, Step()) object.Move({8.f / FramesPerSecond, 0, 0});
    EXPECT_TRUE(Covers({0.5f, 0, 0}));
    EXPECT_FALSE(Covers({-0.5f, 0, 0}));
    Wait(0.6s);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());

    // Cleared before the jump, or a streak from 4 back to -4 could cross the origin.
    trail.Clear();
    object.SetPosition({-4, 0, 0});
    Step();
    EXPECT_FALSE(Covers({0, 0, 0}));
}

}  // namespace

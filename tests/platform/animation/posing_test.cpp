/*
 * Checks the pose that clips, blends, fades and layers leave on the bones, and what comes back to
 * rest when they stop. Tests set up a controller, run a known number of frames at 60 a second and
 * read the bones' local position, scale or pitch. Holding clips keep one bone at a fixed pitch, so
 * each expected number can be worked out by hand from weights and rest pose.
 */
#include "animator_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"

namespace {

using testing::ElementsAre;

using Posing = AnimatorFixture;

TEST_F(Posing, KeysCountFromRestAndWhatNoClipTouchesIsLeftAlone) {
    const Clip crouch = Holding("Head", 20).Move("Hips", {{0, {0, -0.3f, 0}}}).Scale("Hips", {{0, Vec3(2)}});
    Animator& animator =
        AddPuppet(ControllerBuilder().State("Crouch", crouch).State("Bow", Holding("Chest", 40)).Build());
    // Changes made before the first frame become the rest pose that keys build on: pitch 5 + 20 =
    // 25, height 1 - 0.3 = 0.7, scale 3 * 2 = 6.
    Object& hips = animator.Bone("Hips")->SetLocalScale(Vec3(3));
    animator.Bone("Head")->SetLocalEuler({5, 0, 0});
    Step();
    EXPECT_NEAR(Pitch(animator, "Head"), 25, 0.01f);
    EXPECT_THAT(hips.LocalPosition(), IsNear(Vec3(0, 0.7f, 0)));
    EXPECT_THAT(hips.LocalScale(), IsNear(Vec3(6)));

    // Crouch moves and scales the hips but does not rotate them, so this turn must outlast the
    // change to Bow, while the head and the height of the hips, which Bow does not key, go back to
    // rest.
    hips.SetLocalEuler({10, 0, 0});
    animator.Play("Bow");
    Step();
    EXPECT_NEAR(Pitch(animator, "Head"), 5, 0.01f);
    EXPECT_THAT(hips.LocalPosition(), IsNear(Vec3(0, 1, 0)));
    EXPECT_NEAR(Pitch(animator, "Hips"), 10, 0.01f);

    animator.Hide();
    EXPECT_NEAR(Pitch(animator, "Chest"), 0, 0.01f);
}

TEST_F(Posing, BlendsMixTheNeighboursOfTheirPoint) {
    const auto at = [](float x, float z) { return Clip::Loop(1).Move("Hips", {{0, {x, 0, z}}}); };
    ControllerBuilder builder;
    builder.Float("x").Float("y").State("Line", Blend1D("x", {{0, at(0, 0)}, {1, at(1, 0)}, {3, at(1, 4)}}));
    builder.State("Cross", Blend2D("x", "y",
                                   {{{0, 0}, at(0, 0)},
                                    {{1, 0}, at(1, 0)},
                                    {{-1, 0}, at(-1, 0)},
                                    {{0, 1}, at(0, 1)},
                                    {{0, -1}, at(0, -1)}}));
    Animator& animator = AddPuppet(builder.Build());
    // Each case is a state, the point asked for and the expected offset of the hips in x and z. On
    // the line, 1.5 is a quarter of the way from 1 to 3, so z is a quarter of 4. Points outside
    // are held to the edge: (0, 7) gives (0, 1), and (1, 1) gives half each of (1, 0) and (0, 1).
    const std::vector<std::tuple<const char*, Vec2, Vec2>> cases{
        {"Line", {-5, 0}, {0, 0}}, {"Line", {0.25f, 0}, {0.25f, 0}},  {"Line", {1.5f, 0}, {1, 1}},
        {"Line", {9, 0}, {1, 4}},  {"Cross", {0, -0.5f}, {0, -0.5f}}, {"Cross", {-1, 0}, {-1, 0}},
        {"Cross", {0, 7}, {0, 1}}, {"Cross", {1, 1}, {0.5f, 0.5f}}};
    for (const auto& [state, point, offset] : cases) {
        animator.Play(state);
        animator.SetFloat("x", point.x);
        animator.SetFloat("y", point.y);
        Step();
        EXPECT_THAT(animator.Bone("Hips")->LocalPosition(), IsNear(Vec3(offset.x, 1, offset.y))) << state;
    }
}

TEST_F(Posing, FadesNeverJumpHoweverOftenTheyAreInterrupted) {
    const std::array<const char*, 3> states{"A", "B", "C"};
    ControllerBuilder builder;
    // The last is 20 degrees the long way round.
    builder.State("A", Holding("Head", -40)).State("B", Holding("Head", 40)).State("C", Holding("Head", 380));
    Animator& animator = AddPuppet(builder.Build());
    Step();
    for (int frame = 1; frame <= 120; ++frame) {
        // A fade lasts 18 frames, so a new one every 7 frames, and on every frame after the
        // hundredth, cuts into one still running. A cut from A to B would jump 80 degrees, and
        // turning to C the long way would sweep 420. Frame 120 asks for A, hence the -40 at the
        // end.
        if (frame % 7 == 0 || frame > 100) animator.CrossFade(states[frame % 3], 0.3f);
        const float before = Pitch(animator, "Head");
        Step();
        EXPECT_NEAR(Pitch(animator, "Head"), before, 8) << frame;
    }
    Wait(0.3s);
    EXPECT_NEAR(Pitch(animator, "Head"), -40, 0.01f);
}

TEST_F(Posing, AnUpperLayerCoversOnlyItsMaskAndOnlyWhileItHasAClip) {
    ControllerBuilder builder;
    builder.State("Walk",
                  Holding("Head", 10).Rotate("Hips", {{0, {10, 0, 0}}}).Rotate("Chest", {{0, {10, 0, 0}}}));
    // The mask names the chest but takes in the head below it. Hips are outside, so Aim's 50
    // degrees there must not show.
    builder.Layer("Upper", {"Chest"})
        .State("Relaxed")
        .State("Aim", Holding("Head", 50).Rotate("Hips", {{0, {50, 0, 0}}}));
    Animator& animator = AddPuppet(builder.Build());
    const auto pitches = [&](int frames) {
        Step(frames);
        return Vec3(Pitch(animator, "Hips"), Pitch(animator, "Chest"), Pitch(animator, "Head"));
    };
    EXPECT_THAT(pitches(1), IsNear(Vec3(10, 10, 10), 0.1f));
    animator.CrossFade("Aim", 0.2f);
    // Six of the fade's twelve frames give half of each: the head is between 10 and 50. Aim has no
    // key for the chest, which the layer therefore draws from 10 towards its rest at 0.
    EXPECT_THAT(pitches(6), IsNear(Vec3(10, 5, 30), 0.1f));
    EXPECT_THAT(pitches(7), IsNear(Vec3(10, 0, 50), 0.1f));
    animator.SetLayerWeight(1, 0.5f);
    EXPECT_THAT(pitches(1), IsNear(Vec3(10, 5, 30), 0.1f));
}

TEST_F(Posing, AClipDrivesValuesShowsPartsAndMayHideItsOwnObject) {
    Clip flash = Clip::Once(1).Drive("Alpha", {{0, 0}, {1, 0.8f}}, Interpolation::Linear).Raise(1, "done");
    flash.Activate("Head", {{0, true}, {0.4f, false}}).Activate(Clip::Own, {{0, true}, {1, false}});
    Animator& animator = AddPuppet(Playing(flash));
    float alpha = -1;
    animator.Drive("Alpha", 1).Bind(animator, [&](float value) { alpha = value; });
    Record(animator, {"done"});

    // The second round shows that hiding leaves nothing behind: the clip starts over, done comes
    // once more, the head is shown again and Alpha returns to the 1 given to Drive.
    for (int showing = 0; showing < 2; ++showing) {
        animator.Show();
        Wait(0.5s);
        // Halfway along a line from 0 to 0.8.
        EXPECT_NEAR(alpha, 0.4f, 1e-3f);
        EXPECT_FALSE(animator.Bone("Head")->IsShown());
        Wait(1s);
        EXPECT_FALSE(animator.Self().IsShown());
        EXPECT_THAT(Read(), ElementsAre("done"));
        EXPECT_EQ(alpha, 1);
        EXPECT_TRUE(animator.Bone("Head")->IsShown());
    }
}

TEST_F(Posing, OutOfSightOnlyThePoseIsSpared) {
    const auto mesh =
        std::make_shared<Mesh>(Mesh{.vertices = {{.position = Vec3(-1)}, {.position = Vec3(1)}}});
    const auto skeleton = std::make_shared<Skeleton>(Skeleton{{{"Hips"}}});
    const Clip walk =
        Clip::Loop(2).Move("Hips", {{0, Vec3(0)}, {1, Vec3(1)}}).Travel({2, 0, 0}).Raise(0.5f, "step");
    Animator& animator = AddPuppet(Playing(walk));
    animator.Self().Add<Model>(ModelData{.mesh = mesh, .skeleton = skeleton});
    Record(animator, {"step"});
    // The camera starts out facing away from the puppet, and the LookAt further down brings it
    // into view.
    Object& eye = AddObject("Eye").SetPosition({0, 0, 20});
    eye.Add<Camera>();
    Wait(0.5s);
    const auto posesInASecond = [&] {
        int poses = 0;
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            const Vec3 before = animator.Bone("Hips")->LocalPosition();
            Step();
            // The clip moves the hips all the time, so a frame on which they stand still is one
            // without a new pose.
            poses += animator.Bone("Hips")->LocalPosition() != before;
        }
        return poses;
    };

    // Out of sight, one frame in ten is posed. Events and travel do not wait for that: step comes
    // at 1 s, and 1.5 s at 1 m/s make 1.5 m.
    EXPECT_EQ(posesInASecond(), 6);
    EXPECT_THAT(Read(), ElementsAre("step"));
    EXPECT_THAT(animator.Position(), IsNear(Vec3(1.5f, 0, 0)));

    animator.AlwaysPose = true;
    EXPECT_EQ(posesInASecond(), 60);
    animator.AlwaysPose = false;
    eye.LookAt(Vec3(0));
    EXPECT_EQ(posesInASecond(), 60);
}

}  // namespace

/*
 * Makes looping steps in four directions with the fists held up, each carrying root motion and
 * footstep events. `Steps` serves ahead and back by changing signs, and `SideSteps` serves right
 * and left by mirroring whole postures. In both, a foot is put down with `Foot` and then held by
 * `Planted` while the root travels on, so travel and keys must describe the same movement.
 */
#include "content/clips/humanoid/strafing.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

// One step of two in the loop ahead or back, which thus lasts .8 seconds; `SideStepSeconds` is the
// whole sideways loop.
constexpr float StepSeconds = .4f;
constexpr float SideStepSeconds = .6f;

// Both fists up before the chest, as if holding something that points ahead.
Posture Ready() {
    // Sets no feet and no weight, so each key can add its own.
    return Torso({.bend = 4}) + Head({.bend = -4}) + Tail(-6, 10) +
           Arm(Right, {.forward = 62, .out = 10, .across = -8, .elbow = 62}) +
           Arm(Left, {.forward = 58, .out = 6, .across = -24, .elbow = 82});
}

// A step ahead, or with `way` at -1 one back, toes first.
ClipPtr Steps(float seconds, float speed, float way, const clips::Sounds& sounds) {
    // Travel covers both steps: at 1 metre a second the root moves .8 metres a loop.
    const Clip clip =
        Clip::Loop(2 * seconds).Travel(axis::Forward * way * speed * 2.f * seconds).Raise(0, sounds.footstep);
    // With `way` at -1 all three change sign: the foot lands behind, and the heel that was 22 down
    // at touch-down is 22 up, which puts the toes first.
    const float reach = .36f * way, trail = -.42f * way, lift = 22 * way;
    // These keys describe one step, from the right foot landing to the left about to. They end
    // before .5 because the mirrored half takes over there.
    return Perform(clip)
        .Key(0, Ready() + Weight({0, -.05f, 0}) + Foot(Right, {.forward = reach, .heelUp = -lift}) +
                    Planted(Left, lift + 8))
        .Key(.12f, Ready() + Weight({.01f, -.07f, 0}) + Planted(Right) + Planted(Left, 2 * lift))
        .Key(.28f, Ready() + Weight({.02f, -.01f, 0}) + Planted(Right) +
                       Foot(Left, {.forward = trail * .1f, .up = .07f, .heelUp = lift}))
        .Key(.42f, Ready() + Weight({.01f, -.03f, 0}) + Planted(Right, lift * .3f) +
                       Foot(Left, {.forward = reach * .85f, .up = .04f, .heelUp = -lift * .4f}))
        .ThenMirrored()
        .Finish();
}

// To the right: the right foot reaches out, then the left one closes up to it.
ClipPtr SideSteps(Side side, const clips::Sounds& sounds) {
    // Turns the travel alone; the postures are mirrored further down, and the two must agree or
    // the feet slide.
    const float mirror = side == Right ? 1 : -1;
    const Clip clip = Clip::Loop(SideStepSeconds)
                          .Travel(axis::Right * mirror * clips::StrafeSideSpeed * SideStepSeconds)
                          .Raise(0, sounds.footstep)
                          .Raise(.5f, sounds.footstep);
    // The head undoes the twist of the hips and keeps facing ahead.
    const Posture body = Ready() + Hips({.twist = 8}) + Head({.twist = -8});
    // The right foot lands at 0 and the left closes up at .5, the times of the two footstep
    // events. From .65 the left one is planted and the right swings out again.
    const ClipKeys<Posture> keys{
        {0, body + Weight({0, -.06f, 0}) + Foot(Right, {.out = .3f}) + Planted(Left, 8)},
        {.15f, body + Weight({-.02f, -.03f, 0}) + Planted(Right) + Foot(Left, {.out = .18f, .up = .09f})},
        {.35f, body + Weight({0, -.02f, 0}) + Planted(Right) + Foot(Left, {.out = -.02f, .up = .06f})},
        {.5f, body + Weight({.02f, -.07f, 0}) + Planted(Right) + Foot(Left, {.out = -.02f})},
        {.65f, body + Weight({.03f, -.03f, 0}) + Foot(Right, {.out = .06f, .up = .08f}) + Planted(Left)},
        {.85f, body + Weight({.01f, -.02f, 0}) + Foot(Right, {.out = .26f, .up = .06f}) + Planted(Left, 6)},
    };
    Choreography steps = Perform(clip);
    // The whole posture is mirrored, `Ready` included, so going left the arms change places as
    // well.
    for (const auto& [time, posture] : keys) steps.Key(time, side == Right ? posture : posture.Mirrored());
    return steps.Finish();
}

}  // namespace

ClipPtr clips::StrafeAhead(const Sounds& sounds) {
    return BuiltOnce([](const Sounds& s) { return Steps(StepSeconds, StrafeAheadSpeed, 1, s); }, sounds);
}

// The same step as `StrafeAhead` with `way` at -1, at a speed of its own.
ClipPtr clips::StrafeBack(const Sounds& sounds) {
    return BuiltOnce([](const Sounds& s) { return Steps(StepSeconds, StrafeBackSpeed, -1, s); }, sounds);
}

ClipPtr clips::StrafeRight(const Sounds& sounds) {
    return BuiltOnce([](const Sounds& s) { return SideSteps(Right, s); }, sounds);
}

ClipPtr clips::StrafeLeft(const Sounds& sounds) {
    return BuiltOnce([](const Sounds& s) { return SideSteps(Left, s); }, sounds);
}

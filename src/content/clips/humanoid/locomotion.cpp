/*
 * Builds the clips for standing, walking, running, jumping and landing. The three gaits share a
 * helper that sets the length, the root motion and the footstep; each then keys one step, swinging
 * the upper body with a function of its own and placing the feet by hand, and has the other step
 * mirrored from it. Jumps end in the air with the legs tucked, so another clip has to take over
 * from there, while landing brings the body back to standing. Clips that depend on sounds or a
 * side pass them to `BuiltOnce` as arguments, and their builders capture nothing.
 */
#include "content/clips/humanoid/locomotion.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

Choreography Gait(float seconds, float speed, const clips::Sounds& sounds) {
    // `Travel` wants the distance of one whole cycle, two steps, so a speed of 2 over .95 seconds
    // would be 1.9. Changing `seconds` alone keeps the speed but alters the stride, and the feet's
    // positions then no longer match the ground passing by. The footstep is raised at 0, where
    // each gait keys its leading foot coming down.
    return Perform(Clip::Loop(seconds).Travel(axis::Forward * speed * seconds).Raise(0, sounds.footstep));
}

// At 1 the right leg leads: the shoulders turn against the hips, and the head keeps looking ahead.
Posture WalkSwing(float amount) {
    // The twists nearly cancel at the head: -7 + 14 - 6 leaves 1 degree. The arms swing against
    // the legs, so the left one is forward while the right leg leads.
    const Posture swing = Hips({.twist = -7}) + Torso({.twist = 14}) + Head({.twist = -6}) + Tail(0, 16) +
                          Arm(Left, {.forward = 26, .elbow = 12}) + Arm(Right, {.forward = -26, .elbow = -8});
    return Torso({.bend = 3}) + Arm(Both, {.forward = -3, .out = 9, .elbow = 24}) + swing * amount;
}

Posture RunSwing(float amount) {
    // The same balance as in walking, with larger numbers: -10 + 26 - 14 leaves 2 degrees of
    // twist. The bends are balanced too, 13 + 11 - 19 leaving 5, so the runner leans but looks
    // ahead.
    const Posture swing = Hips({.twist = -10}) + Torso({.twist = 26}) + Head({.twist = -14}) + Tail(0, 18) +
                          Arm(Left, {.forward = 60, .across = 14, .elbow = 14}) +
                          Arm(Right, {.forward = -60, .elbow = -12});
    return Hips({.bend = 13}) + Torso({.bend = 11}) + Head({.bend = -19}) +
           Arm(Both, {.forward = -4, .out = 17, .elbow = 82}) + swing * amount;
}

// Bounding: the body leans into it and the fists pump high.
Posture SprintSwing(float amount) {
    const Posture swing = Hips({.twist = -12}) + Torso({.twist = 24}) + Head({.twist = -16}) + Tail(0, 20) +
                          Arm(Left, {.forward = 78, .across = 16, .elbow = 10}) +
                          Arm(Right, {.forward = -62, .elbow = -16});
    return Hips({.bend = 20}) + Torso({.bend = 14}) + Head({.bend = -28}) + Tail(-20) +
           Arm(Both, {.forward = -2, .out = 14, .elbow = 92}) + swing * amount;
}

}  // namespace

Posture poses::Falling(float flail) {
    // Moves the right and left limbs opposite ways. At `flail` 1 the right arm is 20 + 14 = 34
    // degrees forward and the left 6; at -1 they change places. At 0 only the steady pose is left,
    // which is how the jump from a wall ends.
    const Posture paddle = Arm(Right, {.forward = 14, .out = 8}) + Arm(Left, {.forward = -14, .out = -8}) +
                           Leg(Right, {.forward = -10, .knee = -8}) + Leg(Left, {.forward = 10, .knee = 12}) +
                           Torso({.tilt = -3}) + Tail(0, 14);
    return Hips({.bend = 6}) + Head({.bend = 10}) + Tail(35) +
           Arm(Both, {.forward = 20, .out = 68, .elbow = 38}) +
           Leg(Right, {.forward = 42, .out = 9, .knee = 62, .point = 22}) +
           Leg(Left, {.forward = 8, .out = 9, .knee = 36, .point = 30}) + paddle * flail;
}

ClipPtr clips::Idle() {
    return BuiltOnce([] {
        // Has no sideways part, so it goes into both halves as it is; only `glance` needs
        // mirroring.
        const Posture breath = Weight({0, -.018f, 0}) + Torso({.bend = 4}) + Head({.bend = -3}) +
                               Arm(Both, {.forward = 4, .out = -2, .elbow = 7});
        const Posture glance =
            Weight({.015f, 0, 0}) + Torso({.twist = 3}) + Head({.twist = 9, .tilt = 2}) + Tail(6, 14);
        // Two breaths of 1.8 seconds to a loop, with a look to one side in the first and to the
        // other in the second. Returning to `Standing()` at .5 keeps the two apart.
        return Perform(Clip::Loop(3.6f))
            .Key(0, Standing())
            .Key(.25f, Standing() + breath + glance)
            .Key(.5f, Standing())
            .Key(.75f, Standing() + breath + glance.Mirrored())
            .Finish();
    });
}

ClipPtr clips::Walk(const Sounds& sounds) {
    return BuiltOnce(
        [](const Sounds& sounds) {
            // One step, from the right heel touching down to just before the left one does. The
            // body is lowest at contact, -.052, and highest at .27, -.012, as it passes over the
            // right foot; `Weight` also leans towards that foot meanwhile. All keys stay below .5,
            // because `ThenMirrored` supplies the other half, and the last should lead into the
            // mirrored first: the left foot goes from .28 ahead to .34.
            return Gait(.95f, WalkSpeed, sounds)
                .Key(0, WalkSwing(1) + Weight({0, -.052f, 0}) +
                            Foot(Right, {.forward = .34f, .heelUp = -20}) + Planted(Left, 24))
                .Key(.1f, WalkSwing(.8f) + Weight({.012f, -.048f, 0}) + Planted(Right) + Planted(Left, 52))
                .Key(.27f, WalkSwing(-.1f) + Weight({.025f, -.012f, 0}) + Planted(Right) +
                               Foot(Left, {.forward = -.1f, .up = .05f, .heelUp = 22}))
                .Key(.4f, WalkSwing(-.8f) + Weight({.014f, -.03f, 0}) + Planted(Right, 7) +
                              Foot(Left, {.forward = .28f, .up = .04f, .heelUp = -8}))
                .ThenMirrored()
                .Finish();
        },
        sounds);
}

ClipPtr clips::Run(const Sounds& sounds) {
    return BuiltOnce(
        [](const Sounds& sounds) {
            // Unlike in walking, the body sinks after contact, to -.11 at .11, and is highest at
            // .38, when both feet are off the ground. There the left foot reaches .48 ahead but
            // lands at .32 in the mirrored first key, so it is already moving back as it touches
            // down. The arms reach their full swing at that same moment and are on their way back,
            // at .65, by the landing.
            return Gait(.64f, RunSpeed, sounds)
                .Key(0, RunSwing(.65f) + Weight({0, -.06f, 0}) + Tail(14) +
                            Foot(Right, {.forward = .32f, .out = -.03f, .heelUp = -10}) +
                            Foot(Left, {.forward = -.72f, .up = .3f, .heelUp = 100}))
                .Key(.11f, RunSwing(-.1f) + Weight({.02f, -.11f, 0}) + Tail(10) + Planted(Right) +
                               Foot(Left, {.forward = -.3f, .up = .24f, .heelUp = 75}))
                .Key(.26f, RunSwing(-.9f) + Weight({.01f, -.04f, 0}) + Tail(-8) + Planted(Right, 52) +
                               Foot(Left, {.forward = .22f, .up = .28f, .heelUp = 20}))
                .Key(.38f, RunSwing(-1) + Weight({0, .01f, 0}) + Tail(-2) +
                               Foot(Right, {.forward = -.8f, .up = .17f, .heelUp = 88}) +
                               Foot(Left, {.forward = .48f, .up = .2f, .heelUp = -12}))
                .ThenMirrored()
                .Finish();
        },
        sounds);
}

ClipPtr clips::Sprint(const Sounds& sounds) {
    return BuiltOnce(
        [](const Sounds& sounds) {
            // Follows the run's pattern with a shorter cycle and a longer reach: down to -.13 at
            // .1, then off the ground with both feet at .36. Retiming a key means checking that
            // the planted foot still keeps pace with the travel set in `Gait`.
            return Gait(.56f, SprintSpeed, sounds)
                .Key(0, SprintSwing(.7f) + Weight({0, -.08f, 0}) +
                            Foot(Right, {.forward = .4f, .out = -.04f, .heelUp = -6}) +
                            Foot(Left, {.forward = -.85f, .up = .42f, .heelUp = 105}))
                .Key(.1f, SprintSwing(-.1f) + Weight({.02f, -.13f, 0}) + Planted(Right) +
                              Foot(Left, {.forward = -.3f, .up = .4f, .heelUp = 80}))
                .Key(.22f, SprintSwing(-.9f) + Weight({.01f, -.03f, 0}) + Planted(Right, 58) +
                               Foot(Left, {.forward = .35f, .up = .42f, .heelUp = 15}))
                .Key(.36f, SprintSwing(-1) + Weight({0, .03f, 0}) +
                               Foot(Right, {.forward = -.95f, .up = .26f, .heelUp = 95}) +
                               Foot(Left, {.forward = .58f, .up = .2f, .heelUp = -14}))
                .ThenMirrored()
                .Finish();
        },
        sounds);
}

ClipPtr clips::Pant() {
    return BuiltOnce([] {
        const Posture bent = Foot(Left, {.forward = .1f, .out = .1f, .toeOut = 14}) +
                             Foot(Right, {.forward = -.06f, .out = .1f, .toeOut = 20}) +
                             Weight({0, -.1f, -.1f}) + Hips({.bend = 30}) + Torso({.bend = 22}) +
                             Head({.bend = -38}) + Tail(20, 10) +
                             Arm(Both, {.forward = 62, .out = 8, .across = 10, .elbow = 22});
        // Added to `bent` and taken away again, so the feet stay put. Breathing in takes .35 of
        // the loop, about .39 seconds, and breathing out the remaining .71.
        const Posture gasp = Weight({0, .025f, 0}) + Torso({.bend = -9}) + Head({.bend = -8}) + Tail(-10);
        return Perform(Clip::Loop(1.1f)).Key(0, bent).Key(.35f, bent + gasp).Finish();
    });
}

ClipPtr clips::Jump(const Sounds& sounds, Side lead) {
    return BuiltOnce(
        [](const Sounds& sounds, Side lead) {
            // The same on both sides, so it is keyed without `OnSide`; `stretch` and `tuck` have
            // the left knee up and the right arm ahead, and need the side given.
            const Posture push = Hips({.bend = 14}) + Torso({.bend = 10}) + Head({.bend = -20}) +
                                 Arm(Both, {.forward = -35, .out = 18, .elbow = 35}) +
                                 Leg(Both, {.forward = 36, .knee = 44, .point = 5});
            const Posture stretch = Torso({.bend = -10, .twist = -10}) + Head({.bend = -10, .twist = 8}) +
                                    Tail(-25) + Arm(Right, {.forward = 140, .out = 16, .elbow = 30}) +
                                    Arm(Left, {.forward = -40, .out = 24, .elbow = 40}) +
                                    Leg(Right, {.forward = -14, .knee = 12, .point = 48}) +
                                    Leg(Left, {.forward = 72, .knee = 100, .point = 25});
            const Posture tuck = Hips({.bend = 6}) + Torso({.bend = 8}) + Tail(10) +
                                 Arm(Right, {.forward = 70, .out = 40, .elbow = 60}) +
                                 Arm(Left, {.forward = -15, .out = 48, .elbow = 55}) +
                                 Leg(Right, {.forward = 25, .out = 5, .knee = 85, .point = 35}) +
                                 Leg(Left, {.forward = 68, .out = 5, .knee = 105, .point = 25});
            // Kept in a variable because the event is optional: an empty `push` adds none. It has
            // to be raised before the clip is moved into `Perform`.
            Clip clip = Clip::Once(.55f);
            if (!sounds.push.empty()) clip.Raise(0, sounds.push);
            return Perform(std::move(clip))
                .Key(0, push)
                .Key(.35f, OnSide(lead, stretch))
                .Key(1, OnSide(lead, tuck))
                .Finish();
        },
        sounds, lead);
}

ClipPtr clips::Hop(const Sounds& sounds) {
    return BuiltOnce(
        [](const Sounds& sounds) {
            // All three postures use both arms and both legs alike, so a hop needs no leading
            // side.
            const Posture push = Hips({.bend = 10}) + Torso({.bend = 6}) + Head({.bend = -14}) + Tail(-20) +
                                 Arm(Both, {.forward = -30, .out = 14, .elbow = 20}) +
                                 Leg(Both, {.forward = 10, .out = 4, .knee = 16, .point = 40});
            const Posture reach = Torso({.bend = -8}) + Head({.bend = -12}) + Tail(-35) +
                                  Arm(Both, {.forward = 150, .out = 24, .elbow = 20}) +
                                  Leg(Both, {.forward = 6, .out = 5, .knee = 20, .point = 45});
            const Posture tuck = Hips({.bend = 8}) + Torso({.bend = 14}) + Head({.bend = -18}) + Tail(20) +
                                 Arm(Both, {.forward = 60, .out = 50, .elbow = 70}) +
                                 Leg(Both, {.forward = 70, .out = 8, .knee = 110, .point = 20});
            Clip clip = Clip::Once(.55f);
            if (!sounds.push.empty()) clip.Raise(0, sounds.push);
            // The stretch comes early, at about .17 seconds, and the rest of the clip draws the
            // legs up. It ends on `tuck`, not on a standing pose.
            return Perform(std::move(clip)).Key(0, push).Key(.3f, reach).Key(1, tuck).Finish();
        },
        sounds);
}

ClipPtr clips::Fall() {
    // Swings evenly between opposite paddling poses; without a key at 1, the second half leads
    // back to the first key.
    return BuiltOnce(
        [] { return Perform(Clip::Loop(.8f)).Key(0, Falling(1)).Key(.5f, Falling(-1)).Finish(); });
}

ClipPtr clips::Land(const Sounds& sounds) {
    return BuiltOnce(
        [](const Sounds& sounds) {
            // An offset for `Standing()`, scaled to a fifth for the moment of contact: the body is
            // then only .06 down, with the arms flung out and the tail up. It is at its full .3 a
            // quarter of the way in, about .11 seconds, and takes the remaining .34 to stand up.
            const Posture squat = Weight({0, -.3f, -.08f}) + Hips({.bend = 20}) + Torso({.bend = 20}) +
                                  Head({.bend = -22}) + Arm(Both, {.forward = 38, .out = 20, .elbow = 25}) +
                                  Tail(-20);
            return Perform(Clip::Once(.45f).Raise(0, sounds.footstep))
                .Key(0, Standing() + squat * .2f + Arm(Both, {.out = 35}) + Tail(45))
                .Key(.25f, Standing() + squat)
                .Key(1, Standing())
                .Finish();
        },
        sounds);
}

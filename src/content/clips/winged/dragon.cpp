/*
 * Builds the dragon's clips from postures that are summed: a held stance, plus whatever moves on
 * top of it. Hover, attack, hit and the start of the death share the stance Hovering, and so its
 * neck and legs. Beat gives the wing stroke at one moment, and Beating spreads it over evenly
 * spaced keys. Key times run from 0 to 1 of a clip whose length goes to Clip::Loop or Clip::Once.
 */
#include "content/clips/winged/dragon.h"

#include "content/clips/winged/poses.h"

using namespace winged_poses;

namespace {

// A beat of the wings, at 0 high and at .5 low, and the body bobbing against it.
Posture Beat(float time, float depth) {
    const float stroke = std::cos(time * 2 * Pi);
    // A depth of 38 takes the wings from 48 down to -28, centred on 10. The max keeps the outer
    // wing straight through the lower half of the beat; at the top it folds by 25.
    return Wing(Both, {.raise = 10 + depth * stroke,
                       .sweep = -6 * stroke,
                       .pitch = 8 * stroke,
                       .fold = std::max(0.f, 25 * stroke)}) +
           Rise({0, -.25f * stroke, 0}) + Tail(-4 * stroke);
}

Choreography Beating(Clip clip, float depth, const Posture& held, int keys = 8) {
    Choreography choreography = Perform(std::move(clip));
    // Eight keys fall at 0, .125 and so on up to .875. There is none at 1, where the cosine is
    // back at its value for 0.
    for (int key = 0; key < keys; ++key) {
        const float time = static_cast<float>(key) / keys;
        choreography.Key(time, held + Beat(time, depth));
    }
    return choreography;
}

// Upright in the air, neck raised, legs hanging a little.
Posture Hovering() { return Body({.bend = -12}) + Neck({.bend = 6}) + Head({.bend = 10}) + Legs(-15, 30); }

}  // namespace

ClipPtr clips::DragonHover() {
    return BuiltOnce([] { return Beating(Clip::Loop(1.2f), 38, Hovering()).Finish(); });
}

ClipPtr clips::DragonFlyAhead() {
    return BuiltOnce([] {
        // The legs are tucked exactly as in the glide, because the controller blends the two clips
        // by speed and a difference would show as moving legs.
        const Posture level = Body({.bend = 4}) + Neck({.bend = -4}) + Head({.bend = 8}) + Tucked() + Tail(4);
        return Beating(Clip::Loop(.9f), 30, level).Finish();
    });
}

ClipPtr clips::DragonGlide() {
    return BuiltOnce([] {
        const Posture spread = Body({.bend = 6}) + Neck({.bend = -2}) + Head({.bend = 6}) + Tucked() +
                               Wing(Both, {.raise = 6, .sweep = 4, .pitch = -3});
        // The right wing drops to 6 - 4 = 2 and the left rises to 10, matching the tilt. Only this
        // part is mirrored for the other half of the loop, so the spread under it stays the same.
        const Posture bank =
            Body({.tilt = 6}) + Wing(Right, {.raise = -4}) + Wing(Left, {.raise = 4}) + Tail(0, -6);
        return Perform(Clip::Loop(4))
            .Key(0, spread)
            .Key(.25f, spread + bank)
            .Key(.5f, spread)
            .Key(.75f, spread + bank.Mirrored())
            .Finish();
    });
}

ClipPtr clips::DragonAttack() {
    return BuiltOnce([] {
        const Posture rear =
            Hovering() + Body({.bend = -14}) + Neck({.bend = -30}) + Head({.bend = -10}) + Jaw(10);
        const Posture breathe =
            Hovering() + Body({.bend = 4}) + Neck({.bend = 22}) + Head({.bend = -8}) + Jaw(40);
        Choreography attack = Perform(Clip::Loop(2.4f).Raise(.45f, clips::FireBreathEvent));
        for (int key = 0; key < 12; ++key) {
            const float time = key / 12.f;
            // Key 4, at .333, is drawn back by .333 / .35 = .95. Keys 5 to 10, from .417 to .833,
            // hold the breathing pose, and key 11 hovers again before the loop restarts. The
            // event's .45 lies after key 5, so the jaw is open by then.
            const float draw = std::clamp(time / .35f, 0.f, 1.f), blast = time < .4f    ? 0
                                                                          : time < .85f ? 1
                                                                                        : 0;
            // Hovering is already part of rear, so the two weights must add up to 1 or the stance
            // itself would be scaled.
            const Posture head = time < .4f ? rear * draw + Hovering() * (1 - draw)
                                 : blast    ? breathe
                                            : Hovering();
            // Two beats in 2.4 s keep the hover's rhythm of 1.2 s.
            attack.Key(time, head + Beat(time * 2, 30));
        }
        return attack.Finish();
    });
}

ClipPtr clips::DragonHit() {
    return BuiltOnce([] {
        const Posture recoil = Body({.bend = -20, .tilt = 10}) + Neck({.bend = -20, .twist = 20}) +
                               Head({.bend = -15}) + Jaw(30) + Wing(Both, {.raise = 40, .fold = 30}) +
                               Tail(20);
        // The first and last keys equal the first key of DragonHover, depth 38 included, so the
        // return to hovering starts from a matching pose.
        return Perform(Clip::Once(.6f))
            .Key(0, Hovering() + Beat(0, 38))
            .Key(.3f, Hovering() + recoil)
            .Key(1, Hovering() + Beat(0, 38))
            .Finish();
    });
}

ClipPtr clips::DragonDie() {
    return BuiltOnce([] {
        const Posture shudder = Hovering() + Body({.bend = -25}) + Neck({.bend = -35}) + Jaw(35) +
                                Wing(Both, {.raise = 50, .fold = 20}) + Tail(25);
        // Leaves Hovering out, so these angles are the whole pose. It is held from .6 to the end
        // while Rise alone sinks the body from 3 to 8.
        const Posture falling =
            Body({.bend = 70, .tilt = 35}) + Neck({.bend = 30, .tilt = 20}) + Head({.bend = 20}) + Jaw(20) +
            Wing(Right, {.raise = 60, .sweep = 30, .fold = 80}) +
            Wing(Left, {.raise = 20, .sweep = 40, .fold = 60}) + Legs(30, 20) + Tail(-20, 30);
        return Perform(Clip::Once(2))
            .Key(0, Hovering())
            .Key(.15f, shudder)
            .Key(.6f, falling + Rise({0, -3, 1}))
            .Key(1, falling + Rise({0, -8, 2}))
            .Finish();
    });
}

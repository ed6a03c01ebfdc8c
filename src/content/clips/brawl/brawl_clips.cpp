// The street's moves. Every one starts and ends in `Stance`'s first key, so they join it without a shuffle,
// and each blow is thrown along the fighter's facing so that it reads side on: the fist or the foot is at
// its farthest at the moment that the clip raises `BlowEvent`.
#include "content/clips/brawl/brawl.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;
using namespace clips::brawl;

namespace {

// Fists by the chin, elbows in, the left foot ahead and the knees a little bent.
Posture FistsUp() {
    // The arms differ on purpose of the stance: the left leads, held further forward (52 to 38)
    // with the elbow less folded (108 to 122). `Fighting` and several wind-ups build on this, so a
    // change here moves the guard in all of them.
    return Arm(Right, {.forward = 38, .out = 10, .across = 14, .elbow = 122}) +
           Arm(Left, {.forward = 52, .out = 8, .across = 12, .elbow = 108});
}
// `ahead` places the left foot and `behind` the right, so `behind` is negative: the defaults set
// the feet .32 apart. Most blows widen the stance by passing a larger `ahead` and leave the back
// foot where it is, so it doesn't slide.
Posture Stepped(float ahead = .17f, float behind = -.15f) {
    return Foot(Left, {.forward = ahead, .out = .09f, .toeOut = 14}) +
           Foot(Right, {.forward = behind, .out = .08f, .heelUp = 12, .toeOut = 30});
}
// The shared joint of the standing moves: `Stance` opens on it and the blows leave from it and
// return to it. Change it and all of their ends move together; write its numbers out again in a
// clip and that clip will pop as it joins. A larger `drop` sinks the body lower.
Posture Fighting(float drop = .07f) {
    // Head, torso and hips cancel out so that the face stays on the foe: the twists are -12 + 8 +
    // 4 = 0 and the bends of torso and head 6 - 6 = 0. Turn one of them and the head has to make
    // up for it.
    return Stepped() + Weight({0, -drop, 0}) + Hips({.twist = -12}) + Torso({.bend = 6, .twist = 8}) +
           Head({.bend = -6, .twist = 4}) + Tail(10, 20) + FistsUp();
}

// One blow: from the stance, through a wind-up and the impact, held a moment and back.
ClipPtr Blow(float seconds, float impact, const Posture& windUp, const Posture& strike, const Posture& recoil,
             float shake = 0) {
    // Times are fractions of the clip, not seconds, so `impact` must lie between 0 and 1 for the
    // keys below to stay in order. The event and the strike key share it, which keeps the hit on
    // the frame of full reach. No travel is set, so a blow only shifts the body about its own
    // spot.
    Clip clip = Clip::Once(seconds).Raise(impact, BlowEvent);
    // The shake goes out at the same moment as the blow and carries its strength; at the default
    // of 0 no event is raised at all.
    if (shake > 0) clip.Raise(impact, ShakeEvent, shake);
    // The wind-up falls at 55% of the way to the impact and the recoil at 35% of what is left
    // after it. With an impact of .45 the keys are 0, .2475, .45, .6425 and 1, so moving the
    // impact retimes the whole blow.
    return Perform(std::move(clip))
        .Key(0, Fighting())
        .Key(impact * .55f, windUp)
        .Key(impact, strike)
        .Key(impact + (1 - impact) * .35f, recoil)
        .Key(1, Fighting())
        .Finish();
}

}  // namespace

ClipPtr clips::brawl::Stance() {
    return BuiltOnce([] {
        // An offset laid over `Fighting()`, not a pose of its own: the body sinks .035 more while
        // the elbows fold by 6. There is no key at 1, because the clip loops back to its first.
        const Posture bounce = Weight({0, -.035f, 0}) + Torso({.bend = 3}) + Arm(Both, {.elbow = 6});
        return Perform(Clip::Loop(.9f)).Key(0, Fighting()).Key(.5f, Fighting() + bounce).Finish();
    });
}

// `speed` must be above zero, since the length of the clip is divided by it. Backing off is done
// by playing the clip in reverse, not by passing a negative speed.
ClipPtr clips::brawl::GuardedWalk(float speed) {
    return BuiltOnce(
        [](float speed) {
            // A step of about 0.8 m whatever the speed: quicker feet go faster.
            const float seconds = 1.6f / speed;
            // What holds still through the whole cycle: the guard and the lean. The twist is kept
            // apart in `sway` so that it can be scaled from key to key without moving the fists'
            // own pose.
            const Posture upper = Torso({.bend = 6}) + Head({.bend = -6}) + FistsUp();
            // Fades as 1, .6, 0 and -.6 over the four keys, so that the half step ends near the
            // mirror of its start: the hips go from -6 to 3.6, and the mirrored half opens at 6.
            // Without the change of sign the body would jerk at the middle.
            const Posture sway = Hips({.twist = -6}) + Torso({.twist = 8}) + Tail(0, 14);
            // One loop is two steps, so the travel comes to 1.6 m at any speed: at 3 m a second it
            // takes .53 s, at 1.95 about .82 s. The keys cover one step only, the right foot
            // landing and bearing the weight while the left swings past; `ThenMirrored` supplies
            // the other.
            return Perform(
                       Clip::Loop(seconds).Travel(axis::Forward * speed * seconds).Raise(0, FootstepEvent))
                .Key(0, upper + sway + Weight({0, -.09f, 0}) + Foot(Right, {.forward = .36f, .heelUp = -14}) +
                            Planted(Left, 30))
                .Key(.12f, upper + sway * .6f + Weight({0, -.1f, 0}) + Planted(Right) + Planted(Left, 50))
                .Key(.28f, upper + Weight({0, -.05f, 0}) + Planted(Right) +
                               Foot(Left, {.forward = -.08f, .up = .1f, .heelUp = 24}))
                .Key(.42f, upper + sway * -.6f + Weight({0, -.07f, 0}) + Planted(Right, 10) +
                               Foot(Left, {.forward = .3f, .up = .06f, .heelUp = -8}))
                .ThenMirrored()
                .Finish();
        },
        speed);
}

ClipPtr clips::brawl::Guard() {
    return BuiltOnce([] {
        // Arms folded up and across, the body sunk and leaning in behind them. `Block` spells out
        // the same numbers, so change both together, or a stopped blow will settle into a
        // different guard from the one that is held.
        const Posture cover =
            Stepped(.2f, -.2f) + Weight({0, -.13f, -.03f}) + Hips({.twist = -10}) +
            Torso({.bend = 14, .twist = 6}) + Head({.bend = 14}) + Tail(20) +
            Arm(Both, {.forward = 78, .out = -4, .across = 30, .elbow = 132, .palmDown = -20});
        // Holds the cover from its first key and never passes through `Fighting()`, so it can loop
        // for as long as the guard is kept up. The second key only breathes: .02 lower and 2
        // further bent.
        return Perform(Clip::Loop(1.2f))
            .Key(0, cover)
            .Key(.5f, cover + Weight({0, -.02f, 0}) + Torso({.bend = 2}))
            .Finish();
    });
}

ClipPtr clips::brawl::Block() {
    return BuiltOnce([] {
        const Posture cover =
            Stepped(.2f, -.2f) + Weight({0, -.13f, -.03f}) + Hips({.twist = -10}) +
            Torso({.bend = 14, .twist = 6}) + Head({.bend = 14}) + Tail(20) +
            Arm(Both, {.forward = 78, .out = -4, .across = 30, .elbow = 132, .palmDown = -20});
        // Added to the cover, it drives the body back from -.03 to -.11 and straightens torso and
        // head from 14 to 4, as if pushed through the arms.
        const Posture jolt = Weight({0, 0, -.08f}) + Torso({.bend = -10}) + Head({.bend = -10});
        // The jolt peaks at .15 of half a second, .075 s in, and takes three times as long to
        // settle into the plain cover at .3 s. Unlike `Guard`, it plays once and comes back to the
        // stance.
        return Perform(Clip::Once(.5f))
            .Key(0, Fighting())
            .Key(.15f, cover + jolt)
            .Key(.6f, cover)
            .Key(1, Fighting())
            .Finish();
    });
}

// The hero's uppercut, third of the punches: dropped low, then driven up through the chin ahead.
ClipPtr clips::brawl::Uppercut() {
    return BuiltOnce([] {
        // The wind-up loads what the strike releases: the body drops .2 and the hips and torso
        // turn 18 and 22 to the right fist's side, while the head turns back by 20 to keep looking
        // ahead.
        const Posture dip = Stepped(.24f) + Weight({0, -.2f, .02f}) + Hips({.bend = 8, .twist = 18}) +
                            Torso({.bend = 16, .twist = 22}) + Head({.bend = -16, .twist = -20}) +
                            Arm(Right, {.forward = 10, .out = 18, .elbow = 100, .palmDown = -60}) +
                            Arm(Left, {.forward = 50, .out = 8, .across = 12, .elbow = 110});
        // The power reads from the body, not the arm alone: it rises .24, from -.2 to .04, and the
        // hips swing from 18 to -20 as the fist goes from 10 up to 138.
        const Posture drive = Stepped(.28f) + Weight({0, .04f, .1f}) + Hips({.bend = -4, .twist = -20}) +
                              Torso({.bend = -14, .twist = -20}) + Head({.bend = -14, .twist = 24}) +
                              Tail(-20) +
                              Arm(Right, {.forward = 138, .across = -8, .elbow = 58, .palmDown = -80}) +
                              Arm(Left, {.forward = 30, .out = 16, .elbow = 118});
        // Carries on the same way past the impact, the arm on from 138 to 150 and the body a
        // little higher, so that the fist doesn't stop dead at the hit.
        const Posture follow = drive + Weight({0, .02f, 0}) + Arm(Right, {.forward = 12, .elbow = -8});
        return Blow(.62f, .45f, dip, drive, follow);
    });
}

// The right foot snapped out straight ahead at the belly, the body leaning back behind it.
ClipPtr clips::brawl::FrontKick() {
    return BuiltOnce([] {
        const Posture chamber = Foot(Left, {.forward = .1f, .out = .08f, .toeOut = 10}) +
                                Foot(Right, {.forward = .25f, .out = .06f, .up = .45f, .heelUp = 60}) +
                                Weight({0, -.04f, -.04f}) + Torso({.bend = -4}) + Tail(-10) + FistsUp();
        // The weight moves back to -.12 and the torso leans to -16 while the foot goes .72 ahead:
        // the body balances the leg. More reach on the foot needs more lean to match.
        const Posture snap = Foot(Left, {.forward = .02f, .out = .08f, .heelUp = 14, .toeOut = 20}) +
                             Foot(Right, {.forward = .72f, .out = .04f, .up = .68f, .heelUp = -40}) +
                             Weight({0, -.02f, -.12f}) + Hips({.bend = -12}) + Torso({.bend = -16}) +
                             Head({.bend = 8}) + Tail(-35) +
                             Arm(Right, {.forward = -38, .out = 22, .elbow = 70}) +
                             Arm(Left, {.forward = 46, .out = 10, .across = 12, .elbow = 112});
        // The leg folds again on its way down, from the same body pose as the chamber, instead of
        // dropping straight from full reach to the floor.
        const Posture back = chamber + Foot(Right, {.forward = .2f, .out = .06f, .up = .36f, .heelUp = 50});
        return Blow(.6f, .42f, chamber, snap, back);
    });
}

// A round kick of the right leg, the shin swung in at head height with the body turned over.
ClipPtr clips::brawl::RoundKick() {
    return BuiltOnce([] {
        const Posture chamber = Foot(Left, {.forward = .12f, .out = .08f, .heelUp = 20, .toeOut = 40}) +
                                Foot(Right, {.forward = .18f, .out = .28f, .up = .6f, .heelUp = 50}) +
                                Weight({0, -.05f, 0}) + Hips({.twist = 30}) +
                                Torso({.twist = 10, .tilt = -12}) + Head({.twist = -30}) + Tail(-10, -20) +
                                FistsUp();
        // The standing foot turns out to 80 so that the hips can open to 45 over it. The head
        // works against the body: its tilt of 30 nearly cancels the torso's -34, and its twist of
        // -45 cancels the hips', which keeps the eyes on the foe.
        const Posture swing = Foot(Left, {.forward = .02f, .out = .1f, .heelUp = 30, .toeOut = 80}) +
                              Foot(Right, {.forward = .66f, .out = .14f, .up = 1.2f, .heelUp = -30}) +
                              Weight({-.08f, .02f, -.12f}) + Hips({.bend = -16, .twist = 45}) +
                              Torso({.bend = -10, .twist = 20, .tilt = -34}) +
                              Head({.twist = -45, .tilt = 30}) + Tail(-30, -40) +
                              Arm(Right, {.forward = -50, .out = 40, .elbow = 40}) +
                              Arm(Left, {.forward = 60, .out = 20, .across = 20, .elbow = 100});
        const Posture after = chamber + Foot(Right, {.forward = .05f, .out = .2f, .up = .45f, .heelUp = 40});
        return Blow(.78f, .46f, chamber, swing, after);
    });
}

// Off the ground: the right leg shot out level ahead, the left tucked under, held until the landing.
ClipPtr clips::brawl::FlyingKick() {
    return BuiltOnce([] {
        // Posed by `Leg` angles from `Upright()` and not by `Foot` places, as there is no ground
        // to set the feet on.
        const Posture tuck = Upright() + Hips({.bend = 10}) + Torso({.bend = 6}) + FistsUp() +
                             Leg(Right, {.forward = 80, .knee = 110, .point = 20}) +
                             Leg(Left, {.forward = 60, .knee = 100, .point = 20});
        const Posture shot = Upright() + Hips({.bend = -6}) + Torso({.bend = -14}) + Head({.bend = 10}) +
                             Tail(-40) + Arm(Right, {.forward = -30, .out = 30, .elbow = 60}) +
                             Arm(Left, {.forward = 60, .out = 10, .across = 14, .elbow = 110}) +
                             Leg(Right, {.forward = 92, .knee = 4, .point = -25}) +
                             Leg(Left, {.forward = 50, .knee = 115, .point = 25});
        // Made without `Blow`, so it raises no `BlowEvent` and neither starts nor ends in
        // `Fighting()`. The leg is out at .35 of half a second, .175 s in; after that only the
        // hips drift by 4, which keeps the held kick from looking frozen.
        return Perform(Clip::Once(.5f))
            .Key(0, tuck)
            .Key(.35f, shot)
            .Key(1, shot + Hips({.bend = 4}))
            .Finish();
    });
}

ClipPtr clips::brawl::RunningPunch() {
    return BuiltOnce([] {
        const Posture gather = Stepped(.1f, -.25f) + Weight({0, -.16f, 0}) + Hips({.bend = 12, .twist = 20}) +
                               Torso({.bend = 18, .twist = 20}) + Head({.bend = -20, .twist = -20}) +
                               Arm(Right, {.forward = -30, .out = 20, .elbow = 100}) +
                               Arm(Left, {.forward = 60, .out = 8, .elbow = 100});
        // The reach comes from the whole body: the left foot lands .55 ahead, the weight follows
        // by .22, and the right foot stays planted behind. The left arm pulls back to -40 as the
        // right goes out to 96.
        const Posture lunge = Foot(Left, {.forward = .55f, .out = .09f, .toeOut = 6}) + Planted(Right, 70) +
                              Weight({0, -.2f, .22f}) + Hips({.bend = 16, .twist = -18}) +
                              Torso({.bend = 16, .twist = -20}) + Head({.bend = -24, .twist = 30}) +
                              Tail(30) +
                              Arm(Right, {.forward = 96, .across = -8, .elbow = 0, .palmDown = 85}) +
                              Arm(Left, {.forward = -40, .out = 26, .elbow = 60});
        // The recoil is the lunge itself, raised by .04, so the fist stays out until .61 of the
        // clip and only then is drawn in to the stance.
        return Blow(.66f, .4f, gather, lunge, lunge + Weight({0, .04f, 0}));
    });
}

ClipPtr clips::brawl::RunningKick() {
    return BuiltOnce([] {
        const Posture push = Stepped(.1f, -.2f) + Weight({0, -.14f, 0}) + Hips({.bend = 10}) +
                             Torso({.bend = 12}) + Arm(Both, {.forward = -20, .out = 20, .elbow = 60});
        // Both feet are off the ground here, the left at .38 and the right at .9, with the body
        // .36 higher than in the push. The lift is in the pose alone.
        const Posture leap = Foot(Left, {.forward = -.15f, .out = .08f, .up = .38f, .heelUp = 40}) +
                             Foot(Right, {.forward = .75f, .out = .04f, .up = .9f, .heelUp = -40}) +
                             Weight({0, .22f, -.05f}) + Hips({.bend = -10}) + Torso({.bend = -20}) +
                             Head({.bend = 16}) + Tail(-40) +
                             Arm(Both, {.forward = 40, .out = 40, .elbow = 70});
        // Brings the feet down to .1 and .3 on the way to the stance, so that the leap ends in a
        // landing and not in one long slide from full height.
        const Posture drop = Foot(Left, {.forward = .1f, .out = .08f, .up = .1f}) +
                             Foot(Right, {.forward = .4f, .out = .06f, .up = .3f, .heelUp = 10}) +
                             Weight({0, -.05f, 0}) + FistsUp();
        return Blow(.72f, .4f, push, leap, drop);
    });
}

ClipPtr clips::brawl::GroundPunch() {
    return BuiltOnce([] {
        // Down on the right knee, the left foot ahead, the fist raised over the head and brought down.
        const Posture kneel = Foot(Left, {.forward = .32f, .out = .1f, .toeOut = 10}) +
                              Foot(Right, {.forward = -.42f, .out = .08f, .heelUp = 75}) +
                              Weight({0, -.42f, 0}) + Hips({.bend = 20}) + Tail(20);
        // Both keys of the blow start from `kneel`, so the legs keep still under it while the arm
        // comes down from 165 to 60. Alter the kneeling legs there, not in one key, or the knee
        // will slide during the punch.
        const Posture raised = kneel + Torso({.bend = 6, .twist = 10}) + Head({.bend = 20}) +
                               Arm(Right, {.forward = 165, .out = 10, .elbow = 80}) +
                               Arm(Left, {.forward = 40, .out = 20, .elbow = 90});
        const Posture hammer = kneel + Hips({.bend = 14}) + Torso({.bend = 34, .twist = -10}) +
                               Head({.bend = 16}) +
                               Arm(Right, {.forward = 60, .across = -6, .elbow = 6, .palmDown = 60}) +
                               Arm(Left, {.forward = 10, .out = 30, .elbow = 50});
        return Blow(.75f, .5f, raised, hammer, hammer + Torso({.bend = -8}));
    });
}

ClipPtr clips::brawl::GroundKick() {
    return BuiltOnce([] {
        const Posture lift = Foot(Left, {.forward = .02f, .out = .08f, .toeOut = 10}) +
                             Foot(Right, {.forward = .35f, .out = .06f, .up = .58f, .heelUp = 20}) +
                             Weight({0, -.02f, -.04f}) + Torso({.bend = 14}) + Head({.bend = 30}) +
                             Tail(-10) + Arm(Both, {.forward = 30, .out = 30, .elbow = 90});
        // The foot falls from .58 to .08, stopping short of the ground where the foe lies, and the
        // body drops from -.02 to -.2 behind it to give the stamp its weight.
        const Posture stamp = Foot(Left, {.forward = -.05f, .out = .08f, .heelUp = 20, .toeOut = 10}) +
                              Foot(Right, {.forward = .66f, .out = .05f, .up = .08f, .heelUp = -25}) +
                              Weight({0, -.2f, .1f}) + Hips({.bend = 10}) + Torso({.bend = 26}) +
                              Head({.bend = 30}) + Tail(20) +
                              Arm(Right, {.forward = -30, .out = 30, .elbow = 50}) +
                              Arm(Left, {.forward = 40, .out = 30, .elbow = 90});
        // Adds a light camera shake of .2 on the impact, against .3 for the boss's swipe and .6
        // for its slam.
        return Blow(.66f, .48f, lift, stamp, stamp + Weight({0, .04f, 0}), .2f);
    });
}

ClipPtr clips::brawl::BatSwing() {
    return BuiltOnce([] {
        // The bat is in the right hand; the left joins it on the handle.
        const Posture cocked =
            Stepped(.22f) + Weight({0, -.08f, -.02f}) + Hips({.twist = 30}) +
            Torso({.bend = -4, .twist = 40}) + Head({.twist = -50}) +
            Arm(Right, {.forward = 150, .out = 40, .elbow = 100, .palmDown = 20, .wrist = 40}) +
            Arm(Left, {.forward = 130, .out = 10, .across = 30, .elbow = 110});
        // The two arms are posed apart, and only their angles keep the hands together: 96 and 90
        // forward here. Move one arm and the other must follow, or the left hand will leave the
        // handle.
        const Posture strike =
            Stepped(.34f) + Weight({0, -.12f, .1f}) + Hips({.bend = 4, .twist = -8}) +
            Torso({.bend = 6, .twist = -10}) + Head({.bend = -6, .twist = 14}) + Tail(30) +
            Arm(Right, {.forward = 96, .across = -4, .elbow = 6, .palmDown = 80, .wrist = -20}) +
            Arm(Left, {.forward = 90, .across = 26, .elbow = 24});
        // Both arms drop by the same 25, to 71 and 65, and carry on across the body, so the bat
        // swings through as one piece.
        const Posture through = strike + Torso({.bend = 6, .twist = -6}) +
                                Arm(Right, {.forward = -25, .across = 35}) +
                                Arm(Left, {.forward = -25, .across = 20});
        return Blow(.7f, .45f, cocked, strike, through);
    });
}

ClipPtr clips::brawl::Throw() {
    return BuiltOnce([] {
        // Shared by the event and by the key of full reach, so that the weapon leaves the hand
        // when the arm is out. Keep it between the keys at .24 and .7; at .42 of .62 s it comes
        // about .26 s in.
        constexpr float Release = .42f;
        const Posture cocked = Stepped(.28f, -.18f) + Weight({0, -.08f, -.06f}) + Hips({.twist = 25}) +
                               Torso({.bend = -10, .twist = 35}) + Head({.twist = -35}) + Tail(-20) +
                               Arm(Right, {.forward = 160, .out = 30, .elbow = 110, .palmDown = 90}) +
                               Arm(Left, {.forward = 80, .out = 10, .elbow = 20});
        const Posture flung = Stepped(.36f, -.18f) + Weight({0, -.12f, .12f}) +
                              Hips({.bend = 8, .twist = 20}) + Torso({.bend = 24, .twist = 25}) +
                              Head({.bend = -22, .twist = -25}) + Tail(30) +
                              Arm(Right, {.forward = 85, .across = -10, .elbow = 4, .palmDown = 90}) +
                              Arm(Left, {.forward = -30, .out = 20, .elbow = 60});
        // The event carries the name in `Thrown`, which tells the listener what to let go. No
        // `BlowEvent` is raised, since the throw itself strikes nothing.
        return Perform(Clip::Once(.62f).Raise(Release, ThrowEvent, Thrown))
            .Key(0, Fighting())
            .Key(.24f, cocked)
            .Key(Release, flung)
            .Key(.7f, flung + Torso({.bend = -6}))
            .Key(1, Fighting())
            .Finish();
    });
}

ClipPtr clips::brawl::PickUp() {
    return BuiltOnce([] {
        // The body sinks by .4 as well as bending, so that the hand gets low without the back
        // doing all of it; the head bends back by 30 to look ahead.
        const Posture reach = Stepped(.22f, -.2f) + Weight({0, -.4f, .02f}) + Hips({.bend = 30}) +
                              Torso({.bend = 30}) + Head({.bend = -30}) +
                              Arm(Right, {.forward = 72, .out = 8, .elbow = 10}) +
                              Arm(Left, {.forward = 20, .out = 30, .elbow = 60});
        // The hand is lowest at .45 of .45 s, about .2 s in. No event marks that moment, so
        // whatever takes the item has to time it by other means.
        return Perform(Clip::Once(.45f)).Key(0, Fighting()).Key(.45f, reach).Key(1, Fighting()).Finish();
    });
}

ClipPtr clips::brawl::HitHigh() {
    return BuiltOnce([] {
        const Posture snapped = Stepped(.12f, -.2f) + Weight({0, -.06f, -.14f}) + Hips({.bend = -8}) +
                                Torso({.bend = -24, .twist = 16}) + Head({.bend = -30, .twist = 20}) +
                                Tail(45) + Arm(Both, {.forward = 30, .out = 34, .elbow = 40});
        // Snaps back fast and recovers slowly: the head is thrown back .084 s in, and the
        // remaining four fifths of the clip bring it home. Evening out the keys would turn the
        // jolt into a sway.
        return Perform(Clip::Once(.42f))
            .Key(0, Fighting())
            .Key(.2f, snapped)
            .Key(.6f, Fighting() + Torso({.bend = -6}))
            .Key(1, Fighting())
            .Finish();
    });
}

ClipPtr clips::brawl::HitLow() {
    return BuiltOnce([] {
        // The opposite of `HitHigh`: the torso folds forward by 44 over the belly while the hips
        // and weight are pushed back, and the arms close across it.
        const Posture folded = Stepped(.1f, -.22f) + Weight({0, -.2f, -.16f}) + Hips({.bend = -12}) +
                               Torso({.bend = 44}) + Head({.bend = 18}) + Tail(30) +
                               Arm(Both, {.forward = 40, .across = 36, .elbow = 96});
        // Unfolds in two stages, the torso from 44 to 26 at .65 and then up to the stance, so the
        // fighter seems winded before the guard returns.
        return Perform(Clip::Once(.5f))
            .Key(0, Fighting())
            .Key(.22f, folded)
            .Key(.65f, folded + Torso({.bend = -18}))
            .Key(1, Fighting())
            .Finish();
    });
}

ClipPtr clips::brawl::KnockedUp() {
    return BuiltOnce([] {
        const Posture flung = Upright() + Hips({.bend = -28}) + Torso({.bend = -22}) + Head({.bend = -30}) +
                              Tail(50) + Arm(Both, {.forward = 80, .out = 50, .elbow = 30}) +
                              Leg(Right, {.forward = 40, .knee = 50, .point = 30}) +
                              Leg(Left, {.forward = 20, .knee = 30, .point = 30});
        // Ends in the flung pose and not in the stance, as the fighter is still in the air. It is
        // reached .15 s in, and the equal last key holds it there.
        return Perform(Clip::Once(.3f)).Key(0, Fighting()).Key(.5f, flung).Key(1, flung).Finish();
    });
}

ClipPtr clips::brawl::KnockedDown() {
    return BuiltOnce([] {
        // On its way down on its back, almost flat, limbs trailing.
        const Posture falling = Upright() + Hips({.bend = -62}) + Torso({.bend = 6}) + Head({.bend = 24}) +
                                Tail(40) + Arm(Both, {.forward = 100, .out = 40, .elbow = 30}) +
                                Leg(Right, {.forward = 70, .knee = 40, .point = 20}) +
                                Leg(Left, {.forward = 50, .knee = 60, .point = 20});
        // Added at one key and taken away at the other, so the limbs beat in opposition: the right
        // arm goes from 120 to 80 as the left goes from 80 to 120, and the knees likewise trade 60
        // and 40 for 20 and 80.
        const Posture flail = Arm(Right, {.forward = 20}) + Arm(Left, {.forward = -20}) +
                              Leg(Right, {.knee = 20}) + Leg(Left, {.knee = -20});
        // Loops, because the length of the fall isn't fixed here; it can run until something else
        // ends it.
        return Perform(Clip::Loop(.5f)).Key(0, falling + flail).Key(.5f, falling + flail * -1).Finish();
    });
}

ClipPtr clips::brawl::KnockedFlat() {
    return BuiltOnce([] {
        const Posture bounce = Lying() + Weight({0, .12f, 0}) + Hips({.bend = 14}) + Head({.bend = 20}) +
                               Arm(Both, {.forward = 40}) + Leg(Both, {.forward = 40, .knee = 40});
        // The first key is the moment of touching down, so `LandEvent` goes out at 0. One bounce
        // of .12 peaks at .18 s and is over by .36 s; the rest lies still, ending in `Lying()` so
        // that a lying clip can take over.
        return Perform(Clip::Once(.6f).Raise(0, LandEvent))
            .Key(0, Lying())
            .Key(.3f, bounce)
            .Key(.6f, Lying())
            .Key(1, Lying())
            .Finish();
    });
}

ClipPtr clips::brawl::HitLying() {
    return BuiltOnce([] {
        const Posture jolted = Lying() + Weight({0, .05f, 0}) + Hips({.bend = 10}) + Head({.bend = 30}) +
                               Arm(Both, {.forward = 50, .elbow = 60}) +
                               Leg(Both, {.forward = 45, .knee = 70});
        // Starts and ends in `Lying()`, not in `Fighting()`, so a blow on the ground never stands
        // the fighter up. The jolt peaks .125 s in and dies away over the rest.
        return Perform(Clip::Once(.5f)).Key(0, Lying()).Key(.25f, jolted).Key(1, Lying()).Finish();
    });
}

ClipPtr clips::brawl::BossSlam() {
    return BuiltOnce([] {
        // Stretched tall, arms at 172 and the torso leaning back, to make the drop longer: from
        // here the body falls .36, from .02 to -.34.
        const Posture raised = Stepped(.2f) + Weight({0, .02f, -.1f}) + Torso({.bend = -22}) +
                               Head({.bend = -18}) + Tail(-30) +
                               Arm(Both, {.forward = 172, .out = 8, .elbow = 40});
        const Posture slam = Stepped(.38f) + Weight({0, -.34f, .12f}) + Hips({.bend = 20}) +
                             Torso({.bend = 44}) + Head({.bend = -26}) + Tail(30) +
                             Arm(Both, {.forward = 66, .across = 22, .elbow = 8});
        // The slam serves as both strike and recoil, so the fists stay down from .55 s to about
        // .74 s before the boss straightens up. At 1.1 s it is the longest of the blows, with the
        // longest warning before it lands.
        return Blow(1.1f, .5f, raised, slam, slam, .6f);
    });
}

ClipPtr clips::brawl::BossSwipe() {
    return BuiltOnce([] {
        // Drawn back with the arm out wide behind, swept round level through the middle, and on across.
        const Posture drawn = Stepped(.2f) + Weight({0, -.1f, -.05f}) + Hips({.twist = 30}) +
                              Torso({.twist = 40}) + Head({.twist = -50}) +
                              Arm(Right, {.forward = 20, .out = 85, .elbow = 30}) +
                              Arm(Left, {.forward = 50, .out = 10, .across = 20, .elbow = 100});
        // The event falls here, with the arm passing straight ahead at 88, and not at the end of
        // the arc: this is the middle of the sweep and its farthest reach along the facing.
        const Posture swept = Stepped(.34f) + Weight({0, -.16f, .1f}) + Hips({.bend = 8, .twist = -12}) +
                              Torso({.bend = 14, .twist = -14}) + Head({.twist = 20}) + Tail(30) +
                              Arm(Right, {.forward = 88, .across = -6, .elbow = 6, .palmDown = 60}) +
                              Arm(Left, {.forward = -20, .out = 30, .elbow = 60});
        // Only hips, torso and right arm go on, the arm's `across` from -6 to 34; the feet and the
        // left arm stay as they were at the impact, so the swipe runs out over a firm stance.
        const Posture across =
            swept + Hips({.twist = -14}) + Torso({.twist = -20}) + Arm(Right, {.across = 40});
        return Blow(.9f, .5f, drawn, swept, across, .3f);
    });
}

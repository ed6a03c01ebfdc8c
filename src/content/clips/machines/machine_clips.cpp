/*
 * Keys recoil, idle, stride and hover straight onto named bones and wraps the clips in
 * controllers. GunBot and Droid share the state graph of Machine and differ in the four clips that
 * they hand it. The volley functions add their tracks and events to whatever clip they are given,
 * so one recoil serves both the looping Shooting state and the one-shot Attack. Gunship has no
 * such graph and plays a single loop.
 */
#include "content/clips/machines/machine_clips.h"

#include "content/models/kit/built_once.h"
#include "content/models/machines/droid.h"
#include "content/models/machines/gun_bot.h"
#include "content/models/machines/gunship.h"

namespace {

using namespace machine_events;

constexpr const char* Shooting = "Shooting";
// A shot's clip: the muzzle flashes at the kick and goes out as the gun settles.
constexpr float ShotAt = .1f, ShotOver = .55f;

// Both cannons kick back in turn; the right one fires.
Clip GunBotVolley(Clip clip) {
    // The events go with the right cannon alone, so a lap has two recoils but one flash. In .7
    // seconds the muzzle is lit from .07 to .385.
    return clip.Move(bones::RightCannon, {{0, {}}, {ShotAt, {0, 0, -.12f}}, {.45f, {}}})
        .Move(bones::LeftCannon, {{0, {}}, {.5f, {}}, {.6f, {0, 0, -.12f}}, {.95f, {}}})
        .Rotate(bones::Hull, {{0, {}}, {ShotAt, {-4, 0, 0}}, {.5f, {}}, {.6f, {-3, 0, 0}}, {1, {}}})
        .Raise(ShotAt, ActivateGunMuzzle)
        .Raise(ShotOver, DeactivateGunMuzzle);
}

Clip GunBotIdle() {
    return Clip::Loop(2.4f)
        .Move(bones::Hull, {{0, {}}, {.5f, {0, -.03f, 0}}, {1, {}}})
        .Rotate(bones::Turret, {{0, {0, -12, 0}}, {.5f, {0, 12, 0}}, {1, {0, -12, 0}}})
        .Rotate(bones::RightCannon, {{0, {}}, {.5f, {6, 0, 0}}, {1, {}}})
        .Rotate(bones::LeftCannon, {{0, {}}, {.5f, {6, 0, 0}}, {1, {}}});
}

// A heavy stomp: the hull drops at each footfall and rocks from side to side.
Clip GunBotStomp() {
    // A lap holds two steps .45 seconds apart, so the hull drops twice but rolls from side to side
    // once. Each cannon swings against the hip on its own side. The clip has no travel: it stomps
    // on the spot.
    return Clip::Loop(.9f)
        .Rotate(bones::RightHip, {{0, {-28, 0, 0}}, {.5f, {28, 0, 0}}, {1, {-28, 0, 0}}})
        .Rotate(bones::LeftHip, {{0, {28, 0, 0}}, {.5f, {-28, 0, 0}}, {1, {28, 0, 0}}})
        .Move(bones::Hull, {{0, {0, -.05f, 0}},
                            {.25f, {0, .03f, 0}},
                            {.5f, {0, -.05f, 0}},
                            {.75f, {0, .03f, 0}},
                            {1, {0, -.05f, 0}}})
        .Rotate(bones::Hull, {{0, {0, 0, 4}}, {.5f, {0, 0, -4}}, {1, {0, 0, 4}}})
        .Rotate(bones::RightCannon, {{0, {12, 0, 0}}, {.5f, {-12, 0, 0}}, {1, {12, 0, 0}}})
        .Rotate(bones::LeftCannon, {{0, {-12, 0, 0}}, {.5f, {12, 0, 0}}, {1, {-12, 0, 0}}});
}

Clip DroidBob(Clip clip, float bob) {
    return clip.Move(bones::Orb, {{0, {}}, {.5f, {0, bob, 0}}, {1, {}}})
        .Rotate(bones::Orb, {{0, {0, 0, -5}}, {.5f, {0, 0, 5}}, {1, {0, 0, -5}}});
}

Clip DroidVolley(Clip clip) {
    // Both blasters kick together, so one pair of events covers them. In .6 seconds the muzzle is
    // lit from .06 to .33.
    return clip.Move(bones::RightBlaster, {{0, {}}, {ShotAt, {0, 0, -.1f}}, {.45f, {}}})
        .Move(bones::LeftBlaster, {{0, {}}, {ShotAt, {0, 0, -.1f}}, {.45f, {}}})
        .Rotate(bones::Orb, {{0, {}}, {ShotAt, {-8, 0, 0}}, {.6f, {}}})
        .Raise(ShotAt, ActivateGunMuzzle)
        .Raise(ShotOver, DeactivateGunMuzzle);
}

// States as the enemy rules name them.
AnimatorControllerPtr Machine(Clip idle, Clip run, Clip shoot, Clip attack) {
    // To and If refer to the state named before them. No transition here leads into Run or Attack,
    // so they have to be entered by name from outside. Attack returns to Idle without a condition,
    // which suits a clip that plays once. Shooting also falls back to Idle, even when it was
    // entered from Run.
    return ControllerBuilder()
        .Bool(Shooting)
        .State("Idle", std::move(idle))
        .To(Shooting)
        .If(Shooting)
        .State("Run", std::move(run))
        .To(Shooting)
        .If(Shooting)
        .State(Shooting, std::move(shoot))
        .To("Idle")
        .IfNot(Shooting)
        .State("Attack", std::move(attack))
        .To("Idle")
        .Build();
}

}  // namespace

AnimatorControllerPtr controllers::GunBot() {
    return BuiltOnce([] {
        return Machine(GunBotIdle(), GunBotStomp(), GunBotVolley(Clip::Loop(.7f)),
                       GunBotVolley(Clip::Once(.7f)));
    });
}

AnimatorControllerPtr controllers::Droid() {
    return BuiltOnce([] {
        // The run keeps Orb pitched by 12 degrees through the whole lap, with half the idle's bob
        // and a smaller roll.
        return Machine(DroidBob(Clip::Loop(2), .12f),
                       DroidBob(Clip::Loop(.8f), .06f)
                           .Rotate(bones::Orb, {{0, {12, 0, -3}}, {.5f, {12, 0, 3}}, {1, {12, 0, -3}}}),
                       DroidVolley(Clip::Loop(.6f)), DroidVolley(Clip::Once(.6f)));
    });
}

AnimatorControllerPtr controllers::Gunship() {
    return BuiltOnce([] {
        constexpr float Lap = 4;
        // In a lap of 4 seconds this makes 6 turns a second. The number must be whole for the loop
        // to close, and the rotors' keys are Linear because easing would slow them at each seam.
        constexpr float Turns = 24;  // of each rotor in a lap
        return Playing(
            Clip::Loop(Lap)
                .Rotate(bones::RightRotor, {{0, {}}, {1, {0, 360 * Turns, 0}}}, Interpolation::Linear)
                .Rotate(bones::LeftRotor, {{0, {}}, {1, {0, -360 * Turns, 0}}}, Interpolation::Linear)
                .Move(bones::Airframe, {{0, {}}, {.5f, {0, .25f, 0}}, {1, {}}})
                .Rotate(bones::Airframe, {{0, {0, 0, -5}},
                                          {.25f, {3, 0, 0}},
                                          {.5f, {0, 0, 5}},
                                          {.75f, {-2, 0, 0}},
                                          {1, {0, 0, -5}}})
                .Rotate(bones::ChinGun, {{0, {0, -15, 0}}, {.5f, {0, 15, 0}}, {1, {0, -15, 0}}}));
    });
}

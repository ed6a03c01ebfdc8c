/*
 * Wires the clips of walkers, gunmen and the boss into state graphs that game code steers through
 * named triggers, flags and a speed. Each graph is one chain of builder calls: `State` opens a
 * state, `To` adds a way out of it, and the conditions after a `To` belong to that way out, so the
 * order of the calls carries the meaning. An exit without a condition leads on from a clip that
 * has run its course, as from a fall to lying. `EnteredBy` names the trigger that brings a state
 * in.
 */
#include "content/clips/humanoid/people_controllers.h"

#include "content/clips/humanoid/boss.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/shooting.h"
#include "content/clips/humanoid/tumbling.h"
#include "content/models/kit/built_once.h"

namespace {

// Whatever is not a rifle gets the pistol clip, so a new weapon would shoot like a pistol until it
// has a branch here.
ClipPtr Shot(controllers::Weapon weapon) {
    return weapon == controllers::Weapon::Rifle ? clips::ShootRifle() : clips::ShootPistol();
}

}  // namespace

// Walking is left only by its own triggers, so that "Walk" set beside a fall waits for the walker to get up.
// A shooter walks again only when its zone brings it back.
AnimatorControllerPtr controllers::Passerby() {
    return BuiltOnce([] {
        // "FallBack" runs through `Die`, `Lie`, a wait of 1 and `GetUp` before "Walk", and no step
        // of it looks at the "Walk" trigger. After the gun is drawn, the exit on "Shooting" stands
        // before the bare one to "Run", so the flag must be up by then or the shooter runs first.
        return ControllerBuilder()
            .Trigger("Idle")
            .Trigger("Walk")
            .Bool("Shooting")
            .State("Walk", clips::Walk())
            .To("Idle")
            .If("Idle")
            .State("Idle", clips::Idle())
            .To("Walk")
            .If("Walk")
            .State("Kicked", clips::Kicked())
            .EnteredBy("Kicked")
            .To("Walk")
            .State("FallFront", clips::FallFront())
            .EnteredBy("FallFront")
            .To("LieFront")
            .State("LieFront", clips::LieFront())
            .To("GetUpFront")
            .After(1)
            .State("GetUpFront", clips::GetUpFront())
            .To("Walk")
            .State("FallBack", clips::Die())
            .EnteredBy("FallBack")
            .To("Lie")
            .State("Lie", clips::Lie())
            .To("GetUp")
            .After(1)
            .State("GetUp", clips::GetUp())
            .To("Walk")
            .State("AggressiveMode", clips::DrawGun())
            .EnteredBy("AggressiveMode")
            .To("Shoot")
            .If("Shooting")
            .To("Run")
            .State("Run", clips::Run())
            .To("Shoot")
            .If("Shooting")
            .To("Walk")
            .If("Walk")
            .State("Shoot", clips::ShootPistol())
            .To("Run")
            .IfNot("Shooting")
            .To("Walk")
            .If("Walk")
            .Build();
    });
}

// The shooting state bears its flag's name, by which a quest's fight plays it when it wakes the band.
AnimatorControllerPtr controllers::FootEnemy(Weapon weapon) {
    // The weapon comes in as an argument, not a capture, so that `BuiltOnce` sees what the graph
    // depends on.
    return BuiltOnce(
        [](Weapon each) {
            // "Speed" picks the state and also the mix inside "Run": 1.6 is pure walk, 5.5 pure
            // run, and 3.55 half of each. Whoever stops shooting goes through "Idle" even at
            // speed, and runs from there.
            return ControllerBuilder()
                .Float("Speed")
                .Bool("Shooting")
                .State("Idle", clips::Idle())
                .To("Run")
                .IfAbove("Speed", .1f)
                .To("Shooting")
                .If("Shooting")
                .State("Run", Blend1D("Speed", {{0, clips::Idle()},
                                                {clips::WalkSpeed, clips::Walk()},
                                                {clips::RunSpeed, clips::Run()}}))
                .To("Idle")
                .IfBelow("Speed", .1f)
                .To("Shooting")
                .If("Shooting")
                .State("Shooting", Shot(each))
                .To("Idle")
                .IfNot("Shooting")
                // A gang member provoked at its corner draws first.
                .State("AggressiveMode", clips::DrawGun())
                .EnteredBy("AggressiveMode")
                .To("Shooting")
                .If("Shooting")
                .To("Idle")
                .Build();
        },
        weapon);
}

// "Run" is a single clip here, so 0.2 and 5 metres a second look alike. "Punch" and "Roar" drop
// back to "Idle", from which a moving boss runs again. "Death" has no way out and is marked
// uninterruptible, so it is where the graph ends.
AnimatorControllerPtr controllers::Boss() {
    return BuiltOnce([] {
        return ControllerBuilder()
            .Float("Speed")
            .State("Idle", clips::Idle())
            .To("Run")
            .IfAbove("Speed", .1f)
            .State("Run", clips::Run())
            .To("Idle")
            .IfBelow("Speed", .1f)
            .State("Punch", clips::BossSmash())
            .EnteredBy("Punch")
            .To("Idle")
            .State("Roar", clips::AngryRoar())
            .EnteredBy("Roar")
            .To("Idle")
            .State("Death", clips::BossDeath())
            .EnteredBy("Death")
            .Uninterruptible()
            .Build();
    });
}

// The street's move tables: what each blow of the hero and of each kind of the gang does. A blow's `duration`
// is its clip's length, so the rules end it as the clip ends; the hit box sits where the fist or foot is at
// the moment of impact.
#include "content/scenes/secret_mode/street_fighters.h"
#include "content/scenes/secret_mode/street_sounds.h"

using secret_mode::DamageObject;
using secret_mode::DEGENERATETYPE;
using secret_mode::Weapon;

namespace street_fighters {
namespace {

struct Blow {
    const char* trigger;
    int damage;
    float seconds;
    // The hit box: its size, and how far ahead and how high its middle is.
    float size;
    float ahead;
    float height;
    const char* sound;
    float forwardForce = 0;
    bool knockDown = false;
    bool slowMotion = false;
};

DamageObject Move(const Blow& blow) {
    DamageObject move;
    move.animTrigger = blow.trigger;
    move.damage = blow.damage;
    move.duration = blow.seconds;
    move.comboResetTime = .5f;
    move.CollSize = blow.size;
    move.collDistance = blow.ahead;
    move.collHeight = blow.height;
    move.hitSFX = blow.sound;
    move.forwardForce = blow.forwardForce;
    move.knockDown = blow.knockDown;
    move.slowMotionEffect = blow.slowMotion;
    return move;
}

DamageObject GroundMove(const Blow& blow) {
    DamageObject move = Move(blow);
    move.isGroundAttack = true;
    // Nobody lying on the ground can block.
    move.DefenceOverride = true;
    return move;
}

}  // namespace

const HeroMoves& HeroMoveTable() {
    static const HeroMoves moves{
        .punches = {Move({"Punch1", 2, .5f, .9f, .8f, 1.45f, street_sounds::PunchHit, 1.5f}),
                    Move({"Punch2", 3, .6f, .9f, .9f, 1.4f, street_sounds::PunchHit, 2}),
                    Move({"Punch3", 5, .62f, 1, .8f, 1.5f, street_sounds::HeavyHit, 2, true})},
        .kicks = {Move({"Kick1", 3, .6f, 1, 1, 1, street_sounds::KickHit, 1}),
                  Move({"Kick2", 6, .78f, 1.1f, 1, 1.45f, street_sounds::HeavyHit, 1.5f, true, true})},
        .jumpKick = Move({"JumpKick", 4, .5f, 1.1f, .9f, 1, street_sounds::KickHit, 0, true}),
        .groundPunch = GroundMove({"GroundPunch", 3, .75f, 1.2f, .9f, .3f, street_sounds::PunchHit}),
        .groundKick = GroundMove({"GroundKick", 3, .66f, 1.2f, .8f, .3f, street_sounds::KickHit}),
        .runningPunch = Move({"RunningPunch", 4, .66f, 1, 1, 1.35f, street_sounds::HeavyHit, 5, true}),
        .runningKick = Move({"RunningKick", 5, .72f, 1.1f, 1.1f, 1.2f, street_sounds::HeavyHit, 6, true}),
    };
    return moves;
}

Weapon Bat() {
    Weapon bat;
    bat.weaponName = "Bat";
    bat.playerHandPrefab = BatInHand();
    bat.WeaponEndState = BrokenBat();
    bat.timesToUse = 3;
    bat.degenerateType = DEGENERATETYPE::DEGENERATEONHIT;
    bat.damageObject = Move({"BatSwing", 5, .7f, 1.2f, 1.1f, 1.2f, street_sounds::BatHit, 1});
    bat.useSound = street_sounds::BatSwing;
    bat.breakSound = street_sounds::BatBreak;
    return bat;
}

Weapon SpecialWeapon() {
    Weapon blade;
    blade.weaponName = "SpecialWeapon";
    blade.playerHandPrefab = SpecialWeaponInHand();
    blade.timesToUse = 1;
    blade.degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    // What the thrown blade carries: it knocks down whoever it meets.
    blade.damageObject = Move({"Throw", 6, .62f, .8f, 0, 1.2f, street_sounds::SpecialHit, 0, true});
    blade.damageObject.DefenceOverride = true;
    blade.useSound = street_sounds::SpecialThrow;
    return blade;
}

// Each kind stops to attack within `attackRangeDistance` of the hero, which is inside the reach of the hero's
// jab: an enemy that could strike from beyond it would never be struck back.
const KindValues& ValuesOf(Kind kind) {
    // Quick and light: jabs in pairs, soon up again.
    static const KindValues thug{
        .health = 12,
        .walkSpeed = 2.3f,
        .walkBackwardSpeed = 1.5f,
        .attackInterval = 1,
        .defendChance = 10,
        .KnockdownTimeout = .6f,
        .hitRecoveryTime = .35f,
        .attackRangeDistance = 1.4f,
        .PickRandomAttack = false,
        .attacks = {Move({"Punch1", 1, .5f, .9f, .8f, 1.4f, street_sounds::PunchHit}),
                    Move({"Punch2", 2, .6f, .9f, .9f, 1.4f, street_sounds::PunchHit})}};
    // Slow and heavy: its cross knocks the hero down, and it shrugs off a blow more often.
    static const KindValues bruiser{
        .health = 24,
        .walkSpeed = 1.5f,
        .walkBackwardSpeed = .9f,
        .attackInterval = 1.8f,
        .defendChance = 30,
        .KnockdownTimeout = 1.2f,
        .hitRecoveryTime = .3f,
        .attackRangeDistance = 1.5f,
        .PickRandomAttack = false,
        .attacks = {Move({"Punch2", 4, .6f, 1.1f, 1, 1.4f, street_sounds::HeavyHit, 0, true}),
                    Move({"Kick1", 3, .6f, 1.1f, 1.1f, 1, street_sounds::KickHit})}};
    // Keeps its distance with its long legs and darts in to kick.
    static const KindValues kicker{
        .health = 14,
        .walkSpeed = 2.2f,
        .walkBackwardSpeed = 1.8f,
        .attackInterval = 1.3f,
        .defendChance = 20,
        .KnockdownTimeout = .8f,
        .hitRecoveryTime = .4f,
        .attackRangeDistance = 1.5f,
        .PickRandomAttack = true,
        .attacks = {Move({"Kick1", 2, .6f, 1, 1.2f, 1, street_sounds::KickHit}),
                    Move({"Kick2", 3, .78f, 1.1f, 1.2f, 1.45f, street_sounds::HeavyHit, 0, true})}};
    static const KindValues boss{
        .health = 60,
        .walkSpeed = 1.6f,
        .walkBackwardSpeed = 1,
        .attackInterval = 1.6f,
        .defendChance = 35,
        .KnockdownTimeout = .5f,
        .hitRecoveryTime = .3f,
        .attackRangeDistance = 1.5f,
        .PickRandomAttack = true,
        .attacks = {Move({"BossSwipe", 4, .9f, 1.4f, 1.3f, 1.5f, street_sounds::HeavyHit}),
                    Move({"BossSlam", 6, 1.1f, 1.6f, 1.3f, .8f, street_sounds::HeavyHit, 0, true, true}),
                    Move({"Punch2", 3, .6f, 1.1f, 1.2f, 1.6f, street_sounds::PunchHit})}};
    switch (kind) {
        case Kind::Thug: return thug;
        case Kind::Bruiser: return bruiser;
        case Kind::Kicker: return kicker;
        case Kind::Boss: return boss;
    }
    return thug;
}

const char* const GangNames =
    "Razor\nKnuckles\nDuke\nSpike\nViper\nRocco\nBrick\nSlick\nFang\nMako\nJinx\nTank\nNix\nBolt";

}  // namespace street_fighters

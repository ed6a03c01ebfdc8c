#include "content/clips/hero/robot_fighting.h"

#include "character/hub/robot_moves.h"
#include "content/clips/humanoid/attacks.h"
#include "platform/animation/bone_names.h"

using namespace clips;

namespace {

constexpr const char* Locomotion = "Locomotion";
// A step of the combo goes on to the next once its blow is past, if fire is still held and the hero still.
constexpr float ComboFollowOn[] = {.6f, .65f, .7f, .85f};
constexpr float SwingFollowOn = .7f;
// A stick pushed this far breaks off a blow's follow-through, so that the hero runs on at once.
constexpr float Moving = .5f;
// The gun comes up quicker than it goes down.
constexpr float Raise = .1f, Lower = .25f;
constexpr float ReloadFade = .1f;

// The gun layer's states, by grip.
struct GunStates {
    int weaponId;
    Grip grip;
    const char* hold;
    const char* aim;
};
constexpr GunStates Guns[] = {
    {moves::PistolGrip, Grip::Pistol, "HoldPistol", "AimPistol"},
    {moves::TwoHandedGrip, Grip::TwoHanded, "HoldTwoHanded", "AimTwoHanded"},
    {moves::LauncherGrip, Grip::Launcher, "HoldLauncher", "AimLauncher"},
};
constexpr const char* GunsAway = "GunsAway";
constexpr const char* EyesFree = "EyesFree";
constexpr const char* Staring = "Stare";

// Begins a state and attaches every call-back that the rules gave for its name.
ControllerBuilder& State(ControllerBuilder& b, const controllers::RobotCallBacks& callBacks, const char* name,
                         const Motion& motion = {}) {
    b.State(name, motion);
    const auto [from, to] = callBacks.onState.equal_range(name);
    for (auto it = from; it != to; ++it) {
        if (it->second) b.Attach(it->second);
    }
    return b;
}

void AddCombo(ControllerBuilder& b, const controllers::RobotCallBacks& callBacks) {
    const ClipPtr blows[] = {Jab(), Cross(), Knee(), SpinKick()};
    constexpr int Steps = std::ssize(moves::Combo);
    for (int step = 0; step < Steps; ++step) {
        State(b, callBacks, moves::Combo[step].state, blows[step])
            .To(moves::Combo[(step + 1) % Steps].state)
            .If(moves::CanDoCombat)
            .After(ComboFollowOn[step])
            .To(Locomotion)
            .IfAbove("moveAmount", Moving)
            .After(ComboFollowOn[step])
            .To(Locomotion);
    }
}

void AddSwings(ControllerBuilder& b, const controllers::RobotCallBacks& callBacks) {
    const ClipPtr swings[] = {Slash(), BackSlash(), Overhead()};
    constexpr int Count = std::ssize(moves::MeleeSwings);
    for (int swing = 0; swing < Count; ++swing) {
        State(b, callBacks, moves::MeleeSwings[swing], swings[swing])
            .To(moves::MeleeSwings[(swing + 1) % Count])
            .If(moves::CanDoMeleeAttack)
            .After(SwingFollowOn)
            .To(Locomotion)
            .IfAbove("moveAmount", Moving)
            .After(SwingFollowOn)
            .To(Locomotion);
    }
}

}  // namespace

ControllerBuilder& controllers::Strikes(ControllerBuilder& b) {
    return b.To(moves::Combo[0].state)
        .If(moves::CanDoCombat)
        .Over(.1f)
        .To(moves::MeleeSwings[0])
        .If(moves::CanDoMeleeAttack)
        .Over(.1f);
}

void controllers::AddAttackStates(ControllerBuilder& b, const RobotCallBacks& callBacks) {
    b.Int(moves::WeaponId).Bool(moves::IsAiming).Bool(moves::AttackInput);
    b.Bool(moves::CanDoCombat).Int(moves::CombatId).Bool(moves::CanDoMeleeAttack).Bool(moves::LayerEye);
    AddCombo(b, callBacks);
    AddSwings(b, callBacks);

    const std::pair<const char*, ClipPtr> specials[] = {
        {moves::RodeSmash, RodeSmash()},
        {moves::Thunder, Thunder()},
        {moves::Shark, Shark()},
        {moves::Tornado, Tornado()},
        {moves::RunSmash, RunSmash(HeroSounds)},
        {moves::SuperKick, SuperKick()},
        {moves::Attrection, Attrection()},
        {moves::FireBallThrow, FireBallThrow()},
        {moves::FireTorch, FireTorch()},
        {moves::RunAttack, RunAttack()},
        {moves::WeatherAttack, WeatherAttack()},
        {moves::ChangeCloth, ChangeCloth()},
    };
    for (const auto& [name, clip] : specials) State(b, callBacks, name, clip).To(Locomotion);
    // Lit hands go straight on to the throw, which begins where they end.
    State(b, callBacks, moves::FireBall, FireBall()).To(moves::FireBallThrow).Over(0);
}

void controllers::AddFightingLayers(ControllerBuilder& b, const RobotCallBacks& callBacks) {
    b.Layer("Guns", {bones::Chest});
    State(b, callBacks, GunsAway);
    for (const auto& gun : Guns) b.To(gun.hold).IfEqual(moves::WeaponId, gun.weaponId).Over(Raise);
    for (const auto& gun : Guns) {
        State(b, callBacks, gun.hold, HoldGun(gun.grip))
            .To(GunsAway)
            .IfUnequal(moves::WeaponId, gun.weaponId)
            .Over(Lower)
            .To(gun.aim)
            .If(moves::IsAiming)
            .Over(Raise);
        State(b, callBacks, gun.aim, AimGun(gun.grip))
            .To(GunsAway)
            .IfUnequal(moves::WeaponId, gun.weaponId)
            .Over(Lower)
            .To(gun.hold)
            .IfNot(moves::IsAiming)
            .Over(Lower);
    }
    // Its exit ends the reload, whichever way it is left; then the gun layer finds the grip again.
    State(b, callBacks, moves::ReloadState, ReloadGun())
        .EnteredBy(moves::Reload)
        .Over(ReloadFade)
        .To(GunsAway);

    b.Layer("Eyes", {bones::Head});
    State(b, callBacks, EyesFree).To(Staring).If(moves::LayerEye).Over(Raise);
    State(b, callBacks, Staring, Stare()).To(EyesFree).IfNot(moves::LayerEye).Over(Lower);
}

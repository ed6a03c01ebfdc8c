// The weapons in the hero's hand: one picked up from the street, or the special weapon of the throw button.
// Each wears out by swings or by hits, and breaks.
#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

namespace {

// Ceiling for the count after a swing: a weapon set to 5000 uses drops to 1000 at its first one.
constexpr int MostUses = 1000;

}  // namespace

void PlayerCombat::ItemInRange(Object& item) { itemInRange = item; }

void PlayerCombat::ItemOutOfRange(Object& item) {
    // With two items overlapping, the newer one replaces the older, so the older one's leaving
    // must not clear it.
    if (itemInRange.Ptr() == &item) itemInRange = nullptr;
}

void PlayerCombat::pickupItem() {
    if (itemInRange) itemInRange->Send(&Pickable::OnPickup);
}

void PlayerCombat::equipWeapon(const Weapon& weapon) {
    // The old hand object goes before the assignment, which would overwrite the handle to it.
    if (currentWeapon.handObject) Destroy(*currentWeapon.handObject);
    currentWeapon = weapon;
    currentWeapon.damageObject.inflictor = Self();
    hasWeapon = true;
    // Tells a break still waiting in `DestroyCurrentWeapon` that its weapon has left the hand.
    ++weaponSerial;
    TakeHandObject(currentWeapon);
}

void PlayerCombat::TakeHandObject(Weapon& weapon) {
    // Drops the handle copied along with the weapon, so that without a prefab or a bone the hand
    // counts as empty.
    weapon.handObject = nullptr;
    if (weapon.playerHandPrefab && weaponBone)
        weapon.handObject = Spawn(weapon.playerHandPrefab, *weaponBone);
}

void PlayerCombat::useCurrentWeapon() {
    if (!hasWeapon) return;
    // A `Ready` still due from an earlier move would end this swing early.
    CancelCall(&PlayerCombat::Ready);
    SetState(UNITSTATE::USEWEAPON);
    Face(currentDirection);
    SetVelocity(Vec3(0));
    const DamageObject& swing = currentWeapon.damageObject;
    lastAttackInput = "WeaponAttack";
    lastAttackTime = static_cast<float>(Time::Now());
    lastAttack = swing;
    lastAttack.inflictor = Self();
    hasLastAttack = true;
    lastAttackDirection = currentDirection;
    targetHit = false;
    if (animator && !swing.animTrigger.empty()) animator->SetAnimatorTrigger(swing.animTrigger);
    if (!currentWeapon.useSound.empty()) GlobalAudioPlayer::PlaySFX(currentWeapon.useSound);
    CallAfter(swing.duration, &PlayerCombat::Ready);

    if (currentWeapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        // A weapon with 3 uses counts 2, 1, 0 and is due to break on the third swing.
        currentWeapon.timesToUse = std::clamp(currentWeapon.timesToUse - 1, 0, MostUses);
        if (currentWeapon.timesToUse == 0) StartRoutine(DestroyCurrentWeapon(swing.duration, weaponSerial));
    } else if (currentWeapon.timesToUse == 1) {
        // In this mode a swing takes nothing off the count; it only sees that the last use is left
        // and times the break.
        StartRoutine(DestroyCurrentWeapon(swing.duration, weaponSerial));
    }
}

// The weapon breaks as its last swing ends, unless another has been taken in hand meanwhile.
Routine PlayerCombat::DestroyCurrentWeapon(float delay, int serial) {
    co_await Seconds(delay);
    // Two breaks may be pending for one weapon; the second finds `hasWeapon` false and does
    // nothing.
    if (serial != weaponSerial || !hasWeapon) co_return;
    if (currentWeapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE &&
        !currentWeapon.breakSound.empty()) {
        GlobalAudioPlayer::PlaySFXAtPosition(currentWeapon.breakSound, Position());
    }
    // The place is read before the hand object is destroyed, and `BreakWeapon` runs before
    // `currentWeapon` is emptied because it needs `WeaponEndState`.
    const Vec3 at = currentWeapon.handObject ? currentWeapon.handObject->Position() : Position();
    if (currentWeapon.handObject) Destroy(*currentWeapon.handObject);
    BreakWeapon(at);
    currentWeapon = {};
    hasWeapon = false;
}

// What is left of it falls where the hand was.
void PlayerCombat::BreakWeapon(Vec3 at) {
    if (currentWeapon.WeaponEndState) Spawn(currentWeapon.WeaponEndState, at);
}

void PlayerCombat::BatRangEquip() {
    // USEWEAPON is not among `AttackStates`, so a second press during a swing is ignored.
    if (isDead || !Contains(AttackStates, State())) return;
    if (currentWeapon.handObject) Destroy(*currentWeapon.handObject);
    // Works on a copy: wear counts down in `currentWeapon`, and `weapon1` keeps its full uses for
    // the next throw. A weapon picked up earlier is lost, not dropped.
    currentWeapon = weapon1;
    currentWeapon.damageObject.inflictor = Self();
    hasWeapon = true;
    ++weaponSerial;
    Log::Debug("Equip");
    TakeHandObject(currentWeapon);
    useCurrentWeapon1();
}

void PlayerCombat::useCurrentWeapon1() { useCurrentWeapon(); }

}  // namespace secret_mode

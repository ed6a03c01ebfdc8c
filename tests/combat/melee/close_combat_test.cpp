/*
 * Checks the robot's close fighting from two sides: the abilities that answer equip and show/hide
 * events, and the animator callbacks that open and close the hit boxes. The abilities turn input
 * and the equipped weapon into animator parameters, which the tests read back. The callbacks are
 * called directly with made-up state times, so no attack animation has to play. They reach the
 * abilities through static references looked up from the animator's rig, so a callback can outlive
 * the robot it first served.
 */
#include "character/health/hitbox.h"
#include "character/hero_rig.h"
#include "character/hub/robot_moves.h"
#include "combat/melee/combat_ability.h"
#include "combat/melee/combat_state_call_backs.h"
#include "combat/melee/melle_ability.h"
#include "combat/weapons/meele_weapon.h"
#include "core/events/event_manager.h"
#include "platform/scene/spawn.h"

namespace {

using Zorvik::BodyPart;
using Zorvik::CombatAbility;
using Zorvik::EventManager;
using Zorvik::Hitbox;
using Zorvik::MelleAbility;

// A weapon that is not a melee weapon; its attack is empty because the tests only equip it.
struct Pistol : Zorvik::Weapon {
    void Attack() override {}
};

// The robot's moves with the fists and the melee ability, a hit box on the right hand, a pistol and a sword
// of "weaponId" 4 held hidden in the hand.
class CloseCombat : public HeroRig {
protected:
    // Static, so that AddHero() can take it as a plain function and a test can build a second
    // robot in the same way. Both weapons start hidden and are shown only once an ability takes
    // them up.
    static void Fighting(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        AllMoves(rig, list);
        Listed<CombatAbility>(rig, list).rightHandHitBox = AddHitbox(rig, "RightFist");
        Listed<MelleAbility>(rig, list);
        rig.AddHiddenChild("Pistol").Add<Pistol>();
        Object& sword = rig.AddHiddenChild("Sword");
        auto& blade = sword.Add<Zorvik::MeeleWeapon>();
        blade.weaponId = 4;
        blade.hitbox = AddHitbox(sword, "Blade");
    }

    static Hitbox& AddHitbox(Object& parent, const char* name) {
        Object& box = parent.AddChild(name);
        // The collider starts switched off, so On() turns true only after a callback has opened
        // the hit box.
        box.Add<SphereCollider>(.2f).MakeTrigger().Disable();
        auto& hitbox = box.Add<Hitbox>();
        hitbox.collider = box.Get<Collider>();
        return hitbox;
    }

    // WeaponId starts at 1, so a 0 read later must have been written by an ability and cannot be
    // the default.
    static void Parameters(ControllerBuilder& builder) {
        builder.Bool(moves::CanDoCombat)
            .Bool(moves::CanDoMeleeAttack)
            .Int(moves::WeaponId, 1)
            .Int(moves::CombatId);
    }

    CloseCombat() { Step(); }

    bool On(const Hitbox& hitbox) const { return hitbox.collider->IsEnabled(); }

    // Declared ahead of the references below because members are initialised in the order of their
    // declaration, and those are all looked up on this rig.
    const Hero hero = AddHero({.abilities = Fighting, .states = Parameters});
    CombatAbility& fists = hero.Ability<CombatAbility>();
    MelleAbility& melee = hero.Ability<MelleAbility>();
    Zorvik::MeeleWeapon& sword = *hero.rig.Find("Sword")->Get<Zorvik::MeeleWeapon>();
    Ref<Zorvik::Weapon> pistol = hero.rig.Find("Pistol")->Get<Pistol>();
};

TEST_F(CloseCombat, TheFistsSwingOnlyStandingStillWithFireHeldAndNoWeaponEquipped) {
    // An empty reference means that no weapon is equipped, which is what makes the fists active.
    EventManager::DoFireEquipWeapon({});
    EXPECT_TRUE(fists.combatIsActive);
    EXPECT_EQ(hero.animator.GetInt(moves::WeaponId), 0);
    Hold("F");
    Hold("W");
    Wait(0.5s);
    EXPECT_FALSE(hero.animator.GetBool(moves::CanDoCombat)) << "walking";
    // Only the walking key is released. Fire stays down, so standing still is what lets the swing
    // begin.
    Hold("W", false);
    Step(2);
    EXPECT_TRUE(hero.animator.GetBool(moves::CanDoCombat)) << "stopped, fire still held";

    EventManager::DoFireEquipWeapon(pistol);
    Step();
    EXPECT_FALSE(fists.combatIsActive);
    EXPECT_FALSE(hero.animator.GetBool(moves::CanDoCombat)) << "a gun in the hand";
}

TEST_F(CloseCombat, AComboStepCountsItsEntriesRoundItsSteps) {
    // With three steps, an entry's id is its count modulo 3: the fourth entry starts again at 0
    // and the fifth gives 1.
    Zorvik::CombatAttackSequencer sequencer(3);
    std::vector<int> ids;
    for (int entry = 0; entry < 5; ++entry) {
        sequencer.OnStateEnter(hero.animator, {"Jab"});
        ids.push_back(hero.animator.GetInt(moves::CombatId));
        sequencer.OnStateExit(hero.animator, {"Jab", 1});
    }
    EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(CloseCombat, ALimbHitsOnlyStrictlyInsideItsWindowAndStopsWhenTheMoveIsCutShort) {
    Zorvik::CombatAnimCallBack window(BodyPart::RightHand, {.3f, .6f});
    const Hitbox& fist = *fists.rightHandHitBox;
    // Plays one frame of the move at normalised time t and tells whether the fist can hit just
    // after it.
    const auto at = [&](float t) {
        window.OnStateUpdate(hero.animator, {"Cross", t});
        return On(fist);
    };
    window.OnStateEnter(hero.animator, {"Cross", 0});
    // The reference is static, so one lookup on entry serves each window of this type.
    EXPECT_EQ(Zorvik::CombatAnimCallBack::combat.Ptr(), &fists) << "found on the rig";
    // The braces evaluate the calls from left to right, so time runs forward through the move. The
    // start of the window is excluded and its end is not: .3 is still off, .31 is on, .6 is still
    // on and .61 is off.
    EXPECT_THAT((std::vector{at(.1f), at(.3f), at(.31f), at(.5f), at(.6f), at(.61f), at(.9f)}),
                testing::ElementsAre(false, false, true, true, true, false, false));

    window.OnStateEnter(hero.animator, {"Cross", 0});
    EXPECT_TRUE(at(.4f));
    // The move is left at .45, inside the window. No later update would come to close the hit box,
    // so leaving the state has to do it.
    window.OnStateExit(hero.animator, {"Cross", .45f});
    EXPECT_FALSE(On(fist)) << "left early";
    EXPECT_FALSE(window.enableTrigger);
}

TEST_F(CloseCombat, AMeleeWeaponEquippedWhileWeaponsAreHiddenWaitsForThemToBeShown) {
    EventManager::DoFireShowHideWeapon(false);
    EventManager::DoFireEquipWeapon(sword);
    // While weapons are hidden the sword is only remembered as the backup. The current weapon
    // stays empty and the animator is told 0.
    EXPECT_EQ(melee.backUpWeapon.Ptr(), &sword);
    EXPECT_FALSE(melee.currentWeapon);
    EXPECT_FALSE(sword.Self().IsActive());
    EXPECT_EQ(hero.animator.GetInt(moves::WeaponId), 0);

    // A show event that arrives during a climb does not bring the sword out, so the event is sent
    // again after the climb.
    hero.hub.isClimbing = true;
    EventManager::DoFireShowHideWeapon(true);
    EXPECT_FALSE(melee.currentWeapon) << "not while climbing";
    hero.hub.isClimbing = false;
    EventManager::DoFireShowHideWeapon(true);
    EXPECT_EQ(melee.currentWeapon.Ptr(), &sword);
    EXPECT_TRUE(sword.Self().IsActive());
    EXPECT_EQ(hero.animator.GetInt(moves::WeaponId), 4);

    Hold("F");
    Step(2);
    EXPECT_TRUE(hero.animator.GetBool(moves::CanDoMeleeAttack));
    EXPECT_FALSE(hero.animator.GetBool(moves::CanDoCombat)) << "the fists are not equipped";

    // Hiding puts the sword away and keeps it as the backup, so that the next show event can bring
    // it back.
    EventManager::DoFireShowHideWeapon(false);
    EXPECT_FALSE(sword.Self().IsActive());
    EXPECT_EQ(melee.backUpWeapon.Ptr(), &sword) << "kept for later";
    Step();
    EXPECT_FALSE(hero.animator.GetBool(moves::CanDoMeleeAttack));

    EventManager::DoFireShowHideWeapon(true);
    // The pistol is no melee weapon, so equipping it clears both the current weapon and the
    // backup. Otherwise a later show event could bring out the sword beside the gun.
    EventManager::DoFireEquipWeapon(pistol);
    EXPECT_FALSE(melee.currentWeapon);
    EXPECT_FALSE(melee.backUpWeapon);
}

TEST_F(CloseCombat, TheBladeHitsForTheWholeSwingAndNotAfterDeath) {
    EventManager::DoFireShowHideWeapon(true);
    EventManager::DoFireEquipWeapon(sword);
    EXPECT_FALSE(On(*sword.hitbox)) << "held, not swung";
    Zorvik::MellWeaponAnimCallBack swing;
    swing.OnStateEnter(hero.animator, {"Slash", 0});
    EXPECT_TRUE(On(*sword.hitbox));
    // There is no window here, unlike for the fists: the blade is on from entry to exit, still at
    // .99 of the swing.
    swing.OnStateUpdate(hero.animator, {"Slash", .99f});
    EXPECT_TRUE(On(*sword.hitbox));
    swing.OnStateExit(hero.animator, {"Slash", 1});
    EXPECT_FALSE(On(*sword.hitbox));

    // This swing never gets its exit call, so death itself has to switch the blade off.
    swing.OnStateEnter(hero.animator, {"Slash", 0});
    melee.OnDead();
    EXPECT_FALSE(On(*sword.hitbox));
}

TEST_F(CloseCombat, AfterTheSceneIsBuiltAgainTheWindowsFindTheNewRobotsFistsAndBlade) {
    // Both callbacks are kept across the two robots on purpose, since their static references have
    // already been filled from the first one.
    Zorvik::CombatAnimCallBack window(BodyPart::RightHand, {.3f, .6f});
    Zorvik::MellWeaponAnimCallBack swing;
    window.OnStateEnter(hero.animator, {"Cross", 0});
    swing.OnStateEnter(hero.animator, {"Slash", 0});
    swing.OnStateExit(hero.animator, {"Slash", 1});

    // The frame after Destroy() passes before the new robot is added, so the lookups that follow
    // start from references to a robot that has been removed.
    Destroy(hero.rig);
    Step();
    const Hero again = AddHero({.abilities = Fighting, .states = Parameters});
    Step();
    window.OnStateEnter(again.animator, {"Cross", 0});
    window.OnStateUpdate(again.animator, {"Cross", .4f});
    EXPECT_EQ(Zorvik::CombatAnimCallBack::combat.Ptr(), &again.Ability<CombatAbility>());
    EXPECT_TRUE(On(*again.Ability<CombatAbility>().rightHandHitBox));
    swing.OnStateEnter(again.animator, {"Slash", 0});
    EXPECT_EQ(Zorvik::MellWeaponAnimCallBack::meeleAbility.Ptr(), &again.Ability<MelleAbility>());
}

}  // namespace

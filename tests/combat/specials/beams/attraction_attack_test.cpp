/*
 * Taps the attraction button on a simulated robot and checks which foes the grip seizes, how it
 * holds and flings one, and what keeps it shut. The fixture wires the hero, its button and the
 * grip; most tests then place foes inside the grip's box, tap "V" and let simulated time pass. The
 * tap opens the grip, the grip picks its current enemy, and the tests read that enemy's body,
 * driver and glow at chosen moments. Hub flags and the grip's last enemy outlive a tap, so the
 * loops put the scene back between cases.
 */
#include "combat/specials/beams/attraction_attack.h"

#include "combat/specials/beams/beams_rig.h"
#include "combat/specials/beams/enemy_attrection_effect.h"
#include "core/tags.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/image.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/waypoints/character_navigation_controller.h"

namespace {

using Zorvik::EventManager;
using Zorvik::RobotController;

class Attraction : public BeamsRig {
protected:
    static constexpr Vec3 Holding{0, 1.4f, 2.5f};
    static constexpr float GripSeconds = .5f;
    static constexpr float Impulse = 20;
    // A fling gives a foe the speed Impulse / Mass, 20 / 2 = 10, which the first test expects
    // along +z.
    static constexpr float Mass = 2;

    Attraction() {
        EventManager::AttrectionEffectStarted.Add(listener, &Listener::Heard);
        hero.hub.isGrounded = true;
        attraction.AttrectionEffect = hud.Find("AttractionAttackInput")->Add<Image>();
        Step();
    }

    static void Grip(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        auto& attraction = Listed<AttractionAttack>(rig, list);
        Object& grip = rig.AddHiddenChild("Grip");
        // In the rig's space the box spans -1.5 to 1.5 across, 0 to 3 up and .5 to 6.5 ahead, so
        // foes placed at z 3 or 4 start inside it, and so does the holding point.
        grip.Add<BoxCollider>(Vec3(3, 3, 6), Vec3(0, 1.5f, 3.5f)).MakeTrigger(layers::Zone);
        auto& pull = grip.Add<CanTrigger>();
        pull.EnemyPosition = rig.AddChild("Holding").SetLocalPosition(Holding);
        pull.EnergyPartical = pull.EnemyPosition->AddHiddenChild("Pull");
        pull.Speed = 4;
        pull.ForceSpeed = static_cast<int>(Impulse);
        pull.runner = attraction;
        attraction.AttackCollider = grip;
        attraction.ResetInvokeTime = GripSeconds;
    }

    // A foe on its way-points, with the glow that the attraction shows on it.
    Object& AddFoe(const char* name, const char* tag, Vec3 at) {
        return AddObject(name, [=](Object& foe) {
            foe.SetPosition(at).SetTag(tag).SetLayer(layers::Characters);
            foe.Add<BoxCollider>(Vec3(.6f, 1.8f, .6f));
            // Kinematic at first, so that a later false from IsKinematic shows the body was let
            // go. Without gravity the fling's velocity gains no downward part.
            foe.Add<Rigidbody>(Mass).MakeKinematic().SetGravity(false);
            auto& driver = foe.Add<CharacterNavigationController>();
            // At speed 0 the foe does not walk out of its place, while its driver stays enabled
            // for Driving to read.
            driver.MovementSpeed = 0;
            auto& held = foe.Add<EnemyAttrectionEffect>();
            held._EnemyAttrectionEffect = foe.AddHiddenChild("Glow");
        });
    }

    struct Listener : Tracked {
        int heard = 0;
        void Heard() { ++heard; }
    };

    static bool Driving(const Object& foe) { return foe.Get<CharacterNavigationController>()->IsEnabled(); }
    static bool Glowing(const Object& foe) { return foe.Find("Glow")->IsActive(); }
    bool GripOpen() const { return attraction.AttackCollider->IsActive(); }
    bool ButtonTakesTouches() const {
        return attraction.AttrectionEffect->Self().Get<TouchButton>()->IsEnabled();
    }

    Listener listener;
    // Declaration order matters from here down: the ability is looked up on the hero, the grip on
    // the ability and the look on the grip.
    const Hero hero = AddBeamsHero(Grip);
    AttractionAttack& attraction = hero.Ability<AttractionAttack>();
    CanTrigger& pull = *attraction.AttackCollider->Get<CanTrigger>();
    const Object& pullLook = *pull.EnergyPartical;
};

TEST_F(Attraction, OfTwoEnemiesOnlyOneIsHeldFlungAndLetGoEvenAfterTheGripCloses) {
    Object& left = AddFoe("Left", tags::Enemy, {-.8f, 1, 3});
    Object& right = AddFoe("Right", tags::Enemy, {.8f, 1, 4});
    Step();
    Tap("V");
    Step(3);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_TRUE(GripOpen());
    EXPECT_FALSE(ButtonTakesTouches());
    EXPECT_TRUE(hero.animator.IsIn(moves::Attrection));
    ASSERT_TRUE(pull.CurrentEnemy);
    Object& held = *pull.CurrentEnemy;
    // Which of the two is seized is left open, and the checks hold for either.
    Object& free = &held == &left ? right : left;
    // The slack is one physics step of travel at 4 a second, the grip's Speed, plus a small margin
    // for rounding.
    EXPECT_THAT(held.Position(), IsNear(Holding, 4 * Time::PhysicsStep + 1e-3f));
    EXPECT_FALSE(Driving(held));
    EXPECT_TRUE(Driving(free));
    EXPECT_TRUE(pullLook.IsActive());

    // Past the grip's half second, so it has shut and flung its foe, yet early enough that the
    // glow still shows.
    Wait(1.1s);
    EXPECT_FALSE(GripOpen()) << "its time is up";
    EXPECT_TRUE(ButtonTakesTouches());
    EXPECT_FALSE(held.Get<Rigidbody>()->IsKinematic());
    EXPECT_THAT(held.Get<Rigidbody>()->Velocity(), IsNear(Vec3(0, 0, Impulse / Mass), .2f)) << "flung ahead";
    EXPECT_FALSE(pullLook.IsActive());
    EXPECT_TRUE(Glowing(held));
    EXPECT_FALSE(Glowing(free));

    Wait(2s);
    EXPECT_FALSE(Glowing(held));
    EXPECT_FALSE(Driving(held)) << "its own reset brings its driver back, not the attack";
    EXPECT_TRUE(Driving(free));
}

TEST_F(Attraction, AFoePutAwayWhileHeldComesBackWithoutTheGlow) {
    Object& foe = AddFoe("Pooled", tags::Enemy, {0, 1, 3});
    Step();
    Tap("V");
    Wait(1.1s);
    ASSERT_TRUE(Glowing(foe));
    foe.Hide();
    // In the first test this wait is enough for the glow to go out on an active foe. A glow that
    // merely froze while its foe was hidden would still be lit after Show.
    Wait(2s);
    foe.Show();
    Step();
    EXPECT_FALSE(Glowing(foe));
}

TEST_F(Attraction, EachOpeningSeizesAgain) {
    Object& first = AddFoe("First", tags::TrafficCar, {0, 1, 3});
    Step();
    Tap("V");
    Wait(1s);
    // The grip has shut by now but still names its last foe, so the second opening has to choose
    // anew.
    ASSERT_EQ(pull.CurrentEnemy.Ptr(), &first);
    Destroy(first);
    Object& second = AddFoe("Second", tags::NPC, {0, 1, 3});
    Step();
    Tap("V");
    Step(3);
    EXPECT_EQ(pull.CurrentEnemy.Ptr(), &second);
}

// The boss alone fights on after the fling, and takes its own amount; any other foe waits for its own reset.
TEST_F(Attraction, TheBossGetsItsMindAndLegsBackAndTakesOnlyItsOwnAmount) {
    pull.Damage = 150;
    for (const char* tag : {tags::BossEnemy, tags::Dragon}) {
        Object& foe = AddFoe(tag, tag, {0, 1, 3});
        foe.Add<NavAgent>();
        auto& mind = foe.Add<CharacterAI>();
        // Given a target so that the empty one checked below shows that the seizure cleared it.
        mind.CurrentTarget = hero.rig;
        mind.StartingHealth = 100;
        // 100 - 40 leaves the 60 expected below; the grip's 150 would have used up all the health.
        if (foe.HasTag(tags::BossEnemy)) foe.Add<BossEnemyHealth>().MagnaticEffectDamage = 40;
        Step();
        Tap("V");
        Step(3);
        ASSERT_EQ(pull.CurrentEnemy.Ptr(), &foe) << tag;
        EXPECT_FALSE(foe.Get<CharacterAI>()->IsEnabled()) << tag;
        EXPECT_FALSE(foe.Get<CharacterAI>()->CurrentTarget) << tag;
        EXPECT_FALSE(foe.Get<NavAgent>()->IsEnabled()) << tag;
        Wait(2.1s);
        const bool boss = foe.HasTag(tags::BossEnemy);
        EXPECT_EQ(foe.Get<CharacterAI>()->IsEnabled(), boss) << tag;
        EXPECT_EQ(foe.Get<NavAgent>()->IsEnabled(), boss) << tag;
        if (boss) {
            EXPECT_EQ(foe.Get<BossEnemyHealth>()->currentHealth, 60) << "its own 40, not the grip's 150";
        }
        Wait(1s);
        // Removed before the next tag's turn, so that this foe cannot be the one seized then.
        Destroy(foe);
        Step();
    }
}

TEST_F(Attraction, ThePropsAndThePoliceAreNotSeized) {
    for (const char* tag : {"Untagged", tags::Police, tags::FlyingEnemy, tags::Player}) {
        EXPECT_FALSE(CanTrigger::IsSeizable(AddObject("Other").SetTag(tag))) << tag;
    }
    for (const char* tag : {tags::BossEnemy, tags::Dragon, tags::Enemy, tags::TrafficCar, tags::NPC}) {
        EXPECT_TRUE(CanTrigger::IsSeizable(AddObject("Foe").SetTag(tag))) << tag;
    }
}

TEST_F(Attraction, AimingTheRopeAnActionDeathOrAFallKeepItShutAndFlightDoesNot) {
    struct Case {
        const char* what;
        bool RobotController::*flag;
        bool grounded;
        bool opens;
    };
    const Case cases[] = {
        {"aiming", &RobotController::isAiming, true, false},
        {"rope", &RobotController::isRopeActive, true, false},
        {"custom action", &RobotController::customAction, true, false},
        {"dead", &RobotController::isDead, true, false},
        {"falling", nullptr, false, false},
        {"flying", &RobotController::isFlying, false, true},
    };
    // Flying comes last and is the one case that opens the grip, so no open grip runs into another
    // case and the event count ends at 1. A null flag leaves the refusal to isGrounded alone.
    for (const Case& c : cases) {
        hero.hub.isGrounded = c.grounded;
        if (c.flag) hero.hub.*c.flag = true;
        Tap("V");
        Step(3);
        EXPECT_EQ(GripOpen(), c.opens) << c.what;
        if (c.flag) hero.hub.*c.flag = false;
        Wait(1s);
    }
    EXPECT_EQ(listener.heard, 1);
}

}  // namespace

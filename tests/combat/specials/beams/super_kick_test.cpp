/*
 * Taps the kick button and follows one kick through wind-up, blow and follow-through. The fixture
 * puts a hitbox on the foot and the ability on a child of the rig; the animator's kick state sets
 * the timing, and the foot's collider, the sound and the arc are on during the blow. The tests
 * wait to points inside or outside that window, and also check what refuses a kick or cuts it
 * short.
 */
#include "combat/specials/beams/beams_rig.h"
#include "combat/specials/beams/super_kick_ability.h"
#include "platform/ui/button.h"

namespace {

using Zorvik::EventManager;
using Zorvik::Hitbox;
using Zorvik::SuperKickAbility;

class SuperKick : public BeamsRig {
protected:
    SuperKick() {
        EventManager::superKickStarted.Add(listener, &Listener::Heard);
        hero.hub.isGrounded = true;
        Step();
    }

    static void Kick(Object& rig, std::vector<Ref<Zorvik::CharacterAbility>>& list) {
        Object& foot = rig.AddChild("Foot").SetLocalPosition({0, .5f, .6f});
        foot.Add<SphereCollider>(.4f).MakeTrigger(layers::Zone).Disable();
        auto& hitbox = foot.Add<Hitbox>();
        hitbox.collider = foot.Get<Collider>();
        hitbox.isSuperKick = true;
        hitbox.damage = 30;
        // The ability sits on this child instead of the rig itself, hence the lookup by name in
        // the fixture's last member.
        Object& holder = rig.AddChild("SuperKick");
        holder.Add<AudioSource>(AudioClip("kick_whoosh"));
        auto& kick = Listed<SuperKickAbility>(holder, list);
        kick.triggerCollider = hitbox;
        kick.kickLook = foot.AddHiddenChild("Arc");
    }

    struct Listener : Tracked {
        int heard = 0;
        void Heard() { ++heard; }
    };

    bool BoxOn() const { return kick.triggerCollider->collider->IsEnabled(); }
    bool Whooshing() const { return kick.Self().Get<AudioSource>()->IsPlaying(); }

    Listener listener;
    const Hero hero = AddBeamsHero(Kick);
    SuperKickAbility& kick = *hero.rig.Find("SuperKick")->Get<SuperKickAbility>();
};

// The kick state lasts a second; its blow is the window from the robot's moves.
TEST_F(SuperKick, APressKicksOnceAndTheFootHurtsOnlyInsideTheBlow) {
    // The clip lasts one second, so these fractions of it are also seconds.
    const float from = moves::SuperKickWindow.from, to = moves::SuperKickWindow.to;
    Tap("K");
    Step(3);
    EXPECT_TRUE(kick.superKickActive);
    EXPECT_TRUE(hero.animator.IsIn(moves::SuperKick));
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(BoxOn()) << "wind-up";

    Tap("K");
    Wait(std::chrono::duration<double>((from + to) / 2));
    EXPECT_EQ(listener.heard, 1) << "a second press while kicking";
    EXPECT_TRUE(BoxOn());
    EXPECT_TRUE(Whooshing());
    EXPECT_TRUE(kick.kickLook->IsActive());

    // With the wait before it this comes to (1 + to) / 2, halfway between the end of the blow and
    // the end of the clip. For a window of .4 to .6, say, it would be .5 + .3 = .8.
    Wait(std::chrono::duration<double>((1 - to) / 2 + (to - from) / 2));
    EXPECT_FALSE(BoxOn()) << "follow-through";
    EXPECT_FALSE(Whooshing());
    EXPECT_FALSE(kick.kickLook->IsActive());
    EXPECT_TRUE(kick.superKickActive);

    Wait(0.5s);
    EXPECT_FALSE(kick.superKickActive) << "the state is over";
    Tap("K");
    Step(3);
    // The press made during the first kick was dropped, not saved up, or a further kick would have
    // raised this count.
    EXPECT_EQ(listener.heard, 2);
}

TEST_F(SuperKick, ItHurtsWhatTheFootMeetsOnceAKick) {
    // The dummy's front is at z .7 and the foot's sphere reaches z 1, so the two overlap for the
    // whole blow, yet the cost is 30 once.
    const Object& dummy = AddDummy("Dummy", {0, .5f, 1}, Vec3(.6f));
    Tap("K");
    Wait(1.2s);
    EXPECT_EQ(dummy.Get<Zorvik::Health>()->currentHealth, 100000 - 30);
}

TEST_F(SuperKick, NoKickInTheAirDuringTheLaserAnotherActionOrDeath) {
    const std::vector<std::pair<const char*, bool Zorvik::RobotController::*>> blocks = {
        {"in the air", nullptr},
        {"laser", &Zorvik::RobotController::lazerEyeActive},
        {"custom action", &Zorvik::RobotController::customAction},
        {"dead", &Zorvik::RobotController::isDead},
    };
    for (const auto& [what, flag] : blocks) {
        // A null flag stands for the airborne case; the others stay grounded, so that just their
        // own flag can refuse the kick.
        hero.hub.isGrounded = flag != nullptr;
        if (flag) hero.hub.*flag = true;
        Tap("K");
        Step(3);
        EXPECT_FALSE(kick.superKickActive) << what;
        if (flag) hero.hub.*flag = false;
    }
    EXPECT_EQ(listener.heard, 0);
}

TEST_F(SuperKick, InTheTutorialAKickLocksItsButton) {
    Object& button = *hud.Find("SuperKick");
    button.Add<Button>();
    kick.ThunderAttack_Button = button;
    Tap("K");
    Step(3);
    EXPECT_TRUE(button.Get<TouchButton>()->IsEnabled()) << "not in the tutorial";
    Wait(1.2s);
    kick.isTutorial = true;
    Tap("K");
    Step(3);
    // The second kick does start; the lock follows from it and does not stop it.
    EXPECT_EQ(listener.heard, 2);
    EXPECT_FALSE(button.Get<TouchButton>()->IsEnabled());
    EXPECT_FALSE(button.Get<Button>()->IsInteractable());
}

TEST_F(SuperKick, DeathInTheMiddleOfTheBlowSwitchesTheFootOff) {
    Tap("K");
    Wait(std::chrono::duration<double>((moves::SuperKickWindow.from + moves::SuperKickWindow.to) / 2));
    ASSERT_TRUE(BoxOn());
    hero.health.ApplyDamage(1000, false);
    // No step runs after the damage, so the switch-off has to happen within ApplyDamage.
    EXPECT_FALSE(BoxOn());
    EXPECT_FALSE(Whooshing());
}

}  // namespace

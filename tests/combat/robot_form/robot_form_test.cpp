// The jet robot's fighting on the shooter kit, on a small rig of its own: the held combo, the smashes and
// what they cost, the landing's guard, the rifle, the ammunition window and the tornado swap.
#include "combat/robot_form/ammo_counter.h"
#include "combat/robot_form/character_combat_controller.h"
#include "combat/robot_form/character_shooting_controller.h"
#include "combat/robot_form/custom_robot_attacks.h"
#include "core/analytics/fb_analytics.h"
#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/kits/shooter/shooter_gun.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"
#include "world/enemies/enemy_health.h"

namespace {

using testing::ElementsAre;

// In the order of the combo. The names serve both as triggers and as states, which lets Blow()
// look a blow up by the same word.
const char* const Blows[] = {"Punch", "StrikeKick", "PunchB", "BigKick"};

// The kit's parameters, and a state for each trigger that the rules fire, so that the test can see which.
AnimatorControllerPtr Triggers() {
    ControllerBuilder b;
    b.Float("Speed").Float("VerticalSpeed").Bool("OnGround").Trigger("Idle").Trigger("RifleShoot");
    b.State("Stand");
    // A blow's state lasts a tenth of a second and then gives way to "Stand", so a test has to ask
    // for Blow() within a few frames of the strike.
    for (const char* blow : Blows) b.State(blow, Clip::Once(.1f)).EnteredBy(blow).To("Stand");
    return b.Build();
}

class RobotForm : public PlatformTest {
protected:
    RobotForm() {
        FbAnalytics::Instance().GetReady();
        hud.Add<Canvas>();
        AddButton(CharacterCombatController::MeleeButton, "G");
        AddButton(CharacterShootingController::FireButton, "F");
        // Starts hidden, so finding it shown means that the ammunition window has asked for the
        // hint.
        manager.InteractableTutorialWindow = &AddHiddenObject("Hint");
        // A kinematic body is not moved by gravity or collisions, so the robot stays at the origin
        // without a floor.
        rig.Add<Rigidbody>().SetConstraints(Freeze::Rotation).SetKinematic(true);
        animator = &rig.Add<Animator>(Triggers());
        motor = &rig.Add<CharacterMotor>();
        combat = &rig.Add<CharacterCombatController>();
        smash = &AddCollider("Smash");
        combat->SmashCollider = smash->Get<SphereCollider>();
        combat->GroundSmashParticles = &rig.AddHiddenChild("Dust");
        combat->JumpParticles = &rig.AddHiddenChild("Landing");
        combat->EnergyBallParticles = &rig.AddHiddenChild("Ball");
        combat->EnergyCollider = AddCollider("Energy").Get<SphereCollider>();
        // The hook counts a landing and passes it on to the smash. Landings that the motor refuses
        // do not get this far, so the count shows the guard at work.
        motor->LandingHook = [this] {
            ++landings;
            combat->ActivateJumpSmash();
        };
        Step();
    }

    // Hidden at first: an attack is under way exactly while its collider's object is shown, which
    // is what the tests look at.
    Object& AddCollider(const char* name) {
        Object& object = rig.AddHiddenChild(name);
        object.Add<SphereCollider>(1.f).MakeTrigger();
        return object;
    }

    // The name is the one that the controllers look for, and the key presses the button for the
    // test. Each button sits 100 further left than the one before, and at a width of 90 they do
    // not overlap.
    void AddButton(const char* name, KeyCode key) {
        const float x = 100.f * static_cast<float>(hud.ChildCount());
        Object& button = AddWidget(hud, name).Pin(anchor::TopRight, {-x, 0}, {90, 90}).Self();
        button.Add<TouchButton>(name);
        button.Add<Hotkey>(key);
    }

    // Which blow the animator was last sent to.
    std::string Blow() const {
        for (const char* blow : Blows)
            if (animator->IsIn(blow)) return blow;
        // Empty while the animator stands, or is in any state that is not a blow.
        return "";
    }

    Object& hud = AddObject("Hud");
    GameManager& manager = AddObject("GameManager").Add<GameManager>();
    Object& rig = AddObject("JetRobot");
    // Plain pointers into the rig, filled by the constructor and valid as long as the rig lives.
    Animator* animator;
    CharacterMotor* motor;
    CharacterCombatController* combat;
    Object* smash;
    int landings = 0;
};

TEST_F(RobotForm, HoldingMeleeStrikesAfterTheFirstHoldAndThenEveryLongerOne) {
    input_queue::AddKey("G", true);
    const struct {
        // The first blow falls between .78 and .85 s and the second between 1.88 and 1.95 s. The
        // second wait is therefore at least 1.03 s, longer than the first, and a third blow has
        // not come by 3 s.
        double at;
        int blows;
    } checks[] = {{.78, 0}, {.85, 1}, {1.88, 1}, {1.95, 2}, {3.0, 2}};
    double held = 0;
    for (const auto& check : checks) {
        // Only the time since the last check is stepped, in whole frames. `held` then adds up the
        // frames actually run, so the rounding does not build up from check to check.
        const int frames = static_cast<int>(std::lround((check.at - held) * FramesPerSecond));
        Step(frames);
        held += frames / double(FramesPerSecond);
        EXPECT_EQ(combat->MeeleModifier, check.blows) << "after " << check.at << " s";
    }
    // Letting go starts the count again: a new hold waits the first hold's time once more.
    input_queue::AddKey("G", false);
    Step();
    input_queue::AddKey("G", true);
    Wait(.5s);
    // Half a second is too short for a first hold, so no blow is added. The 2 also shows that
    // letting go keeps the place in the combo.
    EXPECT_EQ(combat->MeeleModifier, 2);
}

TEST_F(RobotForm, TheComboGoesRoundItsFourBlowsInOrder) {
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        combat->MeleeHit();
        Step(2);
        seen.push_back(Blow());
        // Long enough for the tenth-of-a-second blow to end, so the next one starts from "Stand".
        Wait(.3s);
    }
    EXPECT_THAT(seen, ElementsAre("Punch", "StrikeKick", "PunchB", "BigKick", "Punch"));
    // A position that the combo never takes punches and stays.
    combat->MeeleModifier = 7;
    combat->MeleeHit();
    Step(2);
    EXPECT_EQ(Blow(), "Punch");
    EXPECT_EQ(combat->MeeleModifier, 7);
}

TEST_F(RobotForm, ALandingSmashesAtMostOnceInFourTenthsOfASecondAndNotWhenDead) {
    motor->Land();
    EXPECT_TRUE(smash->IsShown());
    Wait(.3s);
    motor->Land();
    EXPECT_EQ(landings, 1);
    // This landing comes .45 s after the first and only .15 s after the refused one, so a refused
    // landing does not start the guard again.
    Wait(.15s);
    motor->Land();
    EXPECT_EQ(landings, 2);
    // The guard has run out by the next landing, which leaves the robot's death as the only reason
    // to refuse it.
    Wait(.5s);
    motor->IsAlive = false;
    motor->Land();
    EXPECT_EQ(landings, 2);
}

TEST_F(RobotForm, TheGroundSmashAndTheEnergyBallCostEnergyAndTheJumpSmashNever) {
    // Read from the manager and not written as a number, so the test does not depend on how much
    // energy a game starts with.
    const int full = manager.Energy;
    combat->ActivateJumpSmash();
    Wait(1s);
    EXPECT_FALSE(smash->IsShown()) << "the jump smash ends by itself";
    EXPECT_EQ(manager.Energy, full);

    combat->ActivateGroundSmash();
    EXPECT_TRUE(smash->IsShown());
    EXPECT_TRUE(combat->GroundSmashParticles->IsShown());
    // Unlike the jump smash, this one is ended by a call. The energy is compared after that call,
    // so the price is checked for the whole move and not for its start alone.
    combat->DeactivateGroundSmash();
    EXPECT_FALSE(smash->IsShown());
    EXPECT_EQ(manager.Energy, full - CharacterCombatController::SmashEnergy);

    // The ball costs as much as the smash, which makes two prices in all since the start of the
    // test.
    combat->ActivateEnergyBall();
    combat->DeactivateEnergyBall();
    EXPECT_EQ(manager.Energy, full - 2 * CharacterCombatController::SmashEnergy);
}

TEST_F(RobotForm, TheRifleTurnsToWhatTheCrosshairIsOnButStrikesOnlyAtTheMuzzleEvent) {
    Object& enemy =
        AddObject("Enemy").SetTag(tags::Enemy).SetLayer(layers::Characters).SetPosition({6, 1, 10});
    enemy.Add<BoxCollider>(Vec3(2));
    EnemyHealth& health = enemy.Add<EnemyHealth>();
    // Both values are set, so the health is already 1000 before the enemy has run a frame.
    health.maxHealth = health.Health = 1000;
    // The camera looks straight at the enemy while the robot stands 6 to the side, so the robot
    // has to turn. The ray meets the box at z 9, which gives atan2(6, 9), about 33.7 degrees; the
    // centre at z 10 would give about 31 and miss the tolerance of 1.
    AddObject("Eye").SetPosition({6, 1, 0}).Add<Camera>();
    auto& rifle = rig.Add<CharacterShootingController>();
    // The enemy's layer has to be in this mask, or the crosshair's ray would pass over it and the
    // robot would have nothing to turn to.
    rifle.LayersToRaycast = LayerMask{layers::Characters};
    Step();

    input_queue::AddKey("F", true);
    Wait(1s);
    EXPECT_EQ(health.Health, 1000) << "no shot without the muzzle's event";
    // To the near face of the target's box.
    EXPECT_NEAR(rig.WorldEuler().y, Degrees(std::atan2(6.f, 9.f)), 1) << "turned to the target";

    // The call stands for the event in the shooting animation. Fire stays held for another half
    // second, yet the damage is dealt once.
    rifle.ActivateGunMuzzle();
    Wait(.5s);
    EXPECT_EQ(health.Health, 1000 - CharacterShootingController::Damage) << "one shot for one event";
    EXPECT_FALSE(rifle.Shoot);
}

TEST_F(RobotForm, TheAmmunitionWindowShowsTheGunAndHintsOnceWhenItRunsDry) {
    Object& window = AddWidget(hud, "Ammo").Self();
    auto& ammo = window.Add<AmmoCounter>();
    ammo.MagCounter = &AddWidget(window, "Mag").Add<Text>("");
    ammo.InventoryCounter = &AddWidget(window, "Reserve").Add<Text>("");
    for (int i = 0; i < 4; ++i) ammo.Weapons.push_back(&AddObject("Gun").Add<ShooterGun>());
    // Guns are numbered from 1 for the manager and from 0 in the window's list, so gun 2 is
    // Weapons[1]; 0 means no gun and closes the window.
    manager.ActivateGun(2);
    EXPECT_TRUE(ammo.GunEquipped);
    EXPECT_EQ(ammo.SelectedWeapon, 1);
    ShooterGun& gun = *ammo.Weapons[1];
    gun.LoadedAmmo = 12;
    gun.ReserveAmmo = 34;
    Step();
    EXPECT_EQ(ammo.MagCounter->GetText(), "12");
    EXPECT_EQ(ammo.InventoryCounter->GetText(), "34");

    gun.LoadedAmmo = gun.ReserveAmmo = 0;
    Step();
    EXPECT_TRUE(manager.InteractableTutorialWindow->IsShown());
    // Hidden by hand, so that a second hint during the same dry spell would be seen.
    manager.InteractableTutorialWindow->Hide();
    Step(3);
    EXPECT_FALSE(manager.InteractableTutorialWindow->IsShown()) << "once for each dry spell";

    // Fills the reserve of each gun with an amount set by its place in the list, whichever one is
    // equipped.
    ammo.RechargeAmmo();
    std::vector<int> reserves;
    for (const Ref<ShooterGun>& each : ammo.Weapons) reserves.push_back(each->ReserveAmmo);
    EXPECT_THAT(reserves, ElementsAre(70, 250, 140, 300));
    // No frame runs between the refill and this line, so the window never sees the gun with
    // ammunition. It is RechargeAmmo() itself that allows the hint to come again.
    gun.ReserveAmmo = 0;
    Step();
    EXPECT_TRUE(manager.InteractableTutorialWindow->IsShown()) << "the refill let the hint come again";

    manager.ActivateGun(0);
    EXPECT_FALSE(ammo.GunEquipped);
    EXPECT_FALSE(window.IsShown());
}

TEST_F(RobotForm, TheTornadoStandsInForTheRobotForFourSeconds) {
    auto& swap = rig.Add<CustomRobotAttacks>();
    swap.OrignalRobot = &rig.AddChild("Body");
    swap.RotationalRobot = &rig.AddHiddenChild("Spinner");
    swap.TornadoOnButton = &AddObject("On");
    swap.TornadoOffButton = &AddHiddenObject("Off");
    // The order is robot, spinner, on button, off button. During the tornado the spinner and the
    // off button are the two that show.
    const auto shown = [&] {
        return std::vector<bool>{swap.OrignalRobot->IsShown(), swap.RotationalRobot->IsShown(),
                                 swap.TornadoOnButton->IsShown(), swap.TornadoOffButton->IsShown()};
    };
    Step();
    swap.StartTornadoEffect();
    EXPECT_THAT(shown(), ElementsAre(false, true, false, true));
    // The two waits put the end of the effect between 3.9 and 4.1 s.
    Wait(3.9s);
    EXPECT_THAT(shown(), ElementsAre(false, true, false, true));
    Wait(.2s);
    EXPECT_THAT(shown(), ElementsAre(true, false, true, false));

    swap.StartTornadoEffect();
    // The tornado is ended through the manager, although the test never links the two: the swap
    // has to have made itself known by then.
    manager.EndTornado_fun();
    EXPECT_THAT(shown(), ElementsAre(true, false, true, false)) << "every change of form ends it";
    swap.StartTornadoEffect();
    // This ending differs from the other: both bodies end up hidden, so the robot does not come
    // back into view during the change of form.
    swap.EndTornadoEffectWhileTransformation();
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
}

}  // namespace

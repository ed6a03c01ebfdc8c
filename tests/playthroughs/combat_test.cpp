#include "character/hub/robot_controller.h"
#include "combat/specials/elements/fire_torch_ability.h"
#include "combat/weapons/character_inventory.h"
#include "content/population/foes_foot.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "support/fight_test.h"
#include "world/enemies/enemy_health.h"

namespace {

// One attack as a player starts it: the weapon in hand (its place in the hero's set, 0 for the fists, handed
// over as a quest hands one out, since the player owns only the rifle), the button that it is on, how long
// that is held, and where the soldier that it should hurt stands.
struct Attack {
    const char* name;
    const char* button;
    std::chrono::duration<double> hold = .1s;
    // Metres ahead of the robot, along the crosshair's line.
    float ahead = 4;
    int weaponSlot = 0;
    // A gun is raised first, and the soldier put under its crosshair, as a player would aim.
    bool aimed = false;
    // What lasts until it is pressed again: the tornado form.
    bool toggled = false;
    // Some build up before they strike: the weather's bolts, the missiles' rain.
    std::chrono::duration<double> toHurt = 3s;
};

const Attack Attacks[] = {
    {.name = "fists", .button = "Fire1", .hold = 1.5s, .ahead = 1.3f},
    {.name = "super kick", .button = "SuperKick", .ahead = 1.4f},
    {.name = "ground smash", .button = "RodeSmash"},
    {.name = "thunder", .button = "ThunderAttack", .ahead = 6},
    {.name = "laser eye", .button = "LazerEye", .hold = 1s, .ahead = 10, .aimed = true},
    {.name = "fire ball", .button = "FireThrow", .ahead = 9},
    {.name = "shark", .button = "SharkAttack"},
    {.name = "tornado form", .button = "Tornado", .ahead = 1.5f, .toggled = true},
    {.name = "attraction", .button = "AttractionAttackInput", .ahead = 3},
    {.name = "run smash", .button = "RunAttack", .ahead = 5},
    {.name = "weather", .button = "WeatherEffectInput", .ahead = 7, .toHurt = 5s},
    {.name = "missile run", .button = "RunMizzileAttackInput", .ahead = 12, .toHurt = 5s},
    {.name = "tornado attack", .button = "TornadoAttack", .ahead = 3},
    {.name = "fire torch", .button = "FireTorch", .hold = 1s, .ahead = 2.5f},
    {.name = "cloth change", .button = "ChangeCloth", .ahead = 5},
    {.name = "pistol", .button = "Fire1", .hold = 1.5s, .ahead = 10, .weaponSlot = 1, .aimed = true},
    {.name = "sub-machine gun", .button = "Fire1", .hold = 1.5s, .ahead = 10, .weaponSlot = 2, .aimed = true},
    {.name = "shotgun", .button = "Fire1", .hold = 1.5s, .ahead = 6, .weaponSlot = 3, .aimed = true},
    {.name = "rifle", .button = "Fire1", .hold = 1.5s, .ahead = 12, .weaponSlot = 4, .aimed = true},
    {.name = "blade", .button = "Fire1", .hold = 1.5s, .ahead = 1.4f, .weaponSlot = 5},
    {.name = "rocket launcher",
     .button = "Fire1",
     .hold = 1.5s,
     .ahead = 14,
     .weaponSlot = 15,
     .aimed = true},
};

class Combat : public FightTest {
protected:
    void SetUp() override {
        LaunchFight();
        start = robot->Position();
        startRotation = robot->Rotation();
    }

    EnemyHealth& SoldierAhead(float metres) {
        const Spot spot = OnTheCrosshairLine(metres);
        Object& soldier = Spawn(foes::Soldier(++soldiers), spot.place, LookRotation(-spot.ahead));
        game->Step();
        return *soldier.Get<EnemyHealth>();
    }

    void PickWeapon(int slot) {
        robot->Get<Zorvik::CharacterInventory>()->OnEquipWeapon(slot);
        game->Step();
    }

    // The soldier stands ready before the attack, or, for what is aimed, once the crosshair has settled.
    EnemyHealth& Start(const Attack& attack) {
        EnemyHealth* soldier = attack.aimed ? nullptr : &SoldierAhead(attack.ahead);
        const Vec2 point = PressAttack(attack.button);
        if (attack.aimed) {
            Wait(AimSettles);
            soldier = &SoldierAhead(attack.ahead);
        }
        Wait(attack.hold);
        LetGo(point);
        return *soldier;
    }

    // Nothing of the attack holds the robot any more: the stick walks it.
    bool WalksAgain() {
        const auto& hub = *robot->Get<Zorvik::RobotController>();
        const Animator& animator = *robot->Get<Animator>();
        const auto& torch = *robot->Get<Zorvik::FireTorchAbility>();
        const auto free = [&] {
            return !hub.customAction && !hub.isTornadoActive && !hub.lazerEyeActive &&
                   !torch.fireTorchActive && animator.IsIn("Locomotion") && !animator.IsInTransition();
        };
        if (!WaitUntil(free, 10s)) return false;
        const Vec3 before = robot->Position();
        Drag("Horizontal", {0, -120});
        Wait(0.8s);
        game->Touch(0, TouchPhase::Up, Touchable("Horizontal").value_or(Vec2(0)));
        game->Step();
        return Distance(robot->Position(), before) > 1;
    }

    void BackToTheStart() {
        robot->SetPosition(start);
        robot->SetRotation(startRotation);
        robot->Get<Rigidbody>()->SetVelocity(Vec3(0));
        Wait(0.5s);
    }

    Vec3 start;
    Quat startRotation;
    uint32_t soldiers = 0;
};

TEST_F(Combat, EveryAttackStartedFromItsButtonHurtsASoldierAndGivesTheRobotBack) {
    for (const Attack& attack : Attacks) {
        SCOPED_TRACE(attack.name);
        PickWeapon(attack.weaponSlot);
        EnemyHealth& soldier = Start(attack);
        const float full = soldier.maxHealth;
        EXPECT_TRUE(WaitUntil([&] { return soldier.Health < full || soldier.Dead; }, attack.toHurt))
            << "the soldier was not hurt";
        if (attack.toggled) LetGo(PressAttack(attack.button));
        EXPECT_TRUE(WalksAgain()) << "the robot was not given back";
        Destroy(soldier.Self());
        BackToTheStart();
    }
}

}  // namespace

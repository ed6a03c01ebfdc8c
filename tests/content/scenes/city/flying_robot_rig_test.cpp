// The jet robot in the real city, played by its keys: entered from the fan of forms, it runs up the street,
// turns, leaps, fights a soldier with its rifle and its combo, and goes back to the robot.
#include "content/population/foes_foot.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "support/fight_test.h"
#include "world/enemies/enemy_health.h"

namespace {

class JetRobot : public FightTest {
protected:
    void SetUp() override {
        LaunchFight();
        Become("2", "FlyingRobot");
        robot = FindHeroModel();
    }

    void Become(KeyCode key, const std::string& form) {
        Stroke("Tab");
        Stroke(key);
        ASSERT_TRUE(WaitUntil([&] { return Hero().form == form; }, 5s)) << form;
        Wait(1s);
    }

    // On the line through the middle of the screen, where the rifle aims.
    EnemyHealth& SoldierAhead(float metres) {
        const Ray aim = Camera::Main()->ViewportRay({.5f, .5f});
        const Vec3 ahead = Normalized(Flat(aim.direction));
        Vec3 place = aim.origin + ahead * (Dot(robot->Position() - aim.origin, ahead) + metres);
        place.y = robot->Position().y;
        Object& soldier = Spawn(foes::Soldier(1), place, LookRotation(-ahead));
        game->Step();
        return *soldier.Get<EnemyHealth>();
    }

    bool Hurt(const EnemyHealth& soldier, std::chrono::duration<double> within) {
        return WaitUntil([&] { return soldier.Health < soldier.maxHealth || soldier.Dead; }, within);
    }
};

TEST_F(JetRobot, EnteredFromTheFanItRunsFiftyMetresTurnsLeapsAndGoesBackToTheRobot) {
    EXPECT_TRUE(robot->IsActive());
    const Vec3 start = Hero().position;
    game->Key("W", true);
    game->Key("Left Shift", true);
    EXPECT_TRUE(WaitUntil([&] { return Distance(Flat(Hero().position), Flat(start)) > 50; }, 12s))
        << "only " << Distance(Flat(Hero().position), Flat(start)) << " m";
    game->Key("Left Shift", false);

    // The arrows turn the camera, and the robot runs the new way round.
    const float yaw = robot->WorldEuler().y;
    game->Key("Right", true);
    Wait(.5s);
    game->Key("Right", false);
    Wait(1s);
    const float turned = std::fmod(robot->WorldEuler().y - yaw + 360, 360.f);
    EXPECT_GT(turned, 40);
    EXPECT_LT(turned, 180);
    game->Key("W", false);

    const float ground = Hero().position.y;
    const CharacterMotor& motor = *robot->Get<CharacterMotor>();
    Stroke("Space");
    Wait(.6s);
    EXPECT_GT(Hero().position.y, ground + 3) << "the jets lift a leap high";
    EXPECT_TRUE(WaitUntil([&] { return motor.IsGrounded; }, 4s)) << "and it comes down";

    Become("1", "Robot");
    EXPECT_FALSE(robot->IsActive());
}

TEST_F(JetRobot, ItsRifleHurtsASoldierUnderTheCrosshair) {
    EnemyHealth& soldier = SoldierAhead(12);
    game->Key("F", true);
    EXPECT_TRUE(Hurt(soldier, 2s));
    game->Key("F", false);
}

TEST_F(JetRobot, ItsComboHurtsASoldierInReach) {
    EnemyHealth& soldier = SoldierAhead(1.3f);
    game->Key("G", true);
    EXPECT_TRUE(Hurt(soldier, 3s));
    game->Key("G", false);
}

}  // namespace

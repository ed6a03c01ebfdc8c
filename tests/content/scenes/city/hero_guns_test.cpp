#include <algorithm>

#include "character/health/health.h"
#include "character/hub/robot_controller.h"
#include "combat/guns/gun_fixtures.h"
#include "combat/guns/shooter_ability.h"
#include "combat/weapons/character_inventory.h"
#include "content/combat/arsenal.h"
#include "content/population/foes_placement.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "world/enemies/enemy_health.h"

namespace {

// The robot in the city, with a gun from its arsenal, firing at something that takes damage 8 m ahead.
class CityGuns : public GameTest {
protected:
    // Equips the gun of that shop id, empties it if asked, and holds fire for three seconds.
    gun_tests::Target& ShootWith(std::string_view shopId, bool empty = false) {
        Arm(shopId);
        if (empty) Gun().currentAmmo = 0;
        gun_tests::Target& enemy = gun_tests::AddTarget(Ahead());
        HoldFire();
        return enemy;
    }

    void Arm(std::string_view shopId) {
        Launch({.scene = "GamePlayMain"});
        Wait(1s);
        const auto slot = std::ranges::find(arsenal::SlotOrder, shopId) - std::begin(arsenal::SlotOrder) + 1;
        FindHeroModel()->Get<Zorvik::CharacterInventory>()->OnEquipWeapon(static_cast<int>(slot));
        Wait(.5s);
    }

    // 8 m ahead of the robot, as its camera looks.
    static Vec3 Ahead() {
        Object& robot = *FindHeroModel();
        Vec3 ahead = robot.Get<Zorvik::RobotController>()->cameraTrans->Forward();
        ahead.y = 0;
        return robot.Position() + Normalized(ahead) * 8.f;
    }

    void HoldFire() {
        // The city keeps the fire button out of sight while the robot carries nothing to fire.
        GameManager::Instance->ShootButton->Self().Show();
        game->Key("F", true);
        Wait(3s);
    }

    static Zorvik::RangedWeapon& Gun() { return *FindHeroModel()->Get<ShooterAbility>()->currentWeapon; }
};

TEST_F(CityGuns, TheRifleHitsWhatIsAheadWithTracers) {
    const gun_tests::Target& enemy = ShootWith("R0");
    EXPECT_GT(enemy.hits, 3);
    EXPECT_TRUE(FindHeroModel()->Get<Zorvik::RobotController>()->isAiming);
    EXPECT_GT(gun_tests::Out("Tracer"), 0);
}

TEST_F(CityGuns, TheRifleHurtsAFoeOfTheCity) {
    Arm("R0");
    Object& placed = AddObject("Enemies");
    population::PlaceFoes(placed);
    Wait(.2s);
    const std::vector<Ref<EnemyHealth>> foes = placed.GetAllInTree<EnemyHealth>();
    ASSERT_FALSE(foes.empty());
    EnemyHealth& foe = *foes.front();
    foe.Self().SetPosition(Ahead());
    HoldFire();
    EXPECT_TRUE(foe.Dead || foe.Health < foe.maxHealth);
}

TEST_F(CityGuns, TheLaunchersRocketBurstsOnTheEnemyAndSparesTheHero) {
    const gun_tests::Target& enemy = ShootWith("R2");
    EXPECT_FALSE(Gun().raycastShoot);
    EXPECT_GT(enemy.hits, 0);
    EXPECT_TRUE(enemy.lastFire) << "a blast burns";
    EXPECT_EQ(FindHeroModel()->Get<Zorvik::Health>()->currentHealth, 100);
}

TEST_F(CityGuns, AnEmptyGunReloadsAndFiresAgain) {
    EXPECT_GT(ShootWith("P0", true).hits, 0);
    EXPECT_EQ(Gun().currentAmmo, Gun().magzineSize);
}

}  // namespace

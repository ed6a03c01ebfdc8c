/*
 * Sets the robot's area blast off among the enemies placed at the army post, and checks that it
 * hurts the foes counted near the hero but not the hero. The test counts them before and after
 * with the same helper and compares the two results.
 */
#include "character/health/health.h"
#include "combat/specials/area/area_attacks.h"
#include "combat/specials/area/change_character_material_ability.h"
#include "content/population/foes_placement.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "world/enemies/enemy_health.h"

namespace {

class AreaAttacksInTheCity : public GameTest {
protected:
    // The enemies within `radius` of the hero, and how many of them are hurt.
    static std::pair<int, int> FoesAround(float radius) {
        const Vec3 hero = FindHeroModel()->Position();
        int near = 0, hurt = 0;
        for (const Ref<EnemyHealth>& foe : FindAllComponents<EnemyHealth>()) {
            // A foe in the outermost metre is skipped, so one standing right at the blast's edge
            // cannot decide the test.
            if (Distance(foe->Self().Position(), hero) > radius - 1) continue;
            ++near;
            hurt += foe->Dead || foe->Health < foe->maxHealth ? 1 : 0;
        }
        return {near, hurt};
    }
};

TEST_F(AreaAttacksInTheCity, TheRobotsThunderHurtsEveryoneAtTheArmyPostAroundIt) {
    Launch({.scene = "GamePlayMain"});
    population::PlaceFoes(AddObject("Enemies"));
    FindHeroModel()->SetPosition(population::ArmyPost() + Vec3(0, .2f, 0));
    Wait(1s);
    const Zorvik::Health& own = *FindHeroModel()->Get<Zorvik::Health>();
    const float health = own.currentHealth;
    const auto [before, hurtBefore] = FoesAround(Zorvik::ThunderAttackAbility::Radius);
    ASSERT_GT(before, 0) << "nobody to hurt at the post";
    EXPECT_EQ(hurtBefore, 0);

    const Ref<Zorvik::ThunderAttackAbility> thunder = FindHeroModel()->Get<Zorvik::ThunderAttackAbility>();
    ASSERT_TRUE(thunder);
    EXPECT_TRUE(FindHeroModel()->Get<Zorvik::ChangeCharacterMaterialAbility>());
    thunder->CastDamage();
    Wait(0.1s);
    // The count is taken afresh, so it matches only if as many hurt foes are near now as stood
    // there before: with 5 before, 5 must be hurt.
    EXPECT_EQ(FoesAround(Zorvik::ThunderAttackAbility::Radius).second, before);
    EXPECT_EQ(own.currentHealth, health) << "the hero is not hurt by its own blast";
}

}  // namespace

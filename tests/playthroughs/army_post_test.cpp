#include "content/population/foes_placement.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"

namespace {

// Beyond the reach of every gun at the post and of the helicopter over it.
constexpr float Away = 80;

class ArmyPost : public GameTest {};

TEST_F(ArmyPost, TheHeroWalkingUpToTheArmyPostInTheHarbourIsShotAt) {
    Launch({.scene = "GamePlayMain"});
    population::PlaceFoes(AddObject("Enemies"));
    const int full = GameManager::Instance->Health;
    // From up the quay, north of the post, the robot runs back down towards it.
    const Vec3 post = population::ArmyPost();
    FindHeroModel()->SetPosition(post + Vec3(0, .2f, Away));
    Wait(2s);
    EXPECT_EQ(GameManager::Instance->Health, full) << "shot at from out of reach";
    Drag("Horizontal", {0, 100});
    EXPECT_TRUE(WaitUntil([&] { return GameManager::Instance->Health < full; }, 30s))
        << "nobody at the post fired at the hero";
    EXPECT_LT(Distance(Hero().position, post), Away) << "the hero did not come nearer";
}

}  // namespace

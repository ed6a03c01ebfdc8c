#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "content/population/foes_placement.h"
#include "content/scenes/city/city_forms.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "support/game_test.h"
#include "world/enemies/enemy_health.h"

namespace {

struct BeastCase {
    Players form;
    const char* name;
};

// Each beast in the real city: entered as a player enters it, run 50 m and turned by its own stick, and
// leapt, and struck at a foe by its own attack button.
class CityBeasts : public GameTest, public testing::WithParamInterface<BeastCase> {
protected:
    void SetUp() override {
        Launch({.scene = "GamePlayMain"});
        HoldCalls();
        Wait(1s);
    }

    // Tab opens the fan, and its buttons take the number row in order.
    void Enter(Players form) {
        const std::vector<FormChoice> fan = FanChoices();
        const auto choice = std::ranges::find(fan, form, &FormChoice::form);
        if (choice == fan.end()) {
            // Taken over where it stands, not offered in the fan.
            TransformationAnimationManager::Instance->Tramsformation_fun(form);
        } else {
            Stroke("Tab");
            const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-"};
            Stroke(keys[choice - fan.begin()]);
        }
        // The fold of a change plays before the new form takes over.
        EXPECT_TRUE(WaitUntil([&] { return Form() == form; }, 6s));
        Wait(.2s);
    }

    static Players Form() { return TransformationAnimationManager::Instance->CurrentAcivePlayer; }
    static Object& Beast() { return *TransformationAnimationManager::Active().PlayerModel; }
};

TEST_P(CityBeasts, EntersRunsTurnsStrikesAndGoesBack) {
    Enter(GetParam().form);
    ASSERT_EQ(Form(), GetParam().form);
    ASSERT_TRUE(Touchable("Attack")) << "its own controls show";

    const Vec3 start = Beast().Position();
    game->Key("W", true);
    EXPECT_TRUE(WaitUntil([&] { return Distance(Beast().Position(), start) > 50; }, 12s))
        << "ran " << Distance(Beast().Position(), start) << " m";
    const float heading = Beast().WorldEuler().y;
    game->Key("D", true);
    Wait(1s);
    game->Key("D", false);
    game->Key("W", false);
    const float turned = std::abs(std::remainder(Beast().WorldEuler().y - heading, 360.f));
    EXPECT_GT(turned, 45);
    Wait(1s);

    // A leap carries the body off the ground, not only its legs: it springs up fast enough to clear a kerb
    // or a bench.
    const Ref<Rigidbody> body = Beast().Get<Rigidbody>();
    float rising = 0;
    Stroke("Space");
    for (int frame = 0; frame < 60; ++frame) {
        game->Step();
        rising = std::max(rising, body->Velocity().y);
    }
    EXPECT_GT(rising, 2.4f);
    Wait(2s);

    Object& placed = AddObject("Enemies");
    population::PlaceFoes(placed);
    Wait(.2s);
    const std::vector<Ref<EnemyHealth>> foes = placed.GetAllInTree<EnemyHealth>();
    ASSERT_FALSE(foes.empty());
    EnemyHealth& foe = *foes.front();
    foe.Self().SetPosition(Beast().Position() + Beast().Forward() * 1.5f);
    Stroke("F");
    EXPECT_EQ(foe.Health, foe.maxHealth) << "hurt as the attack winds up, before its blow";
    Wait(1.5s);
    EXPECT_TRUE(foe.Dead || foe.Health < foe.maxHealth);
    Wait(1s);

    Enter(Players::Robot);
}

INSTANTIATE_TEST_SUITE_P(, CityBeasts,
                         testing::Values(BeastCase{Players::Lirra, "Lirra"},
                                         BeastCase{Players::Panther, "Panther"},
                                         BeastCase{Players::Crocodile, "Crocodile"},
                                         BeastCase{Players::Snake, "Snake"},
                                         BeastCase{Players::Wolf, "Wolf"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

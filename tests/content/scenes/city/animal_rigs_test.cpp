#include <algorithm>

#include "character/forms/transformation_animation_manager.h"
#include "content/population/foes_placement.h"
#include "content/scenes/city/city_forms.h"
#include "platform/physics/collider.h"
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
            Stroke(FanKeyOf(form));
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

// A bench's height across its way, where a leap from a run is at its height: the quick beasts clear it and
// come down beyond. The crocodile and the snake keep low.
class CityLeapers : public CityBeasts {};

TEST_P(CityLeapers, LeapABenchAtARun) {
    Enter(GetParam().form);
    game->Key("W", true);
    Wait(1s);
    const Vec3 start = Beast().Position();
    const Vec3 velocity = Beast().Get<Rigidbody>()->Velocity();
    const float onwards = .85f * Length(Vec3(velocity.x, 0, velocity.z));
    Object& bench = AddObject("Bench");
    bench.SetPosition(start + Beast().Forward() * onwards + Vec3(0, .5f, 0)).SetRotation(Beast().Rotation());
    bench.Add<BoxCollider>(Vec3(3, 1, .6f));
    Stroke("Space");
    Wait(1.5s);
    game->Key("W", false);
    const float ahead = Dot(Beast().Position() - start, bench.Forward());
    EXPECT_GT(ahead, onwards + 1) << "at a bench " << onwards << " m on";
}

INSTANTIATE_TEST_SUITE_P(, CityBeasts,
                         testing::Values(BeastCase{Players::Lirra, "Lirra"},
                                         BeastCase{Players::Panther, "Panther"},
                                         BeastCase{Players::Crocodile, "Crocodile"},
                                         BeastCase{Players::Snake, "Snake"},
                                         BeastCase{Players::Wolf, "Wolf"}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(, CityLeapers,
                         testing::Values(BeastCase{Players::Lirra, "Lirra"},
                                         BeastCase{Players::Panther, "Panther"},
                                         BeastCase{Players::Wolf, "Wolf"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "character/forms/transformation_animation_manager.h"
#include "content/population/foes_foot.h"
#include "content/scenes/city/city_forms.h"
#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "support/fight_test.h"
#include "world/enemies/enemy_health.h"

namespace {

// Each form as a player meets it in the city: taken from the fan, run or ridden down the street and round a
// corner by its own controls, turned on a soldier, and left for the robot again.
class BeastAndBike : public FightTest {
protected:
    void SetUp() override {
        LaunchFight();
        start = robot->Position();
        startRotation = robot->Rotation();
    }

    static Players Active() { return TransformationAnimationManager::Instance->CurrentAcivePlayer; }

    // The fan's keys run along the number row in the fan's order.
    static KeyCode FanKeyOf(Players form) {
        static constexpr const char* Keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-"};
        const std::vector<FormChoice> fan = FanChoices();
        for (size_t i = 0; i < fan.size(); ++i) {
            if (fan[i].form == form) return Keys[i];
        }
        throw std::runtime_error("not in the fan");
    }

    // Through the fan by its keys, once its button is back after the last change; until the fold is over.
    bool Become(Players form) {
        if (!WaitUntil([this] { return Touchable("Forms").has_value(); }, 6s)) return false;
        Stroke("Tab");
        Stroke(FanKeyOf(form));
        const bool arrived = WaitUntil([&] { return Active() == form; }, 5s);
        Wait(.5s);
        return arrived;
    }

    // Holds the stick forward until the form has come that far, then right alone for a second.
    void TravelAndTurn(float metres) {
        Object& form = *FindHeroModel();
        const Vec3 from = form.Position();
        game->Key("W", true);
        EXPECT_TRUE(WaitUntil([&] { return Distance(Flat(form.Position()), Flat(from)) > metres; }, 15s))
            << "it came only " << Distance(form.Position(), from) << " m";
        game->Key("W", false);
        const float heading = form.WorldEuler().y;
        game->Key("D", true);
        Wait(1s);
        game->Key("D", false);
        EXPECT_GT(std::abs(DeltaAngle(heading, form.WorldEuler().y)), 25);
        Wait(1.5s);
    }

    // Back where play began, facing down the street, at rest.
    Object& BackToTheStart(float rise = 0) {
        Object& form = *FindHeroModel();
        form.SetPosition(start + Vec3(0, rise, 0));
        form.SetRotation(startRotation);
        form.Get<Rigidbody>()->SetVelocity(Vec3(0));
        Wait(1s);
        return form;
    }

    // On the ground, that far ahead of the form, facing it.
    EnemyHealth& SoldierAhead(const Object& form, float metres) {
        const Vec3 ahead = Normalized(Flat(form.Forward()));
        Vec3 place = form.Position() + ahead * metres;
        if (auto ground = Physics::Raycast({place + Vec3(0, 5, 0), -axis::Up}, 20,
                                           {.mask = LayerMask{layers::Ground}, .triggers = false})) {
            place = ground->point;
        }
        Object& soldier = Spawn(foes::Soldier(7), place, LookRotation(-ahead));
        game->Step();
        return *soldier.Get<EnemyHealth>();
    }

    void BackToTheRobot() {
        EXPECT_TRUE(Become(Players::Robot));
        EXPECT_TRUE(FindHeroModel()->IsActive());
    }

    Vec3 start;
    Quat startRotation;
};

TEST_F(BeastAndBike, TheBearWolfRunsTurnsAndSmashesASoldier) {
    ASSERT_TRUE(Become(Players::BearWolf));
    TravelAndTurn(50);
    Object& beast = BackToTheStart();
    EnemyHealth& soldier = SoldierAhead(beast, 2.5f);
    const float full = soldier.maxHealth;
    Stroke("F");
    EXPECT_TRUE(WaitUntil([&] { return soldier.Health < full || soldier.Dead; }, 3s)) << "the slam missed";
    BackToTheRobot();
}

TEST_F(BeastAndBike, TheHoverBikeRidesTurnsAndRamsASoldier) {
    ASSERT_TRUE(Become(Players::ScifiBike));
    TravelAndTurn(50);
    Object& bike = BackToTheStart(1);
    EnemyHealth& soldier = SoldierAhead(bike, 20);
    const float full = soldier.maxHealth;
    game->Key("W", true);
    EXPECT_TRUE(WaitUntil([&] { return soldier.Health < full || soldier.Dead; }, 5s)) << "the ram missed";
    game->Key("W", false);
    BackToTheRobot();
}

}  // namespace

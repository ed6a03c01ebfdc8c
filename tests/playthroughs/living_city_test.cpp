#include <cmath>

#include "content/city/city_plan.h"
#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

class LivingCity : public GameTest {
protected:
    // Where the hero goes on its round, one stop every so often: a street in each district.
    static std::vector<Vec3> Round() {
        std::vector<Vec3> stops;
        for (const auto& [column, row] : {std::pair{4, 3}, {1, 6}, {6, 6}, {6, 1}, {1, 1}, {3, 4}}) {
            const city::BlockSpot block = city::Block(column, row);
            stops.push_back(
                {city::RoadLine(column) + city::RoadWidth / 2 + 2, city::KerbHeight, block.Centre().z});
        }
        return stops;
    }

    static void PutHeroAt(Vec3 place) {
        const Ref<Object> hero = FindHeroModel();
        hero->SetPosition(place);
    }

    // Within half a road of a road's middle, one way or the other.
    static bool OnARoad(Vec3 at) {
        auto nearLine = [](float value) {
            for (int line = 0; line <= city::Blocks; ++line) {
                if (std::abs(value - city::RoadLine(line)) <= city::RoadWidth / 2 + .5f) return true;
            }
            return false;
        };
        return nearLine(at.x) || nearLine(at.z);
    }

    static bool InABuilding(Vec3 at) {
        return Physics::CheckSphere(at + Vec3(0, 1, 0), .1f, {.mask = layers::Buildings, .triggers = false});
    }

    void CheckEveryone() {
        for (const Ref<Object>& car : FindAllWithTag(tags::TrafficCar)) {
            EXPECT_TRUE(OnARoad(car->Position()))
                << car->Path() << " off the road at " << testing::PrintToString(car->Position());
        }
        for (const char* tag : {tags::TrafficCar, tags::NPC, tags::Enemy}) {
            for (const Ref<Object>& one : FindAllWithTag(tag)) {
                EXPECT_FALSE(InABuilding(one->Position()))
                    << one->Path() << " inside a building at " << testing::PrintToString(one->Position());
            }
        }
    }
};

TEST_F(LivingCity, FiveMinutesOfRoamingKeepCarsOnTheirRoadsEveryoneOutOfBuildingsAndTheCrowdSteady) {
    Launch({.scene = "GamePlayMain"});
    GameManager::Instance->PlayerInvincible = true;
    const std::vector<Vec3> round = Round();
    std::vector<int> counts;
    for (int second = 0; second < 300; ++second) {
        if (second % 20 == 0) PutHeroAt(round[(second / 20) % round.size()]);
        Wait(1s);
        CheckEveryone();
        if (second % 60 == 59) counts.push_back(ObjectCount());
        if (HasFailure()) return;
    }
    // The crowd comes and goes as the hero moves, but nothing piles up: the last minutes hold as many objects
    // as the second.
    for (size_t minute = 2; minute < counts.size(); ++minute) {
        EXPECT_LT(counts[minute], counts[1] * 1.05) << "minute " << minute + 1;
    }
    EXPECT_FALSE(FindAllWithTag(tags::TrafficCar).empty());
    EXPECT_FALSE(FindAllWithTag(tags::NPC).empty());
}

// For the eye and the README: a shopping street a few seconds after the hero has come, looking up it.
TEST_F(LivingCity, DISABLED_ABusyShoppingStreet) {
    Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
    GameManager::Instance->PlayerInvincible = true;
    const city::BlockSpot shops = city::Block(5, 3);
    PutHeroAt({shops.area.min.x - 1.5f, city::KerbHeight, shops.area.min.z + 12});
    Wait(8s);
    SavePng(game->Draw().picture, SheetFolder("LINE_UP", "line-up") / "busy-street.png");
}

}  // namespace

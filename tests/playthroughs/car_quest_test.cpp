// A returning player takes the first quest's call, changes into the car, drives the roads to the quest's
// marker, guns down the gangsters there from behind the wheel, and the quest ends with the hero still in the
// car.
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

#include "character/forms/transformation_animation_manager.h"
#include "content/scenes/city/city_forms.h"
#include "core/settings/keys.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/rigidbody.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

// The first call soon, and without the agent's scene, which a returning player has seen; a hero that the
// roaming enemies cannot wear down on the way.
constexpr const char* Record = R"({"firstCallTime": 2, "SecondCallTime": 12, "Q1CSOnOff": 0,
                                   "PlayerHealth": 100000})";
// Degrees off the way within which the car drives straight on.
constexpr float SteerSlack = 6;
// Close enough to a corner of the way to make for the next.
constexpr float CornerReach = 6;
// The guns are fired from about here; nearer, the car backs off to come round again.
constexpr float FireFrom = 28, TooClose = 7;
// Slower than this for so long, the car is stuck and backs out.
constexpr float StuckSpeed = 1;
constexpr int StuckFrames = 90, ReverseFrames = 60;

class CarQuest : public GameTest {
protected:
    void SetUp() override {
        const auto file = dataFolder.Path() / "record.json";
        std::ofstream(file) << Record;
        ringing = true;
        Launch({.remoteConfig = file.string(), .scene = "GamePlayMain"});
    }

    static GameManager& Manager() { return *GameManager::Instance; }
    static Players Form() { return TransformationAnimationManager::Instance->CurrentAcivePlayer; }
    static Object& Car() { return *TransformationAnimationManager::Active().PlayerModel; }

    void Hold(const char* key, bool down) {
        if (down == held.contains(key)) return;
        game->Key(key, down);
        if (down) {
            held.insert(key);
        } else {
            held.erase(key);
        }
    }

    void LetGoOfAll() {
        for (const std::string& key : std::set<std::string>(held)) Hold(key.c_str(), false);
    }

    // Degrees from the car's heading to `to`, positive to the right.
    static float TurnTo(Vec3 to) {
        const Vec3 ahead = Flat(Car().Forward()), way = Flat(to - Car().Position());
        return std::atan2(ahead.z * way.x - ahead.x * way.z, Dot(ahead, way)) * 180 /
               std::numbers::pi_v<float>;
    }

    // Steers for `to` at the gas; a car that has stood still too long backs out, steering the other way.
    void DriveAt(Vec3 to, bool firing) {
        const float turn = TurnTo(to);
        const float speed = Length(Car().Get<Rigidbody>()->Velocity());
        stuck = speed < StuckSpeed && reversing == 0 ? stuck + 1 : 0;
        if (stuck > StuckFrames) reversing = ReverseFrames;
        const bool back = reversing > 0;
        if (back) --reversing;
        Hold("W", !back);
        Hold("S", back);
        Hold("D", back ? turn < -SteerSlack : turn > SteerSlack);
        Hold("A", back ? turn > SteerSlack : turn < -SteerSlack);
        Hold("F", firing && std::abs(turn) < 20);
        game->Step();
    }

    // One frame along the walking paths to `goal`, which follow the roads and pavements.
    void DriveTowards(Vec3 goal) {
        if (goal != pathGoal || ++pathAge > 90) {
            corners = Navigation::FindPath(Car().Position(), goal).corners;
            if (corners.empty()) corners = {goal};
            next = corners.size() > 1 ? 1 : 0;
            pathGoal = goal;
            pathAge = 0;
        }
        while (next + 1 < corners.size() &&
               Distance(Flat(Car().Position()), Flat(corners[next])) < CornerReach)
            ++next;
        DriveAt(corners[next], false);
    }

    static Ref<Object> NearestEnemy() {
        Ref<Object> nearest;
        if (!Manager().CurrentQuestData) return nearest;
        for (const Ref<Object>& enemy : Manager().CurrentQuestData->Enemies_clone) {
            if (!enemy || !enemy->IsActive()) continue;
            if (!nearest || Distance(Car().Position(), enemy->Position()) <
                                Distance(Car().Position(), nearest->Position()))
                nearest = enemy;
        }
        return nearest;
    }

    // At a gangster: straight at him with the guns going, backing off when too close to turn.
    void Fight(const Object& enemy) {
        const float away = Distance(Flat(Car().Position()), Flat(enemy.Position()));
        if (away < TooClose && reversing == 0) reversing = ReverseFrames;
        if (away > FireFrom) return DriveTowards(enemy.Position());
        DriveAt(enemy.Position(), true);
    }

    void PlayAFrame() {
        CollectEvents();
        for (const char* screen :
             {"Answer", "Accept", "SkipWithout_Ad", "WatchAdBoxBackBtn", "CloseAdvert"}) {
            if (Touchable(screen)) {
                LetGoOfAll();
                return Tap(screen);
            }
        }
        if (!Touchable(Gas) || Form() != Players::Car) {
            LetGoOfAll();
            return game->Step();
        }
        if (Manager().isQuestStartAtEnemyLocation) {
            if (const Ref<Object> enemy = NearestEnemy()) return Fight(*enemy);
        }
        if (Manager().OnQuest && Manager().QuestObject && Manager().QuestObject->IsActive())
            return DriveTowards(Manager().QuestObject->Position());
        LetGoOfAll();
        game->Step();
    }

    bool PlayUntil(const std::function<bool()>& done, Duration limit) {
        for (int left = static_cast<int>(limit.count() * Driver::FramesPerSecond); left > 0 && !done();
             --left)
            PlayAFrame();
        return done();
    }

    static constexpr const char* Gas = "CarGas";
    std::set<std::string> held;
    std::vector<Vec3> corners;
    size_t next = 0;
    Vec3 pathGoal{1e9f, 0, 0};
    int pathAge = 0, stuck = 0, reversing = 0;
};

TEST_F(CarQuest, TheCarDrivesToTheFirstQuestWinsItsFightAndEndsItAtTheWheel) {
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Accept").has_value(); }, 15s)) << "no call";
    Stroke("Return");
    ASSERT_TRUE(Manager().OnQuest);
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Horizontal").has_value(); }, 30s)) << "no play";
    Stroke("Tab");
    Stroke(FanKeyOf(Players::Car));
    ASSERT_TRUE(WaitUntil([] { return Form() == Players::Car; }, 6s));

    ASSERT_TRUE(PlayUntil([this] { return Heard("Quest1GangsterLoaction"); }, 150s))
        << "not there: at " << testing::PrintToString(Car().Position()) << ", the marker at "
        << testing::PrintToString(Manager().QuestObject->Position());
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "car-quest-fight");
    EXPECT_EQ(Form(), Players::Car) << "the fight starts with the hero in the car";
    ASSERT_TRUE(PlayUntil([this] { return Heard("Quest1Complete_LirraRobot"); }, 150s)) << "not won";
    EXPECT_EQ(Form(), Players::Car) << "won at the wheel";
    KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "car-quest-won");
    ASSERT_TRUE(PlayUntil([this] { return Heard("Comming_Quest_no2"); }, 60s)) << "not back in the city";
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);
}

}  // namespace

// The ways off the story's path: a call turned down, a mission given up, a death, and a city with no
// adverts. After each the city must still play.
#include <cmath>
#include <fstream>

#include "core/settings/keys.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"
#include "world/enemies/enemy_health.h"

namespace {

// Short call times, so that a call is never far off; the first quest's agent scene is left out, as a
// returning player has seen it.
constexpr const char* QuickCalls = R"({"firstCallTime": 2, "SecondCallTime": 12, "Q1CSOnOff": 0)";

// The roaming enemies wear a robot down that stands about for a minute.
constexpr const char* Sturdy = R"(, "PlayerHealth": 100000)";

// Degrees off the way before the camera is turned, and how near a corner of the route counts as passed.
constexpr float TurnSlack = 8, CornerReach = 1.5f, ArmsLength = 1.8f;

class StoryDetours : public GameTest {
protected:
    void Play(const std::string& moreRecord = "", AdvertProvider adverts = AdvertProvider::House) {
        const auto file = dataFolder.Path() / "record.json";
        std::ofstream(file) << QuickCalls << moreRecord << "}";
        ringing = true;
        Launch({.remoteConfig = file.string(), .adverts = adverts, .scene = "GamePlayMain"});
    }

    void Press(KeyCode key) {
        game->Key(key, true);
        game->Step();
        game->Key(key, false);
        game->Step();
    }

    // The stick, the look pad and the jump take a finger, and time runs.
    void ExpectControlsInHand() {
        for (const char* control : {"Horizontal", "Jump"}) EXPECT_TRUE(Touchable(control)) << control;
        EXPECT_EQ(Time::Scale(), 1);
    }

    // Once whatever holds the controls has let them go, the stick walks the robot.
    void ExpectPlaysOn() {
        ASSERT_TRUE(WaitUntil([this] { return Touchable("Horizontal").has_value(); }, 30s));
        ExpectControlsInHand();
        const Vec3 start = Hero().position;
        Drag("Horizontal", {0, -100});
        Wait(1.5s);
        game->Touch(0, TouchPhase::Up, {0, 0});
        EXPECT_GT(Length(Hero().position - start), 3);
    }

    void ExpectCallComes(Duration within = 15s) {
        EXPECT_TRUE(WaitUntil([this] { return Ringing(); }, within)) << "the next call";
    }

    bool Shows(std::string_view words) const {
        return std::ranges::any_of(game->SeenWidgets(),
                                   [&](const Driver::SeenWidget& widget) { return widget.text == words; });
    }

    // Holds the look pad's arrow that turns the camera towards `yaw`, degrees from north, or neither.
    void Steer(float yaw) {
        const float turn = std::remainder(yaw - Hero().cameraYaw, 360.f);
        game->Key("Left", turn < -TurnSlack);
        game->Key("Right", turn > TurnSlack);
    }

    static float YawTowards(Vec3 from, Vec3 to) {
        return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
    }

    // Along the ground's route to the quest's marker, with W held, until the hero has reached its fight.
    [[nodiscard]] bool WalkToTheMarker() {
        const Vec3 goal = Manager().QuestObject->Position();
        game->Key("W", true);
        const bool arrived = WaitUntil(
            [&] {
                const Vec3 at = Hero().position;
                const NavPath path = Navigation::FindPath(at, goal);
                const auto next = std::ranges::find_if(
                    path.corners, [&](Vec3 corner) { return Length(Flat(corner - at)) > CornerReach; });
                Steer(YawTowards(at, next == path.corners.end() ? goal : *next));
                return Manager().isQuestStartAtEnemyLocation;
            },
            120s);
        for (const char* key : {"W", "Left", "Right"}) game->Key(key, false);
        return arrived;
    }

    // Walks up to the nearest of the quest's enemies still standing and punches it, until none stands.
    [[nodiscard]] bool FightTheBand() {
        const bool won = WaitUntil(
            [&] {
                const std::optional<Vec3> foe = NearestFoe();
                if (!foe) return true;
                // The fists reach only a foe at arm's length.
                const bool near = Length(Flat(*foe - Hero().position)) < ArmsLength;
                Steer(YawTowards(Hero().position, *foe));
                game->Key("W", !near);
                game->Key("F", near && !Input::IsKeyHeld("F"));
                return false;
            },
            120s);
        for (const char* key : {"F", "W", "Left", "Right"}) game->Key(key, false);
        return won;
    }

    static std::optional<Vec3> NearestFoe() {
        std::optional<Vec3> nearest;
        const Vec3 at = Hero().position;
        for (const Ref<Object>& enemy : Manager().CurrentQuestData->Enemies_clone) {
            if (!enemy || !enemy->IsActive()) continue;
            const Ref<EnemyHealth> health = enemy->Get<EnemyHealth>();
            if (health && health->Dead) continue;
            if (!nearest || Length(enemy->Position() - at) < Length(*nearest - at))
                nearest = enemy->Position();
        }
        return nearest;
    }

    static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

    // Progress that a returning player may have, stored before the launch.
    void Store(std::initializer_list<std::pair<const char*, int>> values) {
        settings_store::Open(dataFolder.Path());
        for (const auto& [key, value] : values) Settings::SetInt(key, value);
        settings_store::SaveNow();
    }

    bool Ringing() const { return Touchable("Accept").has_value(); }
    static GameManager& Manager() { return *GameManager::Instance; }
};

TEST_F(StoryDetours, ADeclinedCallLeavesThePlayAndComesBackByItselfOrWhenCalledBack) {
    Play(Sturdy);
    ASSERT_TRUE(WaitUntil([this] { return Ringing(); }, 10s));
    const int quest = Manager().CurrentQuest;
    Press("Backspace");
    EXPECT_FALSE(Ringing());
    ExpectControlsInHand();
    EXPECT_TRUE(Touchable("CallResumeButton"));
    EXPECT_FALSE(WaitUntil([this] { return Ringing(); }, 59s));
    EXPECT_TRUE(WaitUntil([this] { return Ringing(); }, 2s));

    Press("Backspace");
    ExpectControlsInHand();
    Press("P");
    EXPECT_TRUE(Ringing());
    Press("Return");
    EXPECT_TRUE(Manager().OnQuest);
    EXPECT_EQ(Manager().CurrentQuest, quest);
    EXPECT_FALSE(Touchable("CallResumeButton"));
    ExpectPlaysOn();
}

TEST_F(StoryDetours, AMissionGivenUpOnTheBoardPaysNothingAndLeavesTheStoryWhereItWas) {
    // Through the board's guide.
    Store({{keys::MapQuestsOpened, 1}, {keys::MapGuideDone, 1}});
    Play();
    // No call comes over the board.
    HoldCalls();
    const int coins = Stored(keys::Coins);
    Press("M");
    Tap("Mission3");
    Tap("Start_Mission_fun");
    EXPECT_TRUE(Manager().OnQuest);
    EXPECT_EQ(Manager().CurrentQuest, 3);
    ExpectPlaysOn();

    Press("M");
    Tap("Abort_Mission_fun");
    EXPECT_TRUE(Shows("Quest Aborted Successfully"));
    EXPECT_FALSE(Manager().OnQuest);
    EXPECT_EQ(Stored(keys::Coins), coins);
    EXPECT_EQ(Stored(keys::CurrentQuest), 0);
    ExpectPlaysOn();
    ExpectCallComes();
}

TEST_F(StoryDetours, DyingInAQuestRestartsTheCityWithTheSameQuestToCome) {
    constexpr int quest = 3;
    Store({{keys::CurrentQuest, quest}});
    Play(R"(, "PlayerHealth": 100)");
    ASSERT_TRUE(WaitUntil([this] { return Ringing(); }, 10s));
    Press("Return");
    ASSERT_TRUE(Manager().OnQuest);
    ASSERT_EQ(Manager().CurrentQuest, quest);
    // The robot stands in the street, where the roaming enemies find it.
    ASSERT_TRUE(WaitUntil([] { return Manager().Dead; }, 120s));
    Wait(1s);
    EXPECT_TRUE(Shows("Knocked out"));
    // The failed screen comes with an advert over it.
    ASSERT_TRUE(WaitUntil([this] { return Touchable("CloseAdvert").has_value(); }, 6s));
    Tap("CloseAdvert");
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Restart").has_value(); }, 2s));
    EXPECT_TRUE(Shows("Mission failed"));
    const Ref<GameManager> before = GameManager::Instance;
    Tap("Restart");
    ASSERT_TRUE(WaitUntil([&] { return GameManager::Instance && GameManager::Instance != before; }, 10s));
    EXPECT_EQ(Scenes::CurrentName(), "GamePlayMain");
    EXPECT_FALSE(Manager().Dead);
    EXPECT_EQ(Stored(keys::CurrentQuest), quest);
    EXPECT_EQ(Manager().CurrentQuest, quest);
    ExpectCallComes();
    Press("Backspace");
    ExpectPlaysOn();
}

TEST_F(StoryDetours, WithoutAdvertsAQuestEndsStraightBackInTheCityAndTheStoryMovesOnOnce) {
    Play(Sturdy, AdvertProvider::None);
    ASSERT_TRUE(WaitUntil([this] { return Ringing(); }, 10s));
    ASSERT_EQ(Manager().CurrentQuest, 0);
    Press("Return");
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Horizontal").has_value(); }, 30s));
    ASSERT_TRUE(WalkToTheMarker());
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Fire1").has_value(); }, 30s));
    ASSERT_TRUE(FightTheBand());
    const int coins = Stored(keys::Coins);

    ASSERT_TRUE(WaitUntil([this] { return Touchable("WatchVideoBtn").has_value(); }, 15s));
    Tap("WatchVideoBtn");
    Wait(0.1s);
    EXPECT_TRUE(Shows("No video"));
    Tap("CloseBtnADNotAvaible");
    Wait(0.1s);
    EXPECT_EQ(Stored(keys::Coins), coins + 1200);
    // The coins' screen counts down to where an advert would be, and play comes back instead.
    ASSERT_TRUE(WaitUntil(
        [this] {
            EXPECT_FALSE(Touchable("CloseAdvert"));
            return !Manager().questEndPending;
        },
        15s));
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);
    ExpectPlaysOn();
    ExpectCallComes();
    EXPECT_EQ(Stored(keys::CurrentQuest), 1);
}

}  // namespace

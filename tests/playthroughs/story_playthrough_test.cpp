#include <algorithm>
#include <filesystem>

#include "core/settings/keys.h"
#include "platform/render/png.h"
#include "support/story_bot.h"

namespace {

using testing::Ge;

constexpr int AgentsGift = 5000, PistolPrice = 5000, QuestPay = 1200, QuestCount = 8;
// The quest that the board's guide starts, and the stored index when the rating panel comes: at the end of
// the fourth quest, before the story moves on.
constexpr int BoardQuest = 2, RatedAt = 3;

// Whether `wanted` appear in `seen` in this order, with anything between them.
bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
    auto at = seen.begin();
    for (const std::string& event : wanted) {
        at = std::find(at, seen.end(), event);
        if (at == seen.end()) return false;
        ++at;
    }
    return true;
}

std::string Quest(int index, const std::string& what) { return "Quest" + std::to_string(index + 1) + what; }

// A new player in the real city, calls ringing and house adverts, played by a bot that sees what a player
// sees and acts through the keys and touches alone.
class StoryPlaythrough : public StoryBot {
protected:
    void SetUp() override {
        firstVisit = ringing = true;
        Launch({.scene = "GamePlayMain", .seed = 1});
    }

    // Plays until `done`; false when the time runs out or the hero dies first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, Duration limit) {
        for (int left = static_cast<int>(limit.count() * Driver::FramesPerSecond); left > 0; --left) {
            if (done()) return true;
            if (GameManager::Instance && GameManager::Instance->Dead) return false;
            PlayAFrame();
        }
        return done();
    }

    // Plays quest `index` from its call to the stored index moving on, and checks what it paid.
    void PlayQuest(int index) {
        // The agent's scene plays the first time only; a quest played again goes straight to its end.
        const bool agentScene = index <= 2 && Stored(keys::AgentCutSceneSeen(index)) != 1;
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "CallStart")); }, 90s)) << "no call";
        const int coins = Stored(keys::Coins);
        // A hurt hero eats before calling back.
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "GangsterLoaction")); }, 6min))
            << "not there, health " << GameManager::Instance->Health;
        Snap("fight", index);
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(index, "Complete_LirraRobot")); }, 4min))
            << "not won, health " << GameManager::Instance->Health;
        Snap("end", index);
        const int next = (index + 1) % QuestCount;
        const std::string coming = "Comming_Quest_no" + std::to_string(next + 1);
        ASSERT_TRUE(PlayUntil([&] { return Heard(coming); }, 1min)) << "not back in the city";
        EXPECT_EQ(Stored(keys::CurrentQuest), next);
        EXPECT_THAT(Stored(keys::Coins), Ge(coins + QuestPay)) << index;
        std::vector<std::string> wanted{Quest(index, "CallStart"), Quest(index, "CallEnd")};
        if (agentScene) wanted.push_back(Quest(index, "AgentLoactionCutscenStart"));
        if (index <= 2) wanted.push_back(Quest(index, "AgentLocationCutscenEnd"));
        wanted.insert(wanted.end(),
                      {"CameraPaning_showEnmies", "CameraPaning_End", Quest(index, "AgentLoction"),
                       Quest(index, "GangsterLoaction"), Quest(index, "Complete_LirraRobot"),
                       "QuestUpDanceStart", "QuestUpDanceEnd", coming});
        EXPECT_TRUE(InOrder(events, wanted)) << index << ": " << testing::PrintToString(events);
        events.clear();
    }

    // After the second quest the board's guide opens the board and starts the third quest as a board
    // mission, which plays through the same calls and scenes but leaves the story where it stands.
    void ReachBoardMissionFight() {
        ASSERT_TRUE(PlayUntil([&] { return Heard("MapQuest_Tut_Start"); }, 1min)) << "no guide";
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(BoardQuest, "GangsterLoaction")); }, 3min))
            << "not there, health " << GameManager::Instance->Health;
        EXPECT_TRUE(
            InOrder(events, {"MapQuest_Tut_Pick", "MapQuest_Tut_Start", Quest(BoardQuest, "CallStart"),
                             Quest(BoardQuest, "AgentLoction"), Quest(BoardQuest, "GangsterLoaction")}))
            << testing::PrintToString(events);
        EXPECT_EQ(Stored(keys::CurrentQuest), BoardQuest);
    }

    void WinBoardMission() {
        ASSERT_TRUE(PlayUntil([&] { return Heard(Quest(BoardQuest, "Complete_LirraRobot")); }, 4min))
            << "not won, health " << GameManager::Instance->Health;
        EXPECT_EQ(Stored(keys::CurrentQuest), BoardQuest);
        events.clear();
    }

    // The first visit: the tour, the agent's call, her gift and the pistol that it buys.
    void PlayFirstVisit() {
        const int firstRunCoins = Stored(keys::Coins);
        ASSERT_TRUE(PlayUntil([&] { return Heard("Coins_give_agentToRobot_Start"); }, 1min));
        ASSERT_TRUE(PlayUntil([&] { return Stored(keys::Coins) == firstRunCoins + AgentsGift; }, 1min));
        ASSERT_TRUE(PlayUntil([&] { return Heard("shop_buy_gun_tut_Comp"); }, 1min)) << "the gun guide";
        EXPECT_EQ(Stored(keys::Coins), firstRunCoins + AgentsGift - PistolPrice);
        EXPECT_TRUE(
            InOrder(events, {"Gameplay_InteractAble_Obj", "ShopTutorialCall", "Coins_give_agentToRobot_Start",
                             "shop_buy_gun_tut_Start", "shop_buy_gun_tut_Buy", "shop_buy_gun_tut_Comp"}));
        events.clear();
    }

    // Pictures for a person to look at, when the folder is named.
    void Snap(const char* what, int index) {
        if (shots.empty()) return;
        std::filesystem::create_directories(shots);
        SavePng(game->Draw().picture, shots / (std::string(what) + std::to_string(index) + ".png"));
    }

    std::filesystem::path shots;
    // The stored index each time that the rating panel came.
    std::vector<int> ratedAt;
    bool wasRating = false;

private:
    static constexpr int ReadingFrames = Driver::FramesPerSecond;
    int reading = 0;

    // The screens that the story puts in the way, and how a player gets past each: the panther's scene and
    // guide, the calls are taken, the agent's scene skipped for free, the skin offer declined, the house
    // adverts closed and the rating given, and the guides to the gun and to the board followed.
    bool PassScreens() {
        if (PassPantherGuide()) return true;
        if (TakeCallWhenFed()) return true;
        // The rating is given once, and the panel waits for the store's answer.
        const bool rating = Touchable("Star5").has_value();
        const bool appeared = rating && !wasRating;
        wasRating = rating;
        if (appeared) {
            ratedAt.push_back(Stored(keys::CurrentQuest));
            Tap("Star5");
            return true;
        }
        if (rating) {
            game->Step();
            return true;
        }
        return FollowGunGuide() ||
               TapAnyOf({"Answer", "Accept", "SkipWithout_Ad", "WatchAdBoxBackBtn", "CloseAdvert"}) ||
               PassGuide();
    }

    // A hurt hero turns a call down, eats, and calls back with the phone button once fed.
    bool TakeCallWhenFed() {
        const bool hungry = GameManager::Instance->Health < HungryHealth && NearestFood();
        if (hungry && Touchable("Accept")) return TapAnyOf({"CallRecjectButton"});
        return !hungry && TapAnyOf({"CallResumeButton"});
    }

    // The board's guide: each step's words are read before its control is pressed.
    bool PassGuide() {
        for (const char* name : {"OpenBoard", "SelectMapQuest_tut", "StartFirstMission"}) {
            if (!Touchable(name)) continue;
            if (++reading < ReadingFrames) {
                game->Step();
                return true;
            }
            reading = 0;
            Tap(name);
            return true;
        }
        return false;
    }

    // One frame of the player: past the screens, then to what matters most.
    void PlayAFrame() {
        CollectEvents();
        // The city's screens are not in the secret mode, where the countdown may have taken the player.
        if (GameManager::Instance && PassScreens()) return;
        PlayTheCity();
    }
};

// The whole story from the first visit: each quest from its call to the next, the third also as the board
// mission that the board's guide starts after the second, the rating panel after the fourth, and the story
// round to the first quest again. Set STORY_SHOTS to a folder for each fight's and end's picture.
TEST_F(StoryPlaythrough, ABotPlaysEveryQuestInOrderAndTheStoryComesRoundAgain) {
    if (const char* folder = std::getenv("STORY_SHOTS")) shots = folder;
    ASSERT_NO_FATAL_FAILURE(PlayFirstVisit());
    for (int quest = 0; quest < QuestCount; ++quest) {
        if (quest == BoardQuest) {
            ASSERT_NO_FATAL_FAILURE(ReachBoardMissionFight());
            ASSERT_NO_FATAL_FAILURE(WinBoardMission());
        }
        ASSERT_NO_FATAL_FAILURE(PlayQuest(quest)) << "the bot stopped in quest " << quest;
    }
    EXPECT_EQ(Stored(keys::CurrentQuest), 0);
    EXPECT_THAT(ratedAt, testing::ElementsAre(RatedAt));
    EXPECT_TRUE(PlayUntil([&] { return Heard(Quest(0, "CallStart")); }, 1min));
}

}  // namespace

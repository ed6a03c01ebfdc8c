// The panther comes after the second quest: its scene, skipped or watched, the guide played by touch into
// the panther and back to the robot, and the story going on with the next call. Set PANTHER_SHOTS to a
// folder for pictures of the scene every two seconds and of each step of the guide.
#include <filesystem>
#include <fstream>

#include "character/forms/transformation_animation_manager.h"
#include "core/settings/keys.h"
#include "frontend/shop/shop_item.h"
#include "gameplay/guides/unlock_new_character.h"
#include "platform/base/time.h"
#include "platform/render/png.h"
#include "support/game_test.h"

namespace {

constexpr int SecondQuest = 1, ThirdQuest = 2;
constexpr const char* GuideControls[] = {"Forms", "Panther", "Attack", "PantherNext"};

GameManager& Manager() { return *GameManager::Instance; }

Players Form() { return TransformationAnimationManager::Instance->CurrentAcivePlayer; }

class PantherUnlock : public GameTest {
protected:
    PantherUnlock() { pantherToCome = true; }

    // The city with the second quest as the one being played, its fight just won.
    void WinTheSecondQuest(const std::string& record = "", IVec2 size = {1280, 720}) {
        game.reset();
        Store({{keys::CurrentQuest, SecondQuest}, {keys::UnlockedCharacter, 0}});
        Options options{.size = size, .scene = "GamePlayMain", .seed = 3};
        if (!record.empty()) {
            const auto file = dataFolder.Path() / "record.json";
            std::ofstream(file) << record;
            options.remoteConfig = file.string();
        }
        Launch(options);
        coins = Stored(keys::Coins);
        ASSERT_EQ(Manager().CurrentQuest, SecondQuest);
        Manager().CompleteQuest();
    }

    // The end of a quest, as a player passes it: the skin offered is declined and the advert closed.
    void PassTheQuestsEnd() {
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const char* past : {"WatchAdBoxBackBtn", "CloseAdvert"}) {
                    if (Touchable(past)) Tap(past);
                }
                return UnlockNewCharacter::instanc->InProgress();
            },
            40s));
        CollectEvents();
    }

    int Times(const std::string& event) {
        CollectEvents();
        return static_cast<int>(std::ranges::count(events, event));
    }

    // Each step's control, pressed once it has been lit and spoken.
    void FollowTheGuide(const std::string& picturesAs = "") {
        for (int step = 0; step < static_cast<int>(std::size(GuideControls)); ++step) {
            const char* control = GuideControls[step];
            ASSERT_TRUE(WaitUntil([&] { return Touchable(control).has_value(); }, 8s)) << control;
            // The spotlight and the voice have come.
            Wait(0.6s);
            Snap(picturesAs + "step" + std::to_string(step));
            Tap(control);
        }
    }

    void Snap(const std::string& name) {
        if (shots.empty()) return;
        std::filesystem::create_directories(shots);
        SavePng(game->Draw().picture, shots / (name + ".png"));
    }

    void Store(std::initializer_list<std::pair<const char*, int>> values) {
        settings_store::Open(dataFolder.Path());
        for (const auto& [key, value] : values) Settings::SetInt(key, value);
        settings_store::SaveNow();
    }

    std::filesystem::path shots = std::getenv("PANTHER_SHOTS") ? std::getenv("PANTHER_SHOTS") : "";
    int coins = 0;
};

// The remote defaults: a free skip, taken. The guide leads into the panther, it pounces, and after the guide
// the robot comes back from the fan; the story has moved on once, and the board's guide and the next call
// follow.
TEST_F(PantherUnlock, AfterTheSecondQuestThePantherJoinsAndTheGuideLeadsIntoItAndBack) {
    ASSERT_NO_FATAL_FAILURE(WinTheSecondQuest());
    EXPECT_FALSE(Touchable("Panther")) << "hidden in the fan before it is unlocked";
    ASSERT_NO_FATAL_FAILURE(PassTheQuestsEnd());
    EXPECT_EQ(Stored(keys::UnlockedCharacter), 1);
    EXPECT_EQ(Stored(keys::CurrentQuest), SecondQuest) << "the story waits for the guide";
    EXPECT_EQ(Stored(keys::IsBought(KVShop::ValueOf(KVShop::ShopItemMainCategory::PANTHER), 0)), 1);
    EXPECT_EQ(Stored(keys::Coins), coins + 1200) << "the panther is a gift";
    EXPECT_FALSE(Touchable("Horizontal"));

    Wait(2s);
    ASSERT_TRUE(Touchable("SkipPantherFree"));
    Tap("SkipPantherFree");
    EXPECT_FALSE(Heard("Panther_CS_Complete"));
    ASSERT_NO_FATAL_FAILURE(FollowTheGuide());
    EXPECT_EQ(Form(), Players::Panther);
    ASSERT_TRUE(WaitUntil([] { return !UnlockNewCharacter::instanc->InProgress(); }, 5s));
    Snap("after");
    EXPECT_EQ(Stored(keys::CurrentQuest), ThirdQuest);
    EXPECT_EQ(Times("Comming_Quest_no3"), 1);
    for (const char* event : {"Panther_CS_Start", "Panther_Unlocked", "Panther_Forms", "Panther_Pick",
                              "Panther_Pounce", "Panther_Done"})
        EXPECT_TRUE(Heard(event)) << event;

    // The board's guide follows at once: it takes the hero back to the robot, and its mission's call comes.
    ASSERT_TRUE(WaitUntil([] { return Form() == Players::Robot; }, 8s));
    EXPECT_TRUE(UnlockNewCharacter::instanc->allPantherTransformBtn.front()->IsShown())
        << "in the fan for good";
    for (const char* control : {"OpenBoard", "SelectMapQuest_tut", "StartFirstMission"}) {
        ASSERT_TRUE(WaitUntil([&] { return Touchable(control).has_value(); }, 15s)) << control;
        Tap(control);
    }
    EXPECT_TRUE(WaitUntil([&] { return Heard("Quest3CallStart"); }, 30s));
}

// Watched to the end, and one value for which there is no skip at all: the scene ends by itself, and
// the panther still comes.
TEST_F(PantherUnlock, WatchedToItsEndOrWithNoSkipTheSceneEndsAndThePantherIsGiven) {
    for (const char* record : {"", R"({"PantherCSOnOff": 0})"}) {
        SCOPED_TRACE(record);
        events.clear();
        ASSERT_NO_FATAL_FAILURE(WinTheSecondQuest(record));
        ASSERT_NO_FATAL_FAILURE(PassTheQuestsEnd());
        if (*record) {
            EXPECT_FALSE(Touchable("SkipPantherFree"));
        }
        Wait(1s);
        for (int second = 1; second < 14; second += 2) {
            Snap(std::string(*record ? "noskip" : "scene") + std::to_string(second));
            Wait(2s);
        }
        ASSERT_TRUE(WaitUntil([&] { return Heard("Panther_CS_Complete"); }, 3s));
        ASSERT_TRUE(WaitUntil([&] { return Touchable("Forms").has_value(); }, 3s));
        EXPECT_EQ(Times("Panther_CS_Complete"), 1);
        EXPECT_EQ(Stored(keys::UnlockedCharacter), 1);
    }
}

// The skip for an advert: the countdown, then the offer, which pauses the scene and can be left.
TEST_F(PantherUnlock, TheCountdownOffersAVideoThatSkipsTheScene) {
    ASSERT_NO_FATAL_FAILURE(
        WinTheSecondQuest(R"({"PantherCSOnOff": 1, "PantherCSSkipTime": 3, "PanterQCSPorB": 0})"));
    ASSERT_NO_FATAL_FAILURE(PassTheQuestsEnd());
    EXPECT_FALSE(Touchable("skipPanterCutsenBtn"));
    ASSERT_TRUE(WaitUntil([&] { return Touchable("skipPanterCutsenBtn").has_value(); }, 5s));
    Tap("skipPanterCutsenBtn");
    EXPECT_EQ(Time::Scale(), 0);
    // It comes up in real time, over the stopped scene.
    Wait(0.5s);
    EXPECT_EQ(Time::Scale(), 0);
    Snap("offer");
    Tap("BackToPanther");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("skipPanterCutsenBtn");
    Tap("WatchPantherVideo");
    EXPECT_EQ(Time::Scale(), 1);
    // The house advert pays once it has been up for three seconds, and is closed.
    ASSERT_TRUE(WaitUntil([&] { return Touchable("CloseAdvert").has_value(); }, 5s));
    Wait(3.5s);
    Tap("CloseAdvert");
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Forms").has_value(); }, 3s));
    EXPECT_FALSE(Heard("Panther_CS_Complete"));
}

// Pictures of each step at the other shapes of screen.
TEST_F(PantherUnlock, TheGuideFitsNarrowAndWideScreens) {
    for (const IVec2& size : {IVec2{960, 720}, IVec2{1680, 720}}) {
        SCOPED_TRACE(size.x);
        ASSERT_NO_FATAL_FAILURE(WinTheSecondQuest("", size));
        ASSERT_NO_FATAL_FAILURE(PassTheQuestsEnd());
        Snap("scene" + std::to_string(size.x));
        Tap("SkipPantherFree");
        ASSERT_NO_FATAL_FAILURE(FollowTheGuide(std::to_string(size.x)));
        EXPECT_EQ(Form(), Players::Panther);
    }
}

}  // namespace

// The countdown to the night street may run out, and take the player there, while one of the city's guides
// is on the screen. Back in the city, the guide either comes again or leaves nothing of itself in the lasting
// shop. Set GUIDE_LEAVING_SHOTS to a folder for pictures of the board's guide come again and of the shop.
#include <filesystem>

#include "core/flow/global_timer.h"
#include "frontend/shop/shop_ui.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/base/time.h"
#include "platform/render/png.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "support/game_test.h"

namespace {

constexpr int BoardQuest = 2;

GameManager& Manager() { return *GameManager::Instance; }

class GuideLeaving : public GameTest {
protected:
    void Store(std::initializer_list<std::pair<const char*, int>> values) {
        settings_store::Open(dataFolder.Path());
        for (const auto& [key, value] : values) Settings::SetInt(key, value);
        settings_store::SaveNow();
    }

    // Carried off to the street, and from its pause straight back to the city.
    void GoToTheStreetAndBack() {
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                return Scenes::CurrentName() == "secretMode" && Touchable("Pause");
            },
            30s))
            << "never in the street";
        Tap("Pause");
        TapPast("LoadMainGamePlay");
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                return Scenes::CurrentName() == "GamePlayMain" && GameManager::Instance;
            },
            30s))
            << "never back in the city";
    }

    void Snap(const std::string& name) {
        const char* folder = std::getenv("GUIDE_LEAVING_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        SavePng(game->Draw().picture, std::filesystem::path(folder) / (name + ".png"));
    }
};

// The countdown ran out during the second quest, so the street comes just as the board's guide has begun.
// The guide comes again in the city, and the mission it starts leaves the story at the board's quest.
TEST_F(GuideLeaving, TheBoardsGuideComesAgainAndItsMissionKeepsTheStoryWhereItStood) {
    ringing = true;
    Store({{keys::CurrentQuest, BoardQuest - 1}});
    Launch({.scene = "GamePlayMain"});
    GlobalTimer::Instance->IsTimerStop = true;
    Manager().CompleteQuest();
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const char* past : {"WatchAdBoxBackBtn", "CloseAdvert"}) {
                if (Touchable(past)) Tap(past);
            }
            return Touchable("OpenBoard").has_value();
        },
        40s))
        << "no board guide";
    ASSERT_NO_FATAL_FAILURE(GoToTheStreetAndBack());
    EXPECT_EQ(Time::Scale(), 1);
    for (const char* control : {"OpenBoard", "SelectMapQuest_tut", "StartFirstMission"}) {
        ASSERT_TRUE(WaitUntil([&] { return Touchable(control).has_value(); }, 15s)) << control;
        Wait(0.5s);
        Snap(std::string("board-again-") + control);
        Tap(control);
    }
    EXPECT_TRUE(WaitUntil([&] { return Heard("Quest3CallStart"); }, 30s));
    EXPECT_TRUE(WaitUntil([] { return Stored(keys::MapGuideDone) == 1; }, 3s)) << "the guide is done";
    EXPECT_EQ(MapMissionManager::instance->CurrentNormalQuestNo, BoardQuest);
}

// The countdown runs out while the gun guide lights the shop's button: the street comes, and the guide, which
// is past its gift, does not come again. The lasting shop is as it was before the guide: the tabs have their
// backgrounds, the chosen tab its mark, and a gun may be had for an advert again; and the first call comes.
TEST_F(GuideLeaving, TheGunGuideLeavesTheShopAsItWasBeforeIt) {
    firstVisit = ringing = true;
    Store({{keys::TutorialSceneDone, 1}});
    Launch({.scene = "MainMenu"});
    ASSERT_NO_FATAL_FAILURE(PlayTheOpenWorld());
    ASSERT_TRUE(WaitUntil([&] { return Touchable("Answer").has_value(); }, 40s)) << "no call from the agent";
    Tap("Answer");
    ASSERT_TRUE(WaitUntil([&] { return Heard("shop_buy_gun_tut_Shop"); }, 60s)) << "no gun guide";
    GlobalTimer::Instance->currentGlobalTimer = 0;
    ASSERT_NO_FATAL_FAILURE(GoToTheStreetAndBack());

    TapPast("ShopBtn");
    Wait(0.5s);
    Snap("shop-after-gun-guide");
    const KVShop::ShopUI& shop = KavrinShop::Instance->shopUI;
    EXPECT_FALSE(shop.notshowWatchadsButton) << "the shop offers its adverts again";
    int chosen = 0;
    for (const Ref<KVShop::MainToggleItem>& tab : shop.mainToggleItemsList) {
        const Ref<Toggle> toggle = tab->Get<Toggle>();
        const Ref<Object> mark = toggle->CheckMark();
        EXPECT_EQ(mark->Parent()->Get<Image>()->GetColor().a, 1)
            << tab->Self().Name() << " has its background";
        EXPECT_EQ(mark->IsActive(), toggle->IsOn()) << tab->Self().Name();
        chosen += toggle->IsOn();
    }
    EXPECT_EQ(chosen, 1);

    // Out of the shop, the story's first call comes.
    TapPast("BackButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(WaitUntil([&] { return Heard("Quest1CallStart"); }, 60s)) << "no first call";
}

}  // namespace

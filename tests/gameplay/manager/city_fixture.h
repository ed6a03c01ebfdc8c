// A city with a play manager and the few screens and controls that its rules switch, on the lasting
// services, with no advert fill unless asked.
#pragma once

#include <string>
#include <vector>

#include "content/screens/loading/loader.h"
#include "content/services/lasting_services.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/missions/map_mission_manager.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

struct CityOptions {
    int memoryMb = 8192;
    int traffic = 1;
    AdvertProvider adverts = AdvertProvider::None;
    // A player back in the city: the tour and the agent's call are behind them.
    bool tourDone = true, agentDone = true;
    int storedQuest = 0;
    // The remote record's call times, as the game ships them, and its tour switch.
    int firstCall = 15, secondCall = 30, tour = 0;
    // Adds to the city while it is built, before the manager is created.
    void (*furnish)(Object& city, GameManager& manager) = nullptr;
};

class CityTest : public PlatformTest {
protected:
    using Options = CityOptions;

    void Begin(Options options = {}) {
        Restart({.scenes = {{{"GamePlayMain"},
                             [options] {
                                 GameManager& manager = BuildCity();
                                 if (options.furnish) options.furnish(manager.Self(), manager);
                             }},
                            {{"MainMenu"}, [] {}}},
                 .firstScene = "GamePlayMain",
                 .prelude =
                     [options] {
                         StartServicesDirectly();
                         // Spent the first run's coins: what a test pays counts from nothing.
                         Settings::SetInt(keys::Coins, 0);
                         ServerGameData& record = MorvaneDataManager::Instance->_ServerGameData;
                         record.PlayerHealth = FullHealth;
                         record.Traffic_OnOFF = options.traffic;
                         record.GP_InteractAble_obj_OnOff = options.tour;
                         record.firstCallTime = options.firstCall;
                         record.SecondCallTime = options.secondCall;
                         Settings::SetInt(keys::GamePlayFirstRun, options.tourDone);
                         Settings::SetInt(keys::ShopGuideDone, options.agentDone);
                         Settings::SetInt(keys::CurrentQuest, options.storedQuest);
                     },
                 .device = {.systemMemoryMb = options.memoryMb},
                 .adverts = options.adverts});
        Step();
        Analytics::OnSent().Add(Manager(), [this](const std::string& name) { events.push_back(name); });
    }

    // Gives each of the manager's fields an object of that name under `root`, shown or hidden.
    using Piece = std::pair<Ref<Object> GameManager::*, const char*>;
    static void GiveObjects(GameManager& manager, Object& root, bool shown,
                            std::initializer_list<Piece> pieces) {
        for (auto [field, name] : pieces)
            manager.*field = shown ? root.AddChild(name) : root.AddHiddenChild(name);
    }

    static GameManager& BuildCity() {
        Object& root = AddObject("City");
        auto& manager = root.Add<GameManager>();
        GiveObjects(manager, root, false,
                    {{&GameManager::HurtScreen, "Hurt"},
                     {&GameManager::DeathScreen, "Death"},
                     {&GameManager::FailedScreen, "Failed"},
                     {&GameManager::PauseScreen, "Paused"},
                     {&GameManager::DumyLoading, "Cover"},
                     {&GameManager::InteractableTutorialWindow, "Hint"},
                     {&GameManager::HealthUpTextFlash, "HealthUp"},
                     {&GameManager::EnergyUpTextFlash, "EnergyUp"},
                     {&GameManager::EnergyShield, "Shield"}});
        GiveObjects(manager, root, true,
                    {{&GameManager::AllControls, "Controls"},
                     {&GameManager::MapCanvas, "MiniMap"},
                     {&GameManager::IndicatorCanvas, "Indicators"},
                     {&GameManager::NavigationInterface, "Navigation"},
                     {&GameManager::UserInterface, "Hud"},
                     {&GameManager::PlayerInterface, "Player"}});
        manager.InteractableTutorialText = root.AddChild("HintText").Add<Text>();
        manager.HealthFiller = root.AddChild("HealthBar").Add<Image>();
        manager.EnergyLightningButton = root.AddChild("Lightning").Add<Button>();
        manager.JumpButtonSprite = root.AddChild("JumpSprite").Add<Image>().Self();
        Object& jump = root.AddChild("Jump");
        jump.Add<TouchButton>("Jump");
        manager.JumpButton = jump;
        manager.Loader = AddLoader(root, "Loading");
        Object& traffic = root.AddHiddenChild("Traffic");
        traffic.AddHiddenChild("Cars");
        traffic.AddHiddenChild("Walkers");
        manager.TrafficSystem = traffic;
        return manager;
    }

    // The coin counter on the HUD and a mission board: kill coins are kept only while a board runs the scene.
    static void KeepKillCoins() {
        Manager().hudPanelHandler = AddObject("Counter").Add<HudPanelHandler>();
        AddObject("Board").Add<MapMissionManager>();
    }

    static GameManager& Manager() { return *GameManager::Instance; }
    static bool Shown(const Ref<Object>& object) { return object->IsActive(); }

    static constexpr int FullHealth = 200;
    std::vector<std::string> events;
};

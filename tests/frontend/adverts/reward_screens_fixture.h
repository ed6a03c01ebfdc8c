// The city with its advert break, reward dialogs and rating panel, tapped as a player would.
#pragma once

#include "content/screens/rewards/reward_screens.h"
#include "frontend/adverts/ad_manager.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets.h"

class RewardScreensTest : public CityTest {
protected:
    void Begin(Options options = {}) {
        CityTest::Begin(options);
        AddRewardScreens();
        Manager().TotalNumberOfQuests = 8;
        Step();
    }

    // As a quest's end leaves it for the advert pause: only then does the way back move the story on.
    static void AtAQuestsEnd() { Manager().questEndPending = true; }

    static AdManager& Ads() { return *AdManager::Instance; }
    static ServerGameData& Remote() { return MorvaneDataManager::Instance->_ServerGameData; }
    static bool Shown(const Ref<Object>& object) { return object->IsActive(); }
    static int Stored(std::string_view key) { return Settings::GetInt(key); }

    // Only a widget that a finger would reach. Takes one frame.
    void Tap(const std::string& name) {
        for (const ListedWidget& widget : Widgets::List()) {
            if (!widget.touchable || !widget.path.ends_with("/" + name)) continue;
            input_queue::AddTouch(0, TouchPhase::Down, widget.screenRect.Center());
            input_queue::AddTouch(0, TouchPhase::Up, widget.screenRect.Center());
            Step();
            return;
        }
        ADD_FAILURE() << name << " cannot be touched";
    }
};

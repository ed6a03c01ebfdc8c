// The whole game, played through the driver as a player would: by fingers and keys.
#pragma once

#include <chrono>

#include "core/settings/keys.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/manager/game_manager.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "playtest/driver.h"
#include "support/logged_test.h"
#include "support/matchers.h"

using namespace std::chrono_literals;

class GameTest : public LoggedTest {
protected:
    using Duration = std::chrono::duration<double>;

    // Quits a game that is running. Every launch of one test shares a data folder, and is a returning
    // player's unless `firstVisit` is set: the city's first visit would take the play screens away for its
    // tour and the agent's call. A returning player has the panther too, unless `pantherToCome` is set. A
    // launch into the city holds the story's calls unless `ringing` is set, so that no call screen comes
    // over the play.
    void Launch(Options options = {}, AudioOutput audio = AudioOutput::Silent) {
        if (options.dataFolder.empty()) options.dataFolder = dataFolder.Path();
        if (!firstVisit) StoreFirstVisitDone(options.dataFolder, !pantherToCome);
        game.emplace(options, audio).Step();
        if (!ringing && GameManager::Instance) GameManager::Instance->TimerSet(true);
    }

    static void StoreFirstVisitDone(const std::filesystem::path& folder, bool panther = true) {
        settings_store::Open(folder);
        Settings::SetInt(keys::GamePlayFirstRun, 1);
        Settings::SetInt(keys::ShopGuideDone, 1);
        Settings::SetInt(keys::TutorialSceneDone, 1);
        if (panther) Settings::SetInt(keys::UnlockedCharacter, 1);
        settings_store::SaveNow();
    }

    // The story's calls ring from a quarter of a minute into play, and a call takes the controls away: a test
    // that plays on for longer holds them, once the city is up.
    static void HoldCalls() {
        if (GameManager::Instance) GameManager::Instance->CallTimerStop = true;
    }

    void Wait(Duration time) { game->Step(Frames(time)); }

    // Gathers into `events` the analytics events sent since the last ask.
    void CollectEvents() {
        for (std::string& event : game->TakeEvents()) events.push_back(std::move(event));
    }

    // Whether `event` has been sent since the game started, or since `events` was last cleared.
    bool Heard(const std::string& event) {
        CollectEvents();
        return std::ranges::find(events, event) != events.end();
    }

    // False when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, Duration limit) {
        for (int left = Frames(limit); left > 0 && !done(); --left) game->Step();
        return done();
    }

    // The centre of the widget whose path ends in `name`; nothing unless a touch would reach it.
    std::optional<Vec2> Touchable(const std::string& name) const {
        for (const Driver::SeenWidget& widget : game->SeenWidgets()) {
            if (widget.touchable && widget.path.ends_with("/" + name)) return widget.center;
        }
        return {};
    }

    // A key pressed and let go, as a player taps it.
    void Stroke(KeyCode key) {
        game->Key(key, true);
        Wait(0.05s);
        game->Key(key, false);
        Wait(0.1s);
    }

    void Tap(const std::string& name, int finger = 0) {
        const Vec2 point = Press(name, finger);
        game->Touch(finger, TouchPhase::Up, point);
        game->Step();
    }

    // Leaves the finger down, `offset` pixels from where it landed.
    void Drag(const std::string& name, Vec2 offset, int finger = 0) {
        game->Touch(finger, TouchPhase::Move, Press(name, finger) + offset);
        game->Step();
    }

    // An interstitial, or the week of daily rewards, may come first; each is closed as soon as it lets itself
    // be.
    void TapPast(const std::string& name) {
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const char* close : {"CloseAdvert", "DailyReward/Panel/Header/Close"}) {
                    if (Touchable(close)) Tap(close);
                }
                return Touchable(name).has_value();
            },
            30s))
            << name;
        Tap(name);
    }

    // From the main menu: Play, the hero's shop, the open world's card and Next.
    void PlayTheOpenWorld() {
        TapPast("Play");
        LeaveTheShopForTheOpenWorld();
    }

    // The shop's Continue, when there is a shop, the open world's card and Next, into the city.
    void LeaveTheShopForTheOpenWorld() {
        if (KavrinShop::Instance && KavrinShop::Instance->shopUI.continueButton) {
            TapPast(KavrinShop::Instance->shopUI.continueButton->Self().Name());
        }
        TapPast("OpenWorld");
        TapPast("NextButton");
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                return Scenes::CurrentName() == "GamePlayMain";
            },
            30s));
    }

    static HeroStatus Hero() { return FindHero().value(); }
    static int Stored(std::string_view key) { return Settings::GetInt(key); }

    TemporaryFolder dataFolder;
    std::optional<Driver> game;
    bool firstVisit = false;
    bool ringing = false;
    bool pantherToCome = false;
    // The analytics events of the play, as `CollectEvents` gathers them.
    std::vector<std::string> events;

private:
    static int Frames(Duration time) {
        return static_cast<int>(std::lround(time.count() * Driver::FramesPerSecond));
    }

    Vec2 Press(const std::string& name, int finger) {
        const auto point = Touchable(name);
        if (!point) throw std::runtime_error("\"" + name + "\" cannot be touched");
        game->Touch(finger, TouchPhase::Down, *point);
        game->Step();
        return *point;
    }
};

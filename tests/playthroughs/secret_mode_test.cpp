// The night street played as a player plays it: won by touch alone and back to the city; knocked out by the
// gang and started again, twice in one run; the countdown running out in the city and the menu's card
// opened by adverts, each leading in; and the keyboard and the joypad.
//
// STREET_PICTURES names a folder for pictures of a combo, a knock-down, the boss and the hand that points on.
#include <cstdlib>
#include <fstream>

#include "frontend/shop/kavrin_shop.h"
#include "gameplay/secret_mode/flow/enemy_wave_system.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "support/street_bot.h"

namespace {

using testing::IsSupersetOf;

class SecretModePlay : public StreetBot {
protected:
    void Store(std::initializer_list<std::pair<const char*, int>> values) {
        settings_store::Open(dataFolder.Path());
        for (const auto& [key, value] : values) Settings::SetInt(key, value);
        settings_store::SaveNow();
    }

    Options WithRecord(const std::string& json) {
        const auto file = dataFolder.Path() / "record.json";
        std::ofstream(file) << json;
        return {.remoteConfig = file.string()};
    }

    bool Shows(std::string_view words) const {
        return std::ranges::any_of(game->SeenWidgets(),
                                   [&](const Driver::SeenWidget& widget) { return widget.text == words; });
    }

    // The street is up, its first wave is out and the controls are in the player's hands. An advert on the
    // way is closed as soon as it lets itself be.
    void ExpectTheStreetAfresh() {
        ASSERT_TRUE(WaitUntil(
            [this] {
                if (Touchable("CloseAdvert")) Tap("CloseAdvert");
                return Scenes::CurrentName() == "secretMode" && ControlsUp();
            },
            20s));
        EXPECT_EQ(Time::Scale(), 1);
        const Ref<secret_mode::HealthSystem> health = HeroHealth();
        ASSERT_TRUE(health);
        EXPECT_EQ(health->CurrentHp, health->MaxHp);
        ASSERT_TRUE(secret_mode::EnemyWaveSystem::Instance);
        EXPECT_EQ(secret_mode::EnemyWaveSystem::Instance->currentWave, 0);
        ForgetTheControls();
    }

    // The stick walks the hero along the street.
    void ExpectTheStickWalks() {
        const float from = TheHero()->Position().x;
        Tilt({1, 0});
        Wait(0.5s);
        Tilt({});
        Wait(0.1s);
        EXPECT_LT(TheHero()->Position().x, from - 0.5f) << "the stick walks the hero on";
    }

    // Walks up to the gang at its last hit point and waits there for the blow that knocks it out; then the
    // failed screen offers its ways out.
    void BeKnockedOut() {
        HeroHealth()->CurrentHp = 1;
        ASSERT_TRUE(WaitUntil(
            [this] {
                const Ref<Object> foe = Nearest(Gang(), TheHero()->Position());
                const bool near = foe && std::abs(foe->Position().x - TheHero()->Position().x) < 2;
                Tilt({near || !ControlsUp() ? 0.f : 1.f, 0});
                return Touchable("RestartGame").has_value();
            },
            40s))
            << "the failed screen";
        EXPECT_TRUE(Shows("Knocked out!"));
        EXPECT_FALSE(Touchable("Punch"));
        ForgetTheControls();
    }
};

TEST_F(SecretModePlay, ABotWinsTheStreetByTouchAloneAndIsBackInTheCityWithTheModeUnlocked) {
    if (const char* folder = std::getenv("STREET_PICTURES")) pictures = folder;
    Store({{keys::CurrentQuest, 2}});
    EnterTheStreet();
    ASSERT_TRUE(PlayTheStreet(240s)) << "the street is won; the hero took " << hitsCounted << " hits";

    EXPECT_EQ(Scenes::CurrentName(), "GamePlayMain");
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 1);
    EXPECT_EQ(Stored(keys::CutScenePlayed(2)), 2) << "the agent's film of quest 2 counts as seen";
    EXPECT_EQ(Stored(keys::LeftSecretMode), 1);
    EXPECT_EQ(Time::Scale(), 1);
    for (const char* button : {"Punch", "Kick", "Jump", "Run", "Defend", "BatRangBtn"})
        EXPECT_GT(presses[button], 0) << button;
    // Every move came from a finger: the combos, the jump kick, the stamp on one lying down, the bat, the
    // guard and the run.
    using enum secret_mode::UNITSTATE;
    EXPECT_THAT(heroStates, IsSupersetOf({PUNCH, KICK, JUMPKICK, GROUNDKICK, USEWEAPON, DEFEND, RUN}));
    EXPECT_THAT(seen, IsSupersetOf({"combo", "knock-down", "boss", "walk-on"}));
    EXPECT_THAT(events,
                IsSupersetOf({"SM_START", "currentWave0", "currentWave1", "currentWave2", "currentWave3",
                              "currentWave4", "BossCutscenStart", "BossCutscenEnd", "SM_END", "SM_TO_GP"}));
}

TEST_F(SecretModePlay, KnockedOutByTheGangAndStartedAgainTwiceTheStreetIsAfreshEachTime) {
    EnterTheStreet();
    ExpectTheStreetAfresh();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        BeKnockedOut();
        Tap("RestartGame");
        ExpectTheStreetAfresh();
        ExpectTheStickWalks();
    }
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 0) << "only a won street opens the mode";
}

TEST_F(SecretModePlay, TheCountdownRunningOutAndTheMenusCardOpenedByAdvertsEachLeadIn) {
    // Three seconds of play in the city between quests: the unlock notice, then the street.
    Options countdown = WithRecord(R"({"SecretModeTimer": 3})");
    countdown.scene = "GamePlayMain";
    Launch(countdown);
    EXPECT_TRUE(WaitUntil([this] { return Shows("SECRET MODE UNLOCKED!"); }, 5s)) << "the unlock notice";
    ExpectTheStreetAfresh();
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 1);

    // A player who has not waited so long opens the card with three adverts, each watched to its end.
    game.reset();
    Store({{keys::SecretModeUnlock, 0}, {keys::SecretModeTimerDone, 0}});
    Launch({.scene = "MainMenu"});
    TapPast("Play");
    if (KavrinShop::Instance && KavrinShop::Instance->shopUI.continueButton) {
        TapPast(KavrinShop::Instance->shopUI.continueButton->Self().Name());
    }
    TapPast("SecretMode");
    Wait(3s);
    for (int advert = 0; advert < 3; ++advert) {
        TapPast("Adwatch");
        Wait(3.5s);
        Tap("CloseAdvert");
        Wait(0.2s);
    }
    EXPECT_EQ(Stored(keys::SecretModeUnlock), 1);
    TapPast("SecretMode");
    TapPast("NextButton");

    ExpectTheStreetAfresh();
}

TEST_F(SecretModePlay, TheKeyboardAndTheJoypadEachWalkAndPunch) {
    struct Device {
        const char* name;
        std::function<void(bool)> walk;
        const char* punch;
    };
    const Device devices[] = {
        {"keyboard", [this](bool on) { game->Key("Right", on); }, "J"},
        {"keys WASD", [this](bool on) { game->Key("D", on); }, "J"},
        {"joypad",
         [](bool on) {
             input_queue::AddJoypadStick({on ? 1.f : 0.f, 0});
         },
         "Joypad x"},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        EnterTheStreet();
        ExpectTheStreetAfresh();
        const float from = TheHero()->Position().x;
        device.walk(true);
        Wait(0.5s);
        device.walk(false);
        Wait(0.2s);
        EXPECT_LT(TheHero()->Position().x, from - 0.5f) << "walks on along the street";
        game->Key(device.punch, true);
        game->Step();
        game->Key(device.punch, false);
        EXPECT_TRUE(WaitUntil([] { return StateOf(*TheHero()) == UNITSTATE::PUNCH; }, 0.3s)) << "punches";
    }
}

}  // namespace

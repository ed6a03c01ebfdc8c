// The yard's pause panel and its skip offer, by the remote record's mode and kind of control, on a first run
// and on a later one.
#include "gameplay/tutorial/skip_manager_tutorial.h"

#include "content/services/adverts.h"
#include "core/loading/loading_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/tutorial/yard_fixture.h"
#include "platform/services/adverts/adverts.h"
#include "platform/storage/settings.h"

namespace {

// Has every advert at once and shows whatever it is asked to.
struct CountingNetwork : AdvertNetwork {
    // Builds the yard with a SkipManagerTutorial wired by hand and drives it through its public
    // methods, as its buttons would. The remote record and the saved first-run flag are written
    // before the panels wake, since they decide which controls show. CountingNetwork stands in for
    // the advert service, and the tests themselves report the reward and the closing. The results
    // are read from what is shown, the messages sent, the time scale and the loader's next scene.
    std::vector<AdapterStatus> Start() override { return {{"Counting", true}}; }
    void Load(const AdvertPtr& advert) override { advert->Report(Advert::News::Loaded); }
    // Only notes the advert and keeps it in latest; it stays open until a test reports Closed on
    // it.
    bool Show(const AdvertPtr& advert) override {
        shown.push_back(advert->Request.unit);
        latest = advert;
        return true;
    }
    // Counts the adverts whose unit name begins with the given kind.
    int Shown(std::string_view kind) const {
        return static_cast<int>(
            std::ranges::count_if(shown, [&](const std::string& unit) { return unit.starts_with(kind); }));
    }

    std::vector<std::string> shown;
    AdvertPtr latest;
};

// What a test sets before Open. The defaults are a first run in mode 2, with no adverts.
struct Offer {
    int mode = 2, kind = 0;
    bool firstRun = true;
    bool adverts = false;
};

class YardSkip : public YardTest {
protected:
    static constexpr float SkipTime = 3;

    // The order matters: the network is opened before the adverts wrapper starts, and the flag,
    // the record and the wiring are all in place before Show wakes the manager.
    void Open(Offer offer) {
        if (offer.adverts) {
            auto counting = std::make_unique<CountingNetwork>();
            // The advert system takes ownership, so this plain pointer is good only while the
            // system keeps the network.
            network = counting.get();
            advert_system::Open(std::move(counting));
        }
        Build();
        if (offer.adverts) {
            AddObject("Adverts", BuildAdverts);
            AdsManagerWrapper::Instance->initialize(true);
            Wait(1s);
        }
        Settings::SetInt(keys::TutorialSceneDone, offer.firstRun ? 0 : 1);
        // A reference, so the lines below change the record that the manager reads.
        ServerGameData& record = remote->_ServerGameData;
        record.TTRewardAdOnOff = offer.mode;
        record.TTPorB = offer.kind;
        record.TTSkipTime = SkipTime;
        record.TutPauseBtn_OnOff = 1;

        // Wired before it wakes, as a scene is.
        Object& panels = AddHiddenObject("Panels");
        skip = panels.Add<SkipManagerTutorial>();
        skip->Loader = manager->Loader;
        skip->PausePanel = panels.AddHiddenChild("PausePanel");
        skip->PauseButton = panels.AddHiddenChild("PauseButton");
        // As the scene has them before the rules decide.
        skip->SkipButton = panels.AddChild("SkipTutorial");
        skip->SkipButton->Add<Button>();
        skip->TapToSkip = panels.AddChild("TapToSkip");
        skip->SkipButtonWithOut_Ad = panels.AddHiddenChild("SkipTutorialFree");
        skip->WatchVideoPanal = panels.AddHiddenChild("WatchVideoSkip");
        skip->RewaredBar = panels.AddHiddenChild("WaitBar");
        skip->adNotAvaible = panels.AddHiddenChild("NotAvailable");
        skip->timerTextBg = panels.AddHiddenChild("Countdown");
        skip->TimerText = AddWidget(*skip->timerTextBg, "Seconds").Add<Text>("");
        panels.Show();
        Step();
    }

    // Which of the skip offer's controls show.
    struct Controls {
        bool free, countdown, tap, button;
        bool operator==(const Controls&) const = default;
    };
    // The button counts only when it can also be pressed, so one that is shown but greyed out
    // reads as false.
    Controls Seen() const {
        return {Shown(skip->SkipButtonWithOut_Ad), Shown(skip->timerTextBg), Shown(skip->TapToSkip),
                Shown(skip->SkipButton) && skip->SkipButton->Get<Button>()->IsInteractable()};
    }

    // What every finished skip must leave behind, whether it was free or paid for with an advert.
    void ExpectSkipped() {
        EXPECT_TRUE(Sent("Adscomplete_Tutorial"));
        EXPECT_TRUE(Sent("Tutorial_skip"));
        EXPECT_TRUE(Shown(manager->Loader));
        EXPECT_EQ(loadingManager::In(*manager->Loader).NextScen, GameScene::GamePlayMain);
        EXPECT_EQ(Time::Scale(), 1) << "the loader fills its bar in game time";
        EXPECT_FALSE(Shown(skip->WatchVideoPanal));
        EXPECT_EQ(Settings::GetInt(keys::TutorialSceneDone), 1);
    }

    Ref<SkipManagerTutorial> skip;
    // Stays null unless the offer asks for adverts, so only those tests may use it.
    CountingNetwork* network = nullptr;
};

// Mode 1 counts down on a first run and then shows the control of its kind; on a later run the control is
// there at once. Mode 2 has its free button from the start; any other mode offers nothing.
TEST_F(YardSkip, TheModeAndKindSayWhichSkipControlShowsAndWhen) {
    struct Case {
        Offer offer;
        Controls atStart, afterCountdown;
    };
    // Each offer lists mode, kind and first run; the controls are in the order free, countdown,
    // tap, button. In mode 1, kind 0 leads to the tap control, 1 to the button, and an unknown
    // kind such as 7 to none, even after its countdown.
    const Case cases[] = {
        {{1, 0, true}, {false, true, false, false}, {false, false, true, false}},
        {{1, 1, true}, {false, true, false, false}, {false, false, false, true}},
        {{1, 7, true}, {false, true, false, false}, {false, false, false, false}},
        {{1, 0, false}, {false, false, true, false}, {false, false, true, false}},
        {{1, 1, false}, {false, false, false, true}, {false, false, false, true}},
        {{1, 7, false}, {false, false, false, false}, {false, false, false, false}},
        {{2, 0, true}, {true, false, false, false}, {true, false, false, false}},
        {{2, 1, false}, {true, false, false, false}, {true, false, false, false}},
        {{3, 0, true}, {false, false, false, false}, {false, false, false, false}},
        {{3, 1, false}, {false, false, false, false}, {false, false, false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << each.offer.mode << ", kind " << each.offer.kind
                                        << (each.offer.firstRun ? ", first run" : ", later run"));
        Restart();
        Open(each.offer);
        EXPECT_TRUE(Shown(skip->PauseButton));
        EXPECT_TRUE(Seen() == each.atStart);
        // Two of the three seconds pass here, so the countdown reads 1, with a space before it.
        // The 1.1 s further down then carry it just past its end.
        Wait(std::chrono::duration<double>(SkipTime - 1));
        if (each.offer.mode == 1 && each.offer.firstRun) {
            EXPECT_EQ(skip->TimerText->GetText(), " 1");
        }
        Wait(1.1s);
        EXPECT_TRUE(Seen() == each.afterCountdown);
        // The message belongs to the countdown alone, so a control that is there from the start
        // must not send it.
        EXPECT_EQ(Sent("SkipTimerUp_Tutorial"), each.offer.mode == 1 && each.offer.firstRun);
    }
}

TEST_F(YardSkip, ThePauseButtonShowsOnlyWhenTheRecordSwitchesItOn) {
    // Only 1 switches the button on; 2 hides it just as 0 does.
    for (const int on : {0, 1, 2}) {
        Restart();
        Build();
        remote->_ServerGameData.TutPauseBtn_OnOff = on;
        // Built here and not through Open, which would set the switch to 1. The button starts
        // shown, so the manager has to hide it.
        Object& panels = AddHiddenObject("Panels");
        auto& manager = panels.Add<SkipManagerTutorial>();
        manager.PauseButton = panels.AddChild("PauseButton");
        panels.Show();
        Step();
        EXPECT_EQ(Shown(manager.PauseButton), on == 1) << on;
    }
}

// On a later run, and with the free button, the skip is at once; every skip says so twice.
TEST_F(YardSkip, AFreeSkipLeavesForTheCityAtOnce) {
    for (const Offer offer : {Offer{1, 1, false}, Offer{2, 0, true}}) {
        SCOPED_TRACE(offer.mode);
        Restart();
        Open(offer);
        if (offer.mode == 1) {
            skip->OnSkipButtonClick();
        } else {
            skip->SkipTutorial();
        }
        ExpectSkipped();
    }
}

// On a first run the skip costs a rewarded advert; with none to show nothing happens, and closing the offer
// gives the game back.
TEST_F(YardSkip, AFirstRunsSkipWaitsForTheAdvertsReward) {
    Open({1, 0, true, true});
    // Just past the three seconds, when the skip control has taken the countdown's place.
    Wait(3.1s);
    // On a first run the click stops the game and opens the offer; it does not leave yet.
    skip->OnSkipButtonClick();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shown(skip->WatchVideoPanal));
    // Accepts the offer, which asks for the rewarded advert and shows the waiting bar.
    skip->SkipButtonLogic();
    EXPECT_TRUE(Shown(skip->RewaredBar));
    EXPECT_EQ(network->Shown("Rewarded"), 1);
    network->latest->Report(Advert::News::Rewarded);
    network->latest->Report(Advert::News::Closed);
    // The skip follows within two steps of the reward and the closing, though the game was stopped
    // when the advert opened.
    Step(2);
    ExpectSkipped();
}

TEST_F(YardSkip, WithoutAnAdvertTheOfferStaysOpenUntilItIsClosed) {
    // No network is opened for this offer, so the request further down finds no advert to show.
    Open({1, 1, true});
    Wait(3.1s);
    skip->OnSkipButtonClick();
    skip->SkipButtonLogic();
    Wait(1s);
    EXPECT_TRUE(Shown(skip->WatchVideoPanal));
    EXPECT_FALSE(Sent("Adscomplete_Tutorial"));
    EXPECT_EQ(Time::Scale(), 0);
    // Closing the offer hides the waiting bar too and lets time run, with the skip button ready to
    // be pressed again.
    skip->BackToCutscen();
    EXPECT_FALSE(Shown(skip->WatchVideoPanal));
    EXPECT_FALSE(Shown(skip->RewaredBar));
    EXPECT_TRUE(Seen().button);
    EXPECT_EQ(Time::Scale(), 1);
}

// The pauses come at 0 s and 0.5 s. None has shown at 0.95 s, the first has at 1.05 s and the
// second by 1.55 s, so the second pause neither restarts nor replaces the first one's wait. Time
// is stopped throughout, so the second of delay cannot be counted in game time.
TEST_F(YardSkip, EachPauseAsksForAnInterstitialASecondLaterAndResumeGivesTheGameBack) {
    Open({2, 0, true, true});
    skip->Pause();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shown(skip->PausePanel));
    Wait(0.5s);
    skip->Pause();
    Wait(0.45s);
    EXPECT_EQ(network->Shown("Interstitial"), 0);
    Wait(0.1s);
    EXPECT_EQ(network->Shown("Interstitial"), 1);
    // Closed by hand, as the network never ends an advert by itself.
    network->latest->Report(Advert::News::Closed);
    Wait(0.5s);
    EXPECT_EQ(network->Shown("Interstitial"), 2);
    network->latest->Report(Advert::News::Closed);
    Step();
    skip->Resume();
    EXPECT_FALSE(Shown(skip->PausePanel));
    EXPECT_EQ(Time::Scale(), 1);
}

// The loader fills its bar in game time, so both ways out of the pause let time run.
TEST_F(YardSkip, RestartAndHomeLeaveThroughTheLoaderWithTimeRunning) {
    // Each way out is paired with the scene that the loader must be given.
    const std::pair<void (SkipManagerTutorial::*)(), GameScene> ways[] = {
        {&SkipManagerTutorial::Restart, GameScene::TutorialScene},
        {&SkipManagerTutorial::Home, GameScene::MainMenu}};
    for (const auto& [leave, scene] : ways) {
        Restart();
        Open({});
        // Paused first, so that the time scale is 0 and leaving has to set it back to 1.
        skip->Pause();
        (skip.Ptr()->*leave)();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Shown(skip->PausePanel));
        EXPECT_FALSE(Shown(skip->PauseButton));
        EXPECT_TRUE(Shown(manager->Loader));
        EXPECT_EQ(loadingManager::In(*manager->Loader).NextScen, scene);
    }
}

}  // namespace

// The facade and its kinds, on a network that does as each test says.
#include <set>

#include "frontend/adverts/adverts_test.h"
#include "gameplay/components/med_rect_handler.h"
#include "platform/services/adverts/adverts.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Units = std::vector<std::string>;

// Answers a Load at once, from inside the call, but leaves a shown advert without news until a
// test reports some. What was asked for and shown is logged by unit name.
struct ScriptedNetwork : AdvertNetwork {
    std::vector<AdapterStatus> Start() override { return {{"Scripted", true}}; }

    void Load(const AdvertPtr& advert) override {
        asked.push_back(advert->Request.unit);
        // The unit was pushed just above, so asked.back() is the one being loaded.
        advert->Report(failing.contains(asked.back()) ? Advert::News::Failed : Advert::News::Loaded);
    }

    bool Show(const AdvertPtr& advert) override {
        shown.push_back(advert->Request.unit);
        latest = advert;
        return true;
    }

    // `failing` is read at each Load, so a kind has to be failed before its loading starts; units
    // that have already loaded stay loaded.
    void FailAll(const AdvertKind& kind) { failing.insert(kind.AdUnitID.begin(), kind.AdUnitID.end()); }

    std::set<std::string> failing;
    Units asked;
    Units shown;
    // Null until something is shown, which tests use to tell whether anything was.
    AdvertPtr latest;
};

class AdvertFacade : public AdvertsTest {
protected:
    AdvertFacade() { Rebuild(); }

    // Gives a fresh run with an empty script. The network is opened before the adverts are built
    // on it, and tests that loop over cases call this again so that no failure, log or payment
    // carries over.
    void Rebuild() {
        Restart();
        auto scripted = std::make_unique<ScriptedNetwork>();
        // Taken before the move: the advert system owns the network from then on, and this pointer
        // is good until the next Rebuild.
        network = scripted.get();
        advert_system::Open(std::move(scripted));
        Build();
        Ads()._log = AddObject("Log").Add<Text>();
    }

    // Each since the last call.
    Units Asked() { return std::exchange(network->asked, {}); }
    Units Shown() { return std::exchange(network->shown, {}); }

    // Needs a shown advert, as `latest` is null before that. The frame is there because a reward
    // is paid in the frame after it is earned.
    void Report(Advert::News news) {
        network->latest->Report(news);
        Step();
    }

    ScriptedNetwork* network = nullptr;
};

TEST_F(AdvertFacade, ActiveKindsLoadInStagesAndNothingIsOfferedUntilTheLast) {
    // An inactive kind is skipped: no request for a rewarded unit appears in any of the lists
    // below.
    Ads()._rewarded->Active = false;
    Ads().initialize(true);
    EXPECT_THAT(Asked(), IsEmpty());
    Wait(0.1s);
    EXPECT_THAT(Asked(), ElementsAre("Interstitial/high"));

    // The stages run on game time, so a second at scale 0 brings none of them nearer.
    Time::SetScale(0);
    Wait(1s);
    // The kind itself has its advert loaded, but the facade holds it back until the last stage is
    // done. The three shows below are dropped, not queued.
    EXPECT_TRUE(Ads()._inter->isAdAvailable());
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    Ads().ShowInterstitial();
    Ads().ShowSmartBanner();
    Ads().ShowRectBanner1();
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_THAT(Shown(), IsEmpty());

    Time::SetScale(1);
    Wait(0.2s);
    EXPECT_THAT(Asked(), ElementsAre("RewardedInterstitial/high"));
    EXPECT_FALSE(Ads().InitSucceded);
    Wait(0.2s);
    EXPECT_THAT(Asked(), ElementsAre("AppOpen/high"));
    EXPECT_TRUE(Ads().IsInterstitialAvailable());
}

TEST_F(AdvertFacade, UnitsAreTriedInOrderAndOnlyAQueryOrACloseStartsOver) {
    // Keeps Start from loading this kind, so that the first query is what sets its loading off.
    Ads()._inter->Active = false;
    network->FailAll(*Ads()._inter);
    Start();
    Asked();

    // Between them the two queries and the ten seconds cause one round: every unit is asked for
    // once, in list order, and there is no retry after the last failure.
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    Wait(10s);
    EXPECT_EQ(Asked(), Ads()._inter->AdUnitID);
    EXPECT_EQ(Ads()._log->GetText(), "Inter Failed to Load");

    // With just the first unit failing, the new round stops at the second. The log counts from 0,
    // so "high" is number 0 and "medium" number 1.
    network->failing = {"Interstitial/high"};
    // Nothing is loaded, so the call starts a round and puts up `bg` instead. The advert that
    // arrives is not shown by itself; `bg` is still there at 0.4 s and gone by 0.6 s.
    Ads().ShowInterstitial();
    Wait(0.4s);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(Ads().bg->IsShown());
    EXPECT_THAT(Asked(), ElementsAre("Interstitial/high", "Interstitial/medium"));
    EXPECT_EQ(Ads()._log->GetText(), "Inter Loaded with ID Number1");
    Wait(0.2s);
    EXPECT_FALSE(Ads().bg->IsShown());

    Ads().ShowInterstitial();
    // An advert that is up no longer counts as available, and asking about it starts no load: the
    // list after the close holds one request.
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    EXPECT_THAT(Shown(), ElementsAre("Interstitial/medium"));
    Report(Advert::News::Closed);
    // "high" still fails, yet "medium" is not in the list, because only the one frame taken by
    // Report has passed.
    EXPECT_THAT(Asked(), ElementsAre("Interstitial/high"));
}

TEST_F(AdvertFacade, AKindWithoutUnitsNeverLoadsAndTheSecondSlotWaitsToBeAsked) {
    Ads()._rewarded->AdUnitID.clear();
    Start();
    // Discards the requests made by Start, so the list below holds what the two shows caused.
    Asked();
    Ads().ShowRewardedVideo(Payment());
    Ads().ShowCpinterstitial();
    Wait(1s);
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
    EXPECT_THAT(Asked(), ElementsAre("SecondInterstitial/high"));
    // The first call found nothing loaded and just asked for a unit; this second one shows it.
    Ads().ShowCpinterstitial();
    EXPECT_THAT(Shown(), ElementsAre("SecondInterstitial/high"));
}

TEST_F(AdvertFacade, AnItemPickFollowsTheRemoteOrder) {
    struct Case {
        int order;
        bool video, rewardedInterstitial;
        int plainAllowed;
        Units shown;
        int payments;
    };
    // Order 1 tries the video and then the rewarded interstitial, order 0 the reverse, and neither
    // falls back to a plain advert: the third case allows one and still shows nothing. Order 2
    // goes straight to the plain one, if the record allows it, and that pays nothing.
    for (const Case& each : std::vector<Case>{{1, true, true, 1, {"Rewarded/high"}, 1},
                                              {1, false, true, 1, {"RewardedInterstitial/high"}, 1},
                                              {1, false, false, 1, {}, 0},
                                              {0, true, true, 1, {"RewardedInterstitial/high"}, 1},
                                              {0, true, false, 1, {"Rewarded/high"}, 1},
                                              {2, true, true, 1, {"Interstitial/high"}, 0},
                                              {2, true, true, 0, {}, 0}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.order, each.video, each.rewardedInterstitial));
        Rebuild();
        ServerGameData& remote = AddObject("Remote").Add<MorvaneDataManager>()._ServerGameData;
        // Has to come before Start, where the kinds load.
        if (!each.video) network->FailAll(*Ads()._rewarded);
        if (!each.rewardedInterstitial) network->FailAll(*Ads()._rewardInter);
        Start();
        remote.Rewarded_Order = each.order;
        remote.Intersitial_OnOff = each.plainAllowed;

        Ads().ItemPickAdsCheck(Payment());
        EXPECT_EQ(Shown(), each.shown);
        // `latest` is null in the cases that show nothing. The plain advert gets the same news as
        // the others, which proves that no payment was attached to it.
        if (network->latest) Report(Advert::News::Rewarded);
        EXPECT_EQ(purse->payments, each.payments);
    }
}

TEST_F(AdvertFacade, OneBannerShowsUntilItIsHiddenEvenWhileLoading) {
    Start();
    Ads().ShowSmartBanner();
    // Hidden before a frame has passed, so the request is still pending; hiding must cancel it, or
    // the banner would turn up during the wait.
    Ads().HideBanner();
    Wait(1s);
    EXPECT_THAT(Shown(), IsEmpty());

    Ads().ShowSmartBanner();
    Ads().ShowSmartBanner();
    Step();
    // Asks for the bottom while one is already up at the top: no second banner is shown and the
    // first keeps its place.
    Ads().ShowBanner(AdvertPosition::Bottom, AdvertSize::Smart);
    Step();
    EXPECT_THAT(Shown(), ElementsAre("Banner/high"));
    // Kept because `latest` moves on to the rectangle below.
    const AdvertPtr top = network->latest;
    EXPECT_EQ(top->Request.position, AdvertPosition::Top);
    EXPECT_TRUE(Ads().TopBannerBar->IsShown());

    Ads().ShowRectBanner1();
    Step();
    // The two kinds are hidden apart: this takes the banner and its bar away and leaves the
    // rectangle up.
    Ads().HideBanner();
    EXPECT_FALSE(top->IsShowing());
    EXPECT_FALSE(Ads().TopBannerBar->IsShown());
    EXPECT_TRUE(network->latest->IsShowing());
    Ads().HiderectBanner();
    EXPECT_FALSE(network->latest->IsShowing());
}

TEST_F(AdvertFacade, TheAppOpenAdvertGreetsAReturnOnlyWhileSubscribedAndIsRenewedOnlyOnFocus) {
    Start();
    Asked();
    ComeBackFromTheBackground();
    EXPECT_THAT(Shown(), IsEmpty());

    // The second call adds nothing while the first advert is up. Its close asks for no
    // replacement, as OnFocus is still off.
    Ads().ShowOpenAdIfAvailable();
    Ads().ShowOpenAdIfAvailable();
    Report(Advert::News::Closed);
    EXPECT_THAT(Shown(), ElementsAre("AppOpen/high"));
    EXPECT_THAT(Asked(), IsEmpty());

    Ads()._appOpen->OnFocus = true;
    Ads()._appOpen->SubscribeEvent();
    // Going into the background shows nothing; it is the return that both shows an advert and asks
    // for one.
    runtime->SetPaused(true);
    EXPECT_THAT(Shown(), IsEmpty());
    runtime->SetPaused(false);
    EXPECT_THAT(Shown(), ElementsAre("AppOpen/high"));
    EXPECT_THAT(Asked(), ElementsAre("AppOpen/high"));

    Report(Advert::News::Closed);
    Ads()._appOpen->UnsubscribeEvent();
    ComeBackFromTheBackground();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AdvertFacade, TheCountdownRunsInAPauseAndStartsAfreshAfterADecline) {
    Start();
    // The countdown has to run on real time, as the game is stopped throughout.
    Time::SetScale(0);
    for (const bool plainOnDecline : {false, true}) {
        Ads().ShowRewardedInterStitialHandler(Payment(), "100 coins", plainOnDecline);
        Wait(2.5s);
        Tap("Nothanks");
        // Longer than what was left of the countdown, so one that survived the decline would show
        // its rewarded advert here.
        Wait(5s);
        EXPECT_EQ(Shown(), plainOnDecline ? Units{"Interstitial/high"} : Units());
    }

    Ads().ShowRewardedInterStitialHandler(Payment(), "200 coins", true);
    EXPECT_EQ(Seen("RewardMsg")->text, "200 coins");
    // The text is read before each second passes: "5" stands at once, although both earlier
    // countdowns were broken off halfway, and the advert appears after the fifth second.
    for (const char* left : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(Seen("Countdown").value().text, fmt::format("Ads Starting in {} sec", left));
        EXPECT_THAT(Shown(), IsEmpty());
        Wait(1s);
    }
    EXPECT_FALSE(Seen("Nothanks"));
    EXPECT_THAT(Shown(), ElementsAre("RewardedInterstitial/high"));
    Report(Advert::News::Rewarded);
    EXPECT_EQ(purse->payments, 1);
}

TEST_F(AdvertFacade, WithoutARewardedInterstitialThereIsNoCountdownButMayBeAPlainOne) {
    // With no rewarded interstitial to announce, the handler skips the notice and goes by its last
    // argument: false shows nothing, true shows the plain advert at once.
    network->FailAll(*Ads()._rewardInter);
    Start();
    Ads().ShowRewardedInterStitialHandler(Payment(), "", false);
    EXPECT_THAT(Shown(), IsEmpty());
    Ads().ShowRewardedInterStitialHandler(Payment(), "", true);
    EXPECT_THAT(Shown(), ElementsAre("Interstitial/high"));
    EXPECT_FALSE(Seen("Nothanks"));
}

}  // namespace

namespace {

TEST_F(AdvertFacade, APanelTakesTheTopBannersPlaceForTheRectangleOnlyWhenTheRecordAllows) {
    for (const int rectangle : {0, 1}) {
        SCOPED_TRACE(rectangle);
        Rebuild();
        AddObject("Remote").Add<MorvaneDataManager>()._ServerGameData.React_OnOFF = rectangle;
        Start();
        Ads().ShowSmartBanner();
        Step();
        const AdvertPtr top = network->latest;
        // Empties the log of the top banner, so that the count below is the panel's own doing.
        Shown();

        // Added hidden so that the handler's switches are set before the panel first appears.
        Object& panel = AddHiddenObject("Panel");
        auto& handler = panel.Add<MedRectHandler>();
        handler.showRect = handler.HideRect = handler.showAdaptive = true;
        panel.Show();
        Step();
        EXPECT_FALSE(top->IsShowing());
        // The top banner gives way in both rounds, but the rectangle replaces it just when the
        // record holds 1.
        EXPECT_EQ(Shown().size(), static_cast<size_t>(rectangle));
        // In the round without a rectangle `latest` is still the top banner, hence the null.
        const AdvertPtr shownRectangle = rectangle ? network->latest : nullptr;

        // Destroyed without being hidden first: that alone must remove the rectangle and bring the
        // top bar back.
        Destroy(panel);
        Step(2);
        if (shownRectangle) {
            EXPECT_FALSE(shownRectangle->IsShowing());
        }
        EXPECT_TRUE(Ads().TopBannerBar->IsShown());
    }
}

}  // namespace

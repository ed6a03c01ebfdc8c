// The house adverts, worked by fingers and keys.
#include "content/screens/theme.h"
#include "content/tips.h"
#include "frontend/adverts/adverts_test.h"
#include "platform/audio/audio_source.h"
#include "platform/input/controls.h"
#include "support/probe.h"

namespace {

using Show = void (AdsManagerWrapper::*)(Completion);
// Pointers to the two methods let one loop put both rewarded kinds through the same checks.
constexpr Show Video = &AdsManagerWrapper::ShowRewardedVideo;
constexpr Show RewardedInter = &AdsManagerWrapper::ShowRewardedInterStitial;

class HouseAdverts : public AdvertsTest {
protected:
    HouseAdverts() { Launch(AdvertProvider::House); }

    void Launch(AdvertProvider provider) {
        // The next scene brings its own copy of the adverts, as a real scene may, so loading it
        // also tries the facade against a second one.
        const auto withACopy = [] { AddObject("Adverts", BuildAdverts); };
        Restart({.scenes = {{{"Next"}, withACopy}}, .adverts = provider});
        Build();
        Start();
    }

    // Both halves of the press are queued before the step, so it begins and ends in one frame.
    void PressKey(KeyCode key) {
        input_queue::AddKey(key, true);
        input_queue::AddKey(key, false);
        Step();
    }

    // Tells cards by their close button, so a banner with one counts as well.
    static int CardsUp() {
        return std::ranges::count_if(Widgets::List(), [](const ListedWidget& widget) {
            return widget.path.ends_with("/CloseAdvert");
        });
    }
};

TEST_F(HouseAdverts, ARewardIsPaidOnceInTheFrameAfterItIsEarnedAndNotWhenClosedEarly) {
    for (const Show show : {Video, RewardedInter}) {
        purse->payments = 0;
        (Ads().*show)(Payment());
        // One frame short of the three seconds a reward takes. Closing here forfeits it, and the
        // five seconds after show that it is not paid late.
        Step(3 * FramesPerSecond - 1);
        EXPECT_EQ(Seen("Countdown").value().text, "Reward in 1 s");
        Tap("CloseAdvert");
        Wait(5s);
        EXPECT_EQ(CardsUp(), 0);
        EXPECT_EQ(purse->payments, 0);

        // With no stay the card is closed in the very frame the payment is due; with five seconds
        // it is paid while the card is still up. Either way the total is one.
        for (const auto stay : {0s, 5s}) {
            purse->payments = 0;
            (Ads().*show)(Payment());
            Wait(3s);
            EXPECT_TRUE(Seen("Earned"));
            EXPECT_EQ(purse->payments, 0);
            Wait(stay);
            Tap("CloseAdvert");
            EXPECT_EQ(purse->payments, 1);
            Wait(5s);
            EXPECT_EQ(purse->payments, 1);
        }
    }
}

TEST_F(HouseAdverts, TheGameIsHeldUnderOneWhateverTheRulesMakeTheScale) {
    int physicsSteps = 0;
    AddObject("Body").Add<Probe>().onPhysicsStep = [&] { ++physicsSteps; };
    const auto& music = AddObject("Music").Add<AudioSource>("music_city").LoopWhileEnabled();
    Wait(1s);
    // Game time, physics and music are compared together, so any of them running on under the
    // advert breaks the equality.
    const auto progress = [&] { return std::tuple(Time::Now(), physicsSteps, music.PlayTime()); };
    const auto before = progress();

    Ads().ShowInterstitial();
    EXPECT_EQ(Time::Scale(), 1);
    // The hold is separate from the scale: Scale() still reads 1 under the advert, and raising it
    // to 2 must not set anything moving.
    Time::SetScale(2);
    Wait(2s);
    EXPECT_EQ(progress(), before);

    Tap("CloseAdvert");
    // With the frame spent on the tap this makes one real second. At scale 2 that is 2 s of game
    // time and about 100 physics steps, while the music, which ignores the scale, plays for 1 s.
    Step(FramesPerSecond - 1);
    EXPECT_NEAR(Time::Now() - std::get<0>(before), 2, 0.001);
    EXPECT_NEAR(physicsSteps - std::get<1>(before), 100, 1);
    EXPECT_NEAR(music.PlayTime() - std::get<2>(before), 1, 0.001);
}

TEST_F(HouseAdverts, AFullScreenOneTakesEveryFingerAndKey) {
    Object& canvas = theme::AddCanvas("Loading", theme::Tier::Loading);
    theme::AddCloseButton(canvas, "Pay").OnClick.Bind(*purse, &Purse::Pay);
    theme::AddActionButton(canvas, "Fire", {"bolt"}, {anchor::BottomRight, {-100, 100}});
    bool sawEscape = false;
    AddObject("Rule").Add<Probe>().onUpdate = [&] { sawEscape |= Input::IsKeyDown("Escape"); };
    // Finger 1 goes down before the advert and is not lifted; the taps below use finger 0.
    input_queue::AddTouch(1, TouchPhase::Down, Seen("Fire")->screenRect.Center());
    Step();
    EXPECT_EQ(Controls::Axis("Fire"), 1);

    Ads().ShowOpenAdIfAvailable();
    Tap("Pay");
    // The advert must let go of a control that was already held, not merely refuse new touches.
    EXPECT_EQ(Controls::Axis("Fire"), 0);
    // This press closes the card and goes no further: neither the rule nor the button beneath sees
    // it. The next one reaches that button.
    PressKey("Escape");
    EXPECT_EQ(CardsUp(), 0);
    EXPECT_EQ(purse->payments, 0);
    EXPECT_FALSE(sawEscape);

    PressKey("Escape");
    EXPECT_EQ(purse->payments, 1);
}

TEST_F(HouseAdverts, NoneIsPutOverAnotherOrTakesItsReward) {
    auto& other = AddObject("Other").Add<Purse>();
    // Subscribed, so that the return from the background below also tries to put up an advert.
    Ads()._appOpen->SubscribeEvent();
    Ads().ShowRewardedInterStitial(Payment());
    Wait(1s);
    Ads().ShowRewardedInterStitial({other, &Purse::Pay});
    Ads().ShowRewardedVideo({other, &Purse::Pay});
    Ads().ShowInterstitial();
    ComeBackFromTheBackground();
    // Past the three seconds, so the first advert's reward is earned and must go to its own
    // caller.
    Wait(4s);
    EXPECT_EQ(CardsUp(), 1);
    EXPECT_EQ(purse->payments, 1);
    EXPECT_EQ(other.payments, 0);

    Tap("Earned");
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable() && Ads().IsInterstitialAvailable());
    // The same return now does show an advert, so it was the card already up that kept it away
    // before.
    ComeBackFromTheBackground();
    EXPECT_EQ(CardsUp(), 1);
}

TEST_F(HouseAdverts, OneOutlastsItsSceneButPaysNoCallerThatIsGone) {
    bool paid = false;
    // The purse goes with its scene, which must cancel the payment. The lambda writes to a local
    // instead, so a wrong call could be seen.
    Ads().ShowRewardedVideo({*purse, [&] { paid = true; }});
    Scenes::Load("Next");
    Wait(4s);
    EXPECT_TRUE(Time::IsHeld());
    EXPECT_FALSE(paid);

    Tap("CloseAdvert");
    Wait(1s);
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
}

TEST_F(HouseAdverts, AClosedBannerLeavesNothingBehindAndTheNextCarriesAnotherTip) {
    // Lets anything left from the start settle before the objects are counted.
    Step();
    const int objects = ObjectCount();
    // Each banner carries the next tip in list order, beginning with the first, so the loop relies
    // on no banner having been shown before.
    for (const Tip& tip : Tips) {
        Ads().ShowSmartBanner();
        Step();
        EXPECT_EQ(Seen("Tip").value().text, tip.text);
        EXPECT_FALSE(Time::IsHeld());
        Tap("CloseAdvert");
        Step();
        EXPECT_FALSE(Ads().TopBannerBar->IsShown());
    }

    theme::AddDialog(theme::AddCanvas("Dialogs", theme::Tier::Dialog), "Paused", "pause", "Paused")
        .root.Show();
    Ads().ShowRectBanner1();
    Step();
    Tap("CloseAdvert");
    // Removes what was added for the dialog, so that any difference in the count is due to the
    // adverts.
    Destroy(*FindNamed("Dialogs"));
    Step();
    EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(HouseAdverts, WithNoFillNothingShowsNotEvenTheBar) {
    // Replaces the run that the constructor launched. Initialisation still succeeds without any
    // advert, so callers cannot take InitSucceded to mean that one is ready.
    Launch(AdvertProvider::None);
    Ads().ShowSmartBanner();
    Ads().ShowRewardedVideo(Payment());
    Ads().ShowOpenAdIfAvailable();
    Wait(5s);
    EXPECT_TRUE(Ads().InitSucceded);
    EXPECT_FALSE(Ads().IsInterstitialAvailable() || Ads().IsRewardedInterstitialAvailable());
    EXPECT_EQ(CardsUp(), 0);
    EXPECT_FALSE(Ads().TopBannerBar->IsShown());
    EXPECT_EQ(purse->payments, 0);
}

}  // namespace

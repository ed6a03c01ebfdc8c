/*
 * Checks the guide that leads the player through buying a gun: which step is shown, how quickly
 * steps may follow each other, and what is put away and given back around it. The fixture
 * furnishes a city with six plain steps, a touch blocker and a spotlight, and the tests move on
 * through NextStep or a lit control. NextStep holds a guard for half a real second after a step,
 * so a test has to wait before it asks for the next one.
 */
#include "gameplay/guides/shop_tutorial_gun_buy.h"

#include "frontend/shop/kavrin_shop.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/scene/find.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/toggle.h"

namespace {

using testing::Contains;
using testing::Not;

// Steps run from 0 to 5; asking for step 6, one past the last, ends the guide.
constexpr int StepCount = 6;

class GunGuide : public CityTest {
protected:
    // The guide with plain steps, its blocker and a spotlight, and the play screens that it puts away.
    static void FurnishGuide(Object& city, GameManager& manager) {
        manager.MasterUserInterface = city.AddChild("PlayUi");
        Object& canvas = city.AddChild("Guides");
        canvas.Add<Canvas>();
        auto& spotlight = canvas.Add<TutorialMaskScript>();
        Object& overlay = AddHiddenWidget(canvas, "Overlay").Self();
        Widget& hole = AddWidget(overlay, "Hole").Pin(anchor::Center, {}, {100, 100});
        // The dark picture covers the canvas, and this mask cuts the lit opening out of it when
        // the picture lies under the hole.
        hole.Add<Mask>().IsHole = true;
        spotlight.maskingUIParent = overlay;
        spotlight.unmaskedCircle = hole;
        spotlight.maskedBG = AddWidget(overlay, "Dark").CoverCanvas();
        auto& guide = city.Add<ShopTutorialGunBuy>();
        guide.BlockInputObj = city.AddHiddenChild("Blocker");
        for (int step = 0; step < StepCount; ++step) {
            Object& shown = AddHiddenWidget(overlay, "Step" + std::to_string(step)).Self();
            // Each step reports its own name as an event, so the tests can tell from the events
            // which steps were really entered.
            guide.buyGunStep.push_back(
                {.Shop_Steps = shown, .FireBaseEventString = "Step" + std::to_string(step)});
        }
    }

    // The furnishing has to be handed over before Begin, because the manager looks for the guide
    // when it is created. The shop is then shown, if the city has one, and stepped once so that
    // its tabs can be read.
    void BeginGuide(Options options = {}) {
        options.furnish = FurnishGuide;
        Begin(options);
        if (Ref<Object> shop = FindNamed("Shop")) shop->Show();
        Step();
    }

    static ShopTutorialGunBuy& Guide() { return *Manager().shopTutorialGunBuy; }
    static bool StepShown(int step) { return Shown(Guide().buyGunStep[step].Shop_Steps); }
    static bool Spotlit() { return TutorialMaskScript::instance->maskingUIParent->IsActive(); }
    static const Ref<Object>& Traffic() { return Manager().TrafficSystem; }
    // How much the shop's tabs show their backgrounds: clear while the guide runs.
    static float TabOpacity() {
        // Reads the first tab as a sample for all of them; the background is the parent of the
        // tab's check mark.
        const Ref<Toggle> tab = KavrinShop::Instance->shopUI.mainToggleItemsList[0]->Get<Toggle>();
        return tab->CheckMark()->Parent()->Get<Image>()->GetColor().a;
    }

    // Past the guard of the step before.
    void Ask(int step) {
        // The 0.6 s wait comes after the request, so the guard of this step has run out when the
        // method returns and the next request is accepted.
        Guide().NextStep(step);
        Wait(0.6s);
    }
};

TEST_F(GunGuide, TheGiftStartsItWithThePlayScreensAwayAndItsEndBringsThemAndTheCallsBackButNotTheTraffic) {
    BeginGuide();
    ASSERT_TRUE(Manager().shopTutorialGunBuy) << "found at the manager's creation";
    // Switched on first, so that finding it hidden afterwards is the guide's doing. The call timer
    // is stopped beforehand for the same reason: its release at the end can be seen.
    Traffic()->Show();
    Manager().CallTimerStop = true;
    Manager().CollectCoins_fun();
    EXPECT_FALSE(Shown(Manager().MasterUserInterface));
    EXPECT_TRUE(StepShown(0));
    EXPECT_TRUE(Spotlit());
    EXPECT_FALSE(Shown(Traffic()));
    EXPECT_THAT(events, Contains("shop_buy_gun_tut_Start"));
    EXPECT_THAT(events, Contains("Step0"));
    KavrinShop& shop = *KavrinShop::Instance;
    EXPECT_TRUE(shop.shopUI.notshowWatchadsButton) << "no advert for the gun";
    EXPECT_EQ(TabOpacity(), 0);

    // Collecting the coins has already entered step 0, whose guard must pass before the loop asks
    // for step 1.
    Wait(0.6s);
    for (int step = 1; step < StepCount; ++step) Ask(step);
    EXPECT_TRUE(StepShown(StepCount - 1));
    EXPECT_TRUE(Manager().CallTimerStop) << "the calls wait for the guide";
    // No wait is needed after this: the end clears the steps, the spotlight and the shop's changes
    // at once.
    Guide().NextStep(StepCount);
    for (int step = 0; step < StepCount; ++step) EXPECT_FALSE(StepShown(step)) << step;
    EXPECT_TRUE(Shown(Manager().MasterUserInterface));
    EXPECT_FALSE(Manager().CallTimerStop);
    EXPECT_FALSE(Spotlit());
    EXPECT_FALSE(shop.shopUI.notshowWatchadsButton);
    EXPECT_EQ(TabOpacity(), 1);
    EXPECT_THAT(events, Contains("shop_buy_gun_tut_Comp"));
    EXPECT_FALSE(Shown(Traffic())) << "the way back to the city brings the traffic";
}

// The shop stops the game's time; the guard must still let go of the guide.
TEST_F(GunGuide, ASecondRequestWithinHalfASecondIsDroppedAndTheGuardLetsGoInRealTimeWhileTimeStands) {
    BeginGuide();
    Time::SetScale(0);
    Guide().NextStep(0);
    Guide().NextStep(1);
    EXPECT_TRUE(StepShown(0));
    EXPECT_FALSE(StepShown(1));
    // The request at 0.4 s is refused and the one at 0.6 s accepted. A refused request therefore
    // must not start the guard again, or it would hold until 0.9 s.
    Wait(0.4s);
    Guide().NextStep(1);
    EXPECT_FALSE(StepShown(1)) << "still within the half second";
    Wait(0.2s);
    Guide().NextStep(1);
    EXPECT_TRUE(StepShown(1));
    EXPECT_FALSE(StepShown(0));
    EXPECT_THAT(events, Not(Contains("Step2")));
}

TEST_F(GunGuide, AfterThePurchaseEveryTouchIsTakenForTwoRealSecondsBeforeTheBackStepShows) {
    BeginGuide();
    Ask(3);
    Time::SetScale(0);
    // Step 3 goes away at once, but step 4 is held back. It is still missing at 1.9 s and there at
    // 2.05 s, which brackets the two seconds, and time is stopped so that only real time can bring
    // it.
    Guide().NextStep(ShopTutorialGunBuy::PurchaseStep);
    EXPECT_TRUE(Shown(Guide().BlockInputObj));
    EXPECT_FALSE(StepShown(3));
    Wait(1.9s);
    EXPECT_FALSE(StepShown(4));
    EXPECT_FALSE(Spotlit()) << "the purchase is seen in full";
    Wait(0.15s);
    EXPECT_TRUE(StepShown(4));
    EXPECT_TRUE(Spotlit());
    EXPECT_FALSE(Shown(Guide().BlockInputObj));
}

// The lit control is another screen's own: its press moves the guide on, but not while the guard holds.
TEST_F(GunGuide, ALitControlsPressMovesTheGuideOnAndTheLightIsShutWhileTheGuardHolds) {
    BeginGuide();
    Object& screen = AddObject("Screen");
    screen.Add<Canvas>();
    Object& tab = AddWidget(screen, "Tab").Pin(anchor::Left, {40, 0}, {200, 64}).Self();
    auto& toggle = tab.Add<Toggle>();
    // The control sits on a canvas outside the guide, so the step needs this component to point
    // the spotlight at it and to pass its press on to NextStep, here with step 2.
    auto& lit = Guide().buyGunStep[1].Shop_Steps->Add<GuideLitControl>();
    lit.control = Widget::Of(tab);
    lit.guide = Guide();
    lit.OnPressed.Add(Guide(), &ShopTutorialGunBuy::NextStep, 2);
    Ask(0);
    Guide().NextStep(1);
    Step();
    const TutorialMaskScript& spotlight = *TutorialMaskScript::instance;
    // While the guard holds, the dark picture hangs directly under the overlay, outside the hole's
    // mask, so nothing is cut out of it. Once the guard is over it moves under the hole and the
    // tab is lit.
    EXPECT_EQ(spotlight.maskedBG->Self().Parent(), spotlight.maskingUIParent) << "the whole screen dark";
    Wait(0.6s);
    EXPECT_EQ(spotlight.maskedBG->Self().Parent().Ptr(), &spotlight.unmaskedCircle->Self());
    EXPECT_THAT(spotlight.unmaskedCircle->ScreenRect().min, IsNear(Widget::Of(tab).ScreenRect().min, 0.01f));

    toggle.SetOn(true);
    EXPECT_TRUE(StepShown(2));
    toggle.SetOn(false);
    toggle.SetOn(true);
    Wait(0.6s);
    EXPECT_TRUE(StepShown(2)) << "a step gone no longer hears its control";
}

// The phone's memory, the record's traffic switch, and whether the traffic is shown before and
// after the way back.
struct TrafficCase {
    int memoryMb;
    int remote;
    bool before;
    bool after;
};

// A phone with no more than 2048 MB keeps the city empty, whatever the record says.
class GunGuideWayBack : public GunGuide, public testing::WithParamInterface<TrafficCase> {};

TEST_P(GunGuideWayBack, TheWayBackSwitchesTheTrafficByTheRecordAndTheMemory) {
    const TrafficCase& c = GetParam();
    BeginGuide({.memoryMb = c.memoryMb, .traffic = c.remote});
    // Each case starts from the opposite of what it expects, so a call that did nothing would
    // fail.
    Traffic()->SetActive(c.before);
    Guide().Shop_back();
    EXPECT_EQ(Shown(Traffic()), c.after);
}

// With 4096 MB and the switch on, the traffic comes on. Exactly 2048 MB still counts as too little
// and turns it off even with the switch on.
INSTANTIATE_TEST_SUITE_P(Memory, GunGuideWayBack,
                         testing::Values(TrafficCase{4096, 1, false, true}, TrafficCase{2048, 1, true, false},
                                         TrafficCase{2048, 0, true, false}));

}  // namespace

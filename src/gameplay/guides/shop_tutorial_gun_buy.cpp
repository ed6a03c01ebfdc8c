#include "gameplay/guides/shop_tutorial_gun_buy.h"

#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"

namespace {

void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

KavrinShop* Shop() { return KavrinShop::Instance.Ptr(); }

// The shop offers no advert for the gun while the guide wants it bought with the gift.
void OfferAdvertBuy(bool offer) {
    KavrinShop* shop = Shop();
    if (!shop) return;
    if (shop->shopUI.buyButton_WatchAds) shop->shopUI.buyButton_WatchAds->Self().SetActive(offer);
    shop->shopUI.notshowWatchadsButton = !offer;
}

// The tabs' backgrounds and the marks of the chosen tab and item, which the guide took away to light one
// control at a time; the lasting shop keeps them into every later scene.
void GiveTheTabsBack(KavrinShop& shop) {
    shop.ShopBtnRig_alfa(255);
    const auto markChoice = [](const Ref<Toggle>& toggle) {
        if (toggle && toggle->CheckMark()) toggle->CheckMark()->SetActive(toggle->IsOn());
    };
    for (const Ref<KVShop::MainToggleItem>& tab : shop.shopUI.mainToggleItemsList) {
        if (!tab) continue;
        markChoice(tab->Get<Toggle>());
        for (const Ref<Toggle>& item : tab->subCategoryTogglesList) markChoice(item);
    }
}

void ShowSpotlight() {
    if (TutorialMaskScript::instance) Switch(TutorialMaskScript::instance->maskingUIParent, true);
}

}  // namespace

void ShopTutorialGunBuy::NextStep(int currentstep) {
    if (currentstep < 0) return;
    Temp = currentstep;
    if (btn_Pressed) return;
    // Held before the step shows, so that its control starts out waiting.
    btn_Pressed = true;
    StartRoutine(ReleaseGuard());
    HideSteps();
    if (currentstep < static_cast<int>(buyGunStep.size())) {
        running = true;
        ShowStep(currentstep);
    } else {
        Finish();
    }
}

void ShopTutorialGunBuy::HideSteps() {
    for (const BuyGunStep& step : buyGunStep) Switch(step.Shop_Steps, false);
}

void ShopTutorialGunBuy::ShowStep(int currentstep) {
    const BuyGunStep& step = buyGunStep[currentstep];
    if (GameManager::Instance) {
        const Ref<Object>& traffic = GameManager::Instance->TrafficSystem;
        if (traffic && traffic->IsActive()) traffic->Hide();
    }
    OfferAdvertBuy(false);
    if (SoundManager::Instance && SoundManager::Instance->ShopTutorialSounds) {
        if (Ref<AudioSource> voice = SoundManager::Instance->ShopTutorialSounds->Get<AudioSource>()) {
            voice->Loop = false;
            voice->Play(step.StepVoiceOver);
        }
    }
    if (!step.FireBaseEventString.empty()) FbAnalytics::Instance().LogEvent(step.FireBaseEventString);
    if (currentstep == PurchaseStep) {
        // The spotlight goes while the purchase is celebrated; no finger lands meanwhile.
        if (TutorialMaskScript::instance) TutorialMaskScript::instance->DisableMask();
        Switch(BlockInputObj, true);
        StartRoutine(ShowAfterPurchase(currentstep));
        return;
    }
    ShowSpotlight();
    Switch(step.Shop_Steps, true);
}

Routine ShopTutorialGunBuy::ShowAfterPurchase(int step) {
    co_await RealSeconds(PurchaseWait);
    // A later request may have moved the guide on, or ended it, meanwhile.
    if (!running || Temp != step) {
        Switch(BlockInputObj, false);
        co_return;
    }
    ShowSpotlight();
    Switch(buyGunStep[step].Shop_Steps, true);
    Switch(BlockInputObj, false);
}

// The traffic stays as the guide left it: the way back to the city decides it.
void ShopTutorialGunBuy::Finish() {
    running = false;
    Switch(BlockInputObj, false);
    if (KavrinShop* shop = Shop()) GiveTheTabsBack(*shop);
    if (GameManager::Instance) {
        Switch(GameManager::Instance->MasterUserInterface, true);
        GameManager::Instance->CallTimerStop = false;
    }
    if (SoundManager::Instance) Switch(SoundManager::Instance->NextQuestComingSound, true);
    FbAnalytics::Instance().LogEvent("shop_buy_gun_tut_Comp");
    OfferAdvertBuy(true);
    if (TutorialMaskScript::instance) TutorialMaskScript::instance->DisableMask();
}

// The advert's buy button comes back as the chosen item has it, not as the guide's end shows it.
void ShopTutorialGunBuy::OnDestroy() {
    KavrinShop* shop = Shop();
    if (!running || !shop) return;
    GiveTheTabsBack(*shop);
    shop->shopUI.notshowWatchadsButton = false;
    if (shop->selectedItem) shop->UpdateButtons(*shop->selectedItem);
}

// The shop stops the game's time while the guide runs in it, so the guard is let go in real time; in game
// time it would hold until the shop closed, and every press in the shop would be lost.
Routine ShopTutorialGunBuy::ReleaseGuard() {
    co_await RealSeconds(StepGuard);
    Delay_fun();
}

void ShopTutorialGunBuy::Delay_fun() {
    if (Temp == 1 && Shop()) Shop()->PlayScrollHintAnimation(KVShop::isScroll::Down);
    btn_Pressed = false;
}

void ShopTutorialGunBuy::mainToogle() {
    KavrinShop* shop = Shop();
    if (!shop) return;
    shop->UnselcetToggle(true, 0);
    shop->mainItmem_Toggle();
    shop->TestFunTutorial();
}

void ShopTutorialGunBuy::SubToggle() {
    KavrinShop* shop = Shop();
    if (!shop) return;
    shop->UnselcetToggle(true, 1);
    shop->SubCategry_Toggle();
    shop->Tutorial_SubCat_fun();
}

void ShopTutorialGunBuy::BuyGun_tutorial() {
    if (KavrinShop* shop = Shop()) shop->Buy_tutorial();
}

void ShopTutorialGunBuy::Shop_back() {
    GameManager* manager = GameManager::Instance.Ptr();
    if (manager && manager->TrafficSystem && MorvaneDataManager::Instance && RemoteData().Traffic_OnOFF == 1)
        manager->TrafficSystem->SetActive(GameManager::HasMemoryForTraffic());
    if (KavrinShop* shop = Shop()) shop->Back_Tutorial();
    if (manager && manager->MapUI && manager->MapUI->mapUI.MapQuest) manager->MapUI->mapUI.MapQuest->Show();
}

void ShopTutorialGunBuy::HideNext() {
    if (KavrinShop* shop = Shop()) shop->UpdateButtonsGP();
}

void GuideLitControl::OnEnable() {
    Switch(putAway, false);
    list = nullptr;
    for (Ref<Object> around = control ? control->Self().Parent() : nullptr; around && !list;
         around = around->Parent())
        list = around->Get<ScrollView>();
    if (list) listAt = Widget::Of(list->Content()).Offset();
    Follow();
    if (!control) return;
    if (Ref<Button> button = control->Get<Button>()) button->OnClick.Add(*this, &GuideLitControl::Pressed);
    if (Ref<Toggle> toggle = control->Get<Toggle>())
        toggle->OnValueChanged.Add(*this, &GuideLitControl::Toggled);
}

void GuideLitControl::OnDisable() {
    Switch(putAway, true);
    if (!control) return;
    if (Ref<Button> button = control->Get<Button>()) button->OnClick.Remove(*this, &GuideLitControl::Pressed);
    if (Ref<Toggle> toggle = control->Get<Toggle>())
        toggle->OnValueChanged.Remove(*this, &GuideLitControl::Toggled);
}

// Each frame, so that the light follows a control that moves, or that its screen shows only now.
void GuideLitControl::OnUpdate() { Follow(); }

void GuideLitControl::Follow() {
    TutorialMaskScript* spotlight = TutorialMaskScript::instance.Ptr();
    if (!control || !spotlight) return;
    const bool waiting = guide && guide->btn_Pressed;
    // A control of the step's own stands over the darkness, which cannot keep fingers off it: it waits
    // out of sight instead.
    if (control->Self().IsWithin(Self())) control->Self().SetActive(!waiting);
    const bool lit = !waiting && control->Self().IsActive();
    if (ring) {
        ring->Self().SetActive(lit);
        const Rect around = control->ScreenRect();
        if (lit) ring->SetScreenRect({around.min - ringMargin, around.max + ringMargin});
    }
    if (lit) {
        HoldTheList();
        return spotlight->EnableMaskOnlyTransform(*control);
    }
    // Until then the darkness is whole, under the step's words.
    if (spotlight->maskedBG && spotlight->maskingUIParent) {
        Object& dark = spotlight->maskedBG->Self();
        if (dark.Parent() != spotlight->maskingUIParent)
            dark.SetParent(spotlight->maskingUIParent, Keep::LocalPose);
        dark.SetSiblingIndex(0);
        spotlight->maskingUIParent->Show();
    }
}

namespace {

// What a list's content must move on the screen, each way, for `lit` to be seen whole in `window`.
Vec2 ShiftToShow(const Rect& window, const Rect& lit) {
    return glm::max(window.min - lit.min, Vec2(0)) + glm::min(window.max - lit.max, Vec2(0));
}

}  // namespace

// Undoes any drag. A control that stands outside the list's window, since the list was scrolled before the
// step showed, is brought back with the list to its start, where the step's words point, and further if
// even that does not show it.
void GuideLitControl::HoldTheList() {
    if (!list) return;
    list->Stop();
    Widget& content = Widget::Of(list->Content());
    content.SetOffset(listAt);
    const Rect window = list->GetWidget().ScreenRect();
    if (ShiftToShow(window, control->ScreenRect()) == Vec2(0)) return;
    content.SetOffset(listAt = Vec2(0));
    const Rect lit = control->ScreenRect();
    const Vec2 size = control->Size();
    if (size.x > 0 && size.y > 0) content.SetOffset(listAt += ShiftToShow(window, lit) * size / lit.Size());
}

// What the press sets off may make the control report again while it is heard.
void GuideLitControl::Pressed() {
    if (pressing) return;
    pressing = true;
    OnPressed.Raise();
    pressing = false;
}

// The first visit's guide to buying a gun: after the agent's gift the player is led, one press at a time,
// into the shop, to the pistols, to the pistol that the gift pays for, to its purchase and back to the city.
// Each step lights one control under the spotlight and speaks its line; the lit control's press does what
// it always does, and the step's own listeners press the shop's guide operations and move the guide on.
// While it runs the city's traffic is off and the shop offers no advert for the gun.
//
//     if (GameManager::Instance->shopTutorialGunBuy) GameManager::Instance->shopTutorialGunBuy->NextStep(0);
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class ScrollView;
class Widget;

struct BuyGunStep {
    AudioClip StepVoiceOver;
    // The step's lit control and its words.
    Ref<Object> Shop_Steps;
    std::string FireBaseEventString;
};

class ShopTutorialGunBuy : public Component {
public:
    // Requests closer together than this are dropped, so that a double tap shows one step. Real seconds:
    // the shop stops the game's time while the guide runs in it.
    static constexpr float StepGuard = 0.5f;
    // The step after the purchase lets the news of it be seen first.
    static constexpr int PurchaseStep = 4;
    static constexpr float PurchaseWait = 2;

    std::vector<BuyGunStep> buyGunStep;
    // Over the whole screen, taking every touch while the purchase step waits.
    Ref<Object> BlockInputObj;
    bool btn_Pressed = false;
    // The step last asked for.
    int Temp = 0;

    // Shows step `currentstep`; past the last one the guide ends.
    void NextStep(int currentstep);
    // The pistols, as the guide wants them shown.
    void mainToogle();
    // The pistol at place 1, chosen and put in hand.
    void SubToggle();
    void BuyGun_tutorial();
    // The traffic as the city would have it, and out of the shop.
    void Shop_back();
    // Only the coins' buy button is left beside the gun.
    void HideNext();
    void Delay_fun();

    // Whether a step is on screen or about to be.
    bool Running() const { return running; }

private:
    // Left unfinished, as when the countdown to the secret mode takes the player away, the guide gives
    // the lasting shop back as it found it.
    void OnDestroy() override;
    void HideSteps();
    void ShowStep(int step);
    void Finish();
    Routine ShowAfterPurchase(int step);
    Routine ReleaseGuard();

    bool running = false;
};

// Holds the city's guide canvases for the scene; it does nothing itself.
class ShopTutorialManager : public Component {
public:
    Ref<Object> TutorialCanvasBg, Step1Object;
};

// On a step's object: while the step shows, the spotlight stays fitted over `control`, which may be any
// screen's own widget, and a press of that control (a click, or a toggle's report) raises `OnPressed`.
// While `guide` takes no requests the light is shut, so that no press of the control is lost to it. A list
// that the control scrolls in shows it and keeps still while it is lit: a control scrolled out of sight, or
// dragged into the darkness, would leave nothing to touch.
class GuideLitControl : public Component {
public:
    Ref<Widget> control;
    Ref<ShopTutorialGunBuy> guide;
    // Put away while the step shows, and back after it: another guide's words on the same spotlight.
    Ref<Object> putAway;
    // Drawn round the control while it is lit, `ringMargin` outside it.
    Ref<Widget> ring;
    float ringMargin = 6;
    Event<> OnPressed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Follow();
    void Pressed();
    void Toggled(bool /*on*/) { Pressed(); }
    void HoldTheList();

    bool pressing = false;
    Ref<ScrollView> list;
    Vec2 listAt;
};

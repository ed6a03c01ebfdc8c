// The intro's scene: it plays the intro cut scene for a set time, offers a skip as the remote record says,
// reports progress every 30 s, and then hands over to the scene's loader. Content builds the cut scene, the
// skip offers and the loading pictures, fills the references and binds the five event lists and the buttons:
//
//     manager.InvockFunction.Bind(manager, &MainCutscenManager::InlizeMainCutscen);
//     manager.StartFunction.Bind(manager, &MainCutscenManager::LoadMainCutscen);
//     manager.CutscenSkipTimerComplete.Bind(manager, &MainCutscenManager::SkipTimerEnd);
//     manager.CutScenComplete.Bind(manager, &MainCutscenManager::EndMainCutscen);
//
// The skip modes, by `MCSRewardAdOnOff`: 1 counts `MCSSkipTime` down on the first run, and then offers a skip
// for an advert (`MCSPorB` 0) or a direct one (`MCSPorB` 1); 2 offers a free skip 5 s in; 3 plays nothing.
// Once the intro has been seen, its skip is free and offered from the start. Keep the offers and the dialogs
// on this component's object: it goes off at the hand-over, and they go with it.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Text;

class MainCutscenManager : public Component {
public:
    // The free skip of mode 2 comes this long after the start; the intro itself waits for half a second.
    static constexpr float FreeSkipDelay = 5, StartDelay = .5f;
    static constexpr int ProgressStep = 30;
    // The second loading picture stays this long before the loader comes.
    static constexpr float HandOverDelay = 4;

    // Seconds of intro reported so far.
    int time = 0;
    // Aimed at the next scene.
    Ref<Object> Loader;
    bool SkipPressed = false;
    float cutSceneTime = 40;
    Ref<Object> MainCutscen;
    // The loading pictures before the cut scene and after it.
    Ref<Object> DummyLoading, DummyLoadingFOrad;
    // The free skip of mode 2.
    Ref<Object> skipwithOut_ad;
    // With a button. It opens the advert's offer on the first run, and skips for free after it.
    Ref<Object> SkipButton;
    Ref<Object> DirectSkipButton;
    bool DirectSkipButtonOn_off = false;
    Ref<Object> WatchVideoPanal, adNotAvaible, RewaredBar;
    Ref<Object> timerTextBg;
    Ref<Text> TimerText;
    float currentTime = 0;
    bool isTimercomplete = false;

    Event<> InvockFunction;  // at creation
    Event<> StartFunction;   // at the scene's start
    Event<> CutscenStart;    // as the cut scene begins
    Event<>
        CutscenSkipTimerComplete;  // every frame once mode 1's countdown has run out, until `SkipTimerEnd`
    Event<> CutScenComplete;       // `cutSceneTime` after the cut scene began

    void InlizeMainCutscen();
    void LoadMainCutscen();
    void EndCutscen();
    void EndMainCutscen();
    void SkipTimerEnd();
    void OnSkipButtonClick();
    // The offer's watch button.
    void SkipButtonLogic();
    void BackToCutscen();
    void Skip();
    void SkipWithOutAd();
    void LoadingEnd();
    void LoadWithDelay();
    void ChangeQualitySetting(int Index);
    void BannerShow() {}
    void counttimeEvent();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine StartCutscen();
    void ShowBannersForPlay();
    void PauseFilmSounds(bool paused);
    void HandOver();
};

// Reports the intro's start and end, and hides a canvas a while after the start.
class CutscenManager : public Component {
public:
    Ref<Object> DummyCancvas;
    float Timeis = 0;

    // Bound to the intro's end.
    void MainCutScenEnd();

private:
    void OnStart() override;
    Routine HideDummy();
};

// On a video or the logo: the cut scene's music and caption buttons give way to it when it is shown.
class hideOnvideoLogo : public Component {
    void OnEnable() override;
};

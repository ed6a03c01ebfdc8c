// The training yard's pause panel (resume, restart, home) and its skip offer, which the remote record picks
// by `TTRewardAdOnOff`: 1, a countdown on the first run and then a skip control that costs a rewarded advert
// (free once the yard has been left before); 2, a free skip button from the start; anything else, none.
// Restart, home and skip hand over to a loader, which needs time running, so they set the time scale to 1.
#pragma once

#include "core/loading/game_scene.h"
#include "platform/scene/component.h"

class Text;

class SkipManagerTutorial : public Component {
public:
    // Modes of `TTRewardAdOnOff`, and kinds of `TTPorB`.
    static constexpr int SkipAfterCountdown = 1, SkipForFree = 2;
    static constexpr int TapArea = 0, SkipButtonKind = 1;
    // The pause's interstitial waits this long, in real seconds.
    static constexpr float PauseAdvertDelay = 1;

    // Its first child carries the `loadingManager`.
    Ref<Object> Loader;
    Ref<Object> PausePanel, PauseButton;
    Ref<Object> SkipButton, SkipButtonWithOut_Ad;
    Ref<Object> WatchVideoPanal, adNotAvaible;
    Ref<Object> timerTextBg;
    Ref<Text> TimerText;
    Ref<Object> RewaredBar;
    float currentTime = 0;
    bool isTimercomplete = false;
    Ref<Object> TapToSkip;

    void Pause();
    void Resume();
    void Restart();
    void Home();
    void OnSkipButtonClick();
    // The skip itself, and the rewarded advert's reward.
    void SkipTutorial();
    void SkipButtonLogic();
    void BackToCutscen();
    Routine Adsshow();

private:
    void OnCreate() override;
    void OnUpdate() override;
    // The tap area for `TTPorB` 0, the button for 1, nothing for any other kind.
    void ShowSkipControl(int kind);
    void Leave(GameScene scene);
};

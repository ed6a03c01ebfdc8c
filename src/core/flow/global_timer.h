// The overlay that lasts across scenes: it counts down the play time until the secret mode unlocks, and holds
// that mode's pause, end and loading screens. The launch chain switches it on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class CanvasGroup;
class Text;

// Where the badge goes in one scene.
struct TimerAnchors {
    std::string name;
    // The badge's spot there, on the badge's canvas: the badge moves into it and fills it.
    Ref<Object> RectTrans;
};

class GlobalTimer : public Component {
public:
    static inline Ref<GlobalTimer> Instance;

    Ref<CanvasGroup> _CanvasGroup;
    Ref<Object> TimerImage;
    Ref<Text> TimerText;
    std::vector<TimerAnchors> timerImageAnchors;

    bool IsTimerStop = false;
    double maxGlobalTimer = 0;
    double currentGlobalTimer = 0;

    int secretModeIndex = 0;
    Ref<Object> pauseScreen;
    // Only covers the wait.
    Ref<Object> loadingScreen;
    // A loader. `Home` aims its panel 3 s after showing it, so that must take longer to fill.
    Ref<Object> loadingScreen1;
    Ref<Object> OkButton;
    Ref<Object> UnlockedPopup;
    // The secret mode shows these two.
    Ref<Object> failedScreen;
    Ref<Object> completePopUp1;
    bool IsLoading = false;

    // What is left, as "mm:ss". Whole hours are left out.
    std::string RemainingText() const;
    // Shows the overlay, or makes it unseen and lets touches through.
    void OpacityTime(bool visible);
    // At this scene's anchor, if it has one.
    void PlaceBadge();

    // Unlocks the secret mode, says so, and then loads it.
    void LoadSM();
    void LoadSecretMode();

    // For buttons.
    void PauseGame();
    void ResumeGame();
    void RestartGame();
    void Home();
    void LoadMainGamePlay();
    void LoadGamePlayWithTime(float seconds) { CallAfter(seconds, &GlobalTimer::LoadMainGamePlay); }
    void EnableObjectWithTime(float realSeconds) { StartRoutine(ShowOkButton(realSeconds)); }
    // The scene's advert break, after that many seconds of game time.
    void CallAdWithDelay(float seconds) { CallAfter(seconds, &GlobalTimer::StartAdBreak); }
    void StopCallTimer(bool stop);
    void RectHideFun();
    // As a switch would have it: true enables every audio source, false disables them.
    void DisableAllSounds(bool enabled);
    void SetBool(bool loading) { IsLoading = loading; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    int64_t RemainingSeconds() const;
    void EnterScene();
    void LeavePauseFor(Object& screen);
    void ReloadSecretMode();
    void LoadMainMenu();
    void StartAdBreak();
    Routine ShowOkButton(float realSeconds);

    int64_t shownSeconds = -1;
};

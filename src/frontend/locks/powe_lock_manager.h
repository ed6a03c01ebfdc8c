// Padlocks over some of the heads-up buttons, which a rewarded advert opens for good. The remote record says
// how many of two groups to show: the first from index 0, the second from `PlayerIndex`. A padlock's button
// calls `LockButtonClick_Fun` with its index, which fills the second set of the shared offer dialogs; the
// reward stores "Lock" + the index, and that padlock never shows again.
//
//     button.OnClick.Bind(locks, &PoweLockManager::LockButtonClick_Fun, index);
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class Text;

class PoweLockManager : public Component {
public:
    // The most padlocks that one group may show.
    static constexpr int GroupLimit = 12;
    // Scaled seconds that the reward's dialog stays.
    static constexpr float RewardSeconds = 2;

    static inline Ref<PoweLockManager> Instance;

    // By index; each carries a `Lockinfo`.
    std::vector<Ref<Object>> PowerLock;
    int CurrentCickButtonId = 0;
    int PlayerIndex = 12;
    // The 3-2-1 panel before a rewarded interstitial.
    Ref<Object> RewardedInterstialAdPanel;
    Ref<Text> RewardedInterstialAdPanelText;
    bool startAd = false;

    void LockButtonClick_Fun(int Id);
    void ShowRewarded_ad();
    void OnAdcomplete();
    void RewardedBar();
    void ShowInterstialRewardedAd();
    void CloseADDPanel();

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowLock(int index);
    Routine CountDown();
};

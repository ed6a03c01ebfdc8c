// The main menu's controller: the coins and XP, Play (which opens the shop, the hero selection), the mode
// selection after the shop's Continue, and the launch of the chosen mode through the loading panel. It also
// pays for adverts, counts the adverts that unlock the secret mode and opens the links.
//
//     MainMenu::Instance->UpdateEconomy();  // after anything changed the stored coins
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class Animator;
class AudioSource;
class ScrollView;
class Text;

class MainMenu : public Component {
public:
    static inline Ref<MainMenu> Instance;
    // Asks the shop to open.
    static inline Event<> MainmenuClickedEvent;

    Ref<Object> MainMenuWindow, TopBar;
    Ref<Text> HeaderText;
    std::string CoinsKey = "Coins", XPKey = "XP";
    Ref<Text> CoinsText, XPText;
    Ref<Object> MainMenuCamera;
    // Its first child carries the loading manager.
    Ref<Object> Loading;
    Ref<Object> DummyLoading;
    Ref<Object> CoinsDialogBox, XPDialogBox, VideoNotAvailableDialogBox, ShopDialogBox;
    Ref<Object> RewardBox;
    Ref<Text> RewardBoxText;
    std::string RateUsLink, MoreGamesLink, PrivacyPolicyLink;
    Ref<AudioSource> SoundPlayer;
    AudioClip ClickSound;
    Ref<Object> ModeSelectionWindow, ModeSelectionCamera;
    Ref<Object> SecretModeLock, BossModeLock;
    Ref<Object> ModeSelectionBtn;
    Ref<Object> Modeselection_sm;
    Ref<Text> Modeselection_sm_Text;
    Ref<Object> adsDummy_;
    Ref<ScrollView> ModesScrollRect;
    Ref<Object> sPECIALrEWARD;
    Ref<Text> ModeUnlockNoText;
    int TotalAds = 0;
    Ref<Object> Adwatch;
    std::vector<Ref<Object>> selectionImages;
    std::vector<Ref<Animator>> ModeCardAnimators;
    Ref<Object> NextButton;
    // 0 the open world, 1 the secret mode, 2 the boss fight.
    int currentModNumber = 0;

    // From the shop.
    void SwitchToModeSelection();
    void BackToMainMenu();
    void UpdateEconomy();

    // From the buttons.
    void SwitchToRobotSelection();
    void ModSelection(int a);
    void NextScene();
    void AddCoinsRequest();
    void AddXPRequest();
    void AddCoins();
    void AddXP();
    void CheckSpecialReward();
    void CheckSpecialReward1();
    void WatchSpecialReward();
    void RateUs();
    void MoreGames();
    void PrivacyPolicy();
    void Shop();
    void PlayClickSound();
    void ModeSelectionScrollViewPositionChanger(float v);
    void ResumeTime();

    // Refuses, with a logged error, a change that would take the value below 0.
    void ChangeEconomy(const std::string& key, int change, bool add);
    void ChangeHeader(const std::string& text);
    Routine Adsshow();
    void NC1() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void SwitchToOpenWorld();
    void SwitchToSecretMode();
    void SwitchToBossMode();
    void loadSecretMode_withDelay();
    void ApplyBannerRuleBeforePlay();
    void AddCoinsByVideo();
    void AddXPByVideo();
    void WatchSpecialRewardCom();
    void LoadScene(int gameScene);
    // Whether the card may be played: unlocked, and its scene in this build.
    static bool IsPlayable(int mode);
    void ShowLock(int mode, bool shown) const;
};

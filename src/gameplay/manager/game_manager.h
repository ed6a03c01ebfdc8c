// The hub of the open world. It owns the play state that more than one system reads (health, energy, the call
// timers and their stop flags), holds the heads-up display's canvases and panels, and offers the operations
// through which enemies, pick-ups, abilities and screens act on that state. It ends with its scene, so
// whoever lasts longer asks whether there is one. One source file per flow: start-up and the frame, vitals,
// pause and the ways out, the controls, the city's traffic, the rewards and hints, the screens.
//
//     if (GameManager::Instance) GameManager::Instance->PlayerDamage(10);
//
// Any scene reference may be missing; an operation then leaves that one thing alone.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/render/sky.h"
#include "platform/scene/component.h"

class Button;
class GameUI;
class HudPanelHandler;
class Image;
class Model;
class Text;
class TouchButton;

class GameManager : public Component {
public:
    // Frames that the hurt overlay stays after each hit.
    static constexpr int HurtFrames = 90;
    static constexpr int MaximumEnergy = 1000;
    // Phones with no more memory than this get no traffic: it would not fit beside the city.
    static constexpr int TrafficMemoryMb = 2048;
    // The failed screen follows death after this long, so that the fall is seen.
    static constexpr float FailedScreenDelay = 5;
    // The cover hides the wait before the loader, which shows the restart button has been heard.
    static constexpr float ExitDelay = 3;
    // The pause advert waits for the pause screen to be seen first; real seconds.
    static constexpr float PauseAdvertDelay = 0.5f;
    // The city's traffic comes in three stages, so that one frame does not carry the whole crowd.
    static constexpr float TrafficFirstWait = 5, TrafficStageWait = 3;
    // Music is turned down while the first-run tour may talk over it.
    static constexpr float TourMusicVolume = 0.04f;
    static constexpr float RotateAtStartDelay = 0.4f;
    // Play time is reported every minute.
    static constexpr float AnalyticsPeriod = 60;
    static constexpr int GunAtStart = 4;
    static constexpr int EnergyHint = 4;

    // Set at creation with no duplicate check: the newest wins.
    static inline Ref<GameManager> Instance;
    // Raised by `DisbaleButtonsInput`: the special attacks drop their held input.
    static inline Event<> OnDisableAbility;

    // Vitals. `Health` may go below 0; `Energy` stays within 0..1000.
    int Health = 0;
    Ref<Object> HurtScreen;
    // Frames that the hurt overlay stays up.
    int HurtScreenTimer = 120;
    float HealthUnit = 0;
    Ref<Image> HealthFiller;
    bool Dead = false;
    bool PlayerInvincible = false;
    int Energy = MaximumEnergy;
    float EnergyUnit = 0.001f;
    Ref<Object> EnergyShield;
    Ref<Button> EnergyLightningButton;
    // Carries the jump control's `Image`; `JumpButton` carries its `TouchButton`.
    Ref<Object> JumpButtonSprite;
    Ref<Object> JumpButton;
    Ref<Object> HealthUpTextFlash, EnergyUpTextFlash;
    Ref<Object> HealthPickUpObject;
    bool HealthPickUpActive = false;
    Ref<Object> DeathScreen, FailedScreen, PassedScreen, PauseScreen;
    Ref<Object> BloodSpatter, HealthReviveParticles, TransformationParticles;

    // Economy display.
    Ref<Text> CoinsText, XpText;
    int Coins = 0, XP = 0;
    Ref<HudPanelHandler> hudPanelHandler;
    Ref<Object> CoinsFlashText, XPFlashText, RespectFlashText;
    int KillPoints = 0;
    int EnemyKillCount = 0;

    // Canvases and panels.
    Ref<Object> MasterUserInterface, AllPlayerControls, UserInterface, IndicatorCanvas, PlayerInterface,
        AllControls, NavigationInterface, InventoryInterface, HudCanvas, MapCanvas, MiniMapSmallCanvas,
        StartScreen, ShopBtn, MapQuestButton, Loader, DumyLoading, PopUpScreen, InteractableTutorialWindow;
    Ref<Text> PopUpScreenText, InteractableTutorialText;
    Ref<Button> PopUpScreenButton;
    Ref<GameUI> MapUI;
    bool MapNavigationActive = false;
    Ref<Object> BigMap;
    // When set, the city's hints show on every use instead of once.
    bool DeveloperTutorialWindowOverride = false;

    // The call countdowns and what holds them.
    Ref<Object> CallScreen, FirstCallBox;
    float CallScreenTimeFirstTime = 0;
    float CallScreenTime = 0;
    float _CallScreenTimeDefault = 0;
    bool CallScreenFirstTimeActive = false;
    bool CallScreenTimeActive = false;
    // Freezes both countdowns and blocks the first call and death.
    bool CallTimerStop = false;
    // Holds both countdowns, nothing else.
    bool IsTimeStop = false;

    // What the hero faces when the camera is reset on a quest: the first of these that is active.
    bool OnQuest = false;
    bool isCutScenePlaying = false;
    Ref<Object> QuestObject, QuestStarterObject, QuestDeliveryObject;

    // World links.
    Ref<Object> TrafficSystem;
    Ref<Object> PlayerTornado;
    Ref<TouchButton> SprintButton, ShootButton;
    bool isTransforming = false;
    Ref<Object> skyCloude;
    int CurrentGun = 0;
    // Read by the gang spawner: whether a mob may be shown.
    bool MobActive = false;
    // The flying enemies alive, kept by their spawner.
    std::vector<Ref<Object>> EnvirmentFlyObject;
    // Wreck effects, used in turn; the oldest is taken again when all are out.
    std::vector<Ref<Object>> EffectOnDestroyTrafficCars;
    int currentkillingEffect = 0;
    // Holds a car form in place while it is frozen.
    Ref<Object> CarStopCollider;
    // What the hero turns to face just after the scene starts.
    Ref<Object> plzRotate;
    // The play sky, put back after a cut scene has changed it.
    Sky SkyboxMaterial;
    int WantedLevelPoints = 0;

    // The police. Enemies and police vehicles keep these lists and the count; nothing reads them back.
    int ActivePoliceCars = 0;
    int MaximumNumberOfPoliceCars = 2;
    std::vector<Ref<Object>> PolicePoolList, PolicePoolListB, PolicePoolListC, PolicePoolListD,
        PolicePoolListE;
    // The one traffic car of the scene that may turn into a robot: once set, the flag stays.
    Ref<Object> TrafficRobot;
    bool TrafficRobotActive = false;
    Ref<Model> TrafficRobotMesh;

    // Kills of quest enemies on the present quest.
    int QuestKillCount = 0;

    // Play-time reports.
    float AnalyticsTime = AnalyticsPeriod;
    int CurrentAnalyticMinutes = 0;
    bool AnalyticsTimeFreeze = false;

    // Vitals.
    void PlayerDamage(int Damage);
    void AddHealth(int HealthPoints);
    void AddEnergy(int EnergyPoints);
    void ConsumeEnergy(int EnergyPoints);
    void UpdateHealthFiller(int Value, bool Positive);
    void CheckDeath();
    void Die();
    void ActivateFailedScreen();
    void ActivateHurtScreen();
    void ToggleEnergyFunctions(bool State);

    // Coins, kills, pick-ups and hints.
    void addcoins(int amount);
    void UpdateEconmyText();
    void RegisterEnemyKill(int value);
    // A quest enemy, bot or boss died; the argument is not used.
    void RegisterQuestEnemyKill(Object& Caller);
    // Pays a cash machine's 100 coins straight into the stored total.
    void AddCoinsByATM();
    void FlashRespectText();
    void ShowInteractableTutorialBox(int MessageIdentifier);
    void ActivateHealthPickUp(Object& Position);
    void EnableParticlesOnKillingTrafficCars(Object& pos);
    void ActivateGun(int a);
    void RegisterPoliceKill(int a) { WantedLevelPoints += a; }

    // Pause and the ways out.
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void RestartWithDelay();
    void HomeWithDelay();

    // Screens that stop the play.
    void OpenInventory();
    void CloseInventory();
    void OpenShop_fun();
    void CloseShop_fun();

    // Controls, cameras and the city.
    void DisconnectStickyInput();
    void DisableAllAxis();
    void PlayerCamera_OnOff(bool isOn);
    void ResetCamera();
    void RotateTowardEnemies(Object& rotateToTransform);
    void Rotateplz();
    void MakeRigidBodyOnOff(bool onOff);
    void SHowTrafic();
    void EndTornado_fun();
    void DisbaleButtonsInput();
    void ChangeSky_fun();
    void ShowSmartBannerInTutorial();
    // Counts real time; reports each whole minute of play.
    void CalculateGameTime();
    // The first index of the smallest value below 10000, else 100000.
    static int GetIndexOfLowestValue(const std::vector<float>& arr);
    // The city is too much for a phone with little memory.
    static bool HasMemoryForTraffic();

    // The city has no police chase and no low-health warning: the enemies that report to these rely on
    // nothing that they do.
    void IncreaseWantedLevel(int /*Increase*/) {}
    void SpawnPoliceCars() {}
    void ResetWantedLevelTimer() {}
    void CheckWantedLevel() {}
    void WantedLevelTimer() {}
    void EvadePoliceCars() {}
    void FindSmallest_Distance_index() {}
    void CheckLowHealth() {}
    void PromptLowHealth() {}
    void UpdateEnergyFiller(int /*Value*/, bool /*Positive*/) {}
    void ToggleGunInventoryButtonSprites(int /*Index*/) {}
    void GiantRobot() {}
    void UnlockFlyingCarCamera() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitialiseGameValues();
    void StartWithTour();
    void StartWithoutTour();
    void CountHurtScreenDown();
    Routine Traffic_on();
    Routine PauseAdvert();
};

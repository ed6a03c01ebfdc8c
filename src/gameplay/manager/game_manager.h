// The hub of the open world. It owns the play state that more than one system reads (health, energy, the call
// timers and their stop flags), holds the heads-up display's canvases and panels, and offers the operations
// through which enemies, pick-ups, abilities and screens act on that state. It ends with its scene, so
// whoever lasts longer asks whether there is one. One source file per flow: start-up and the frame, vitals,
// pause and the ways out, the controls, the city's traffic, the rewards and hints, the screens; and for the
// story: the calls, the first visit's tour, the quest's start, its fight and delivery, its end, and the
// windows that pay for adverts.
//
//     if (GameManager::Instance) GameManager::Instance->PlayerDamage(10);
//
// Any scene reference may be missing; an operation then leaves that one thing alone.
#pragma once

#include <string>
#include <vector>

#include "frontend/adverts/completion.h"
#include "platform/base/event.h"
#include "platform/render/material.h"
#include "platform/render/sky.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class AdManager;
class AudioSource;
class Button;
class GameUI;
class MapPathCreator;
class QuestContainer;
class QuestData;
class QuestUpManager;
class RingFightManager;
class ShopTutorialGunBuy;
class HudPanelHandler;
class Image;
class Model;
class Text;
class TouchButton;
class pickableCarinfo;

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
    // The start screen's intro plays before the tour takes the camera.
    static constexpr float TourDelay = 2.5f;
    static constexpr float RotateAtStartDelay = 0.4f;
    // A board guide left unfinished comes again once the start's objective banner has gone.
    static constexpr float BoardGuideAgainDelay = 2;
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

    // The call screen: child 0 is the incoming call, child 1 the call in progress.
    Ref<Object> CallResumeButton, CallRecjectButton;
    Ref<Text> CallManagerText;
    bool isCallDecline = false;
    // The story's chain of calls is in use; cleared when the index runs past the list.
    bool UseQuest = false;
    bool ShowIncomingQuestTime = false;
    Ref<Text> QuestIncomingText, QuestIncomingTimeText;
    Ref<Object> QuestInstructionBox;
    Ref<Text> QuestInstructionText;

    // The story. `CurrentQuest` indexes `QuestDataHolder`; `testQuest` starts at `testCurrentLevel`.
    int CurrentQuest = 0;
    int TotalNumberOfQuests = 0;
    Ref<QuestData> CurrentQuestData;
    Ref<QuestContainer> QuestDataHolder;
    bool testQuest = false;
    int testCurrentLevel = 0;

    // What the hero faces when the camera is reset on a quest: the first of these that is active.
    bool OnQuest = false;
    bool isCutScenePlaying = false;
    Ref<Object> QuestObject, QuestStarterObject, QuestDeliveryObject;
    // The hero has reached this quest's fight.
    bool isQuestStartAtEnemyLocation = false;
    Ref<Object> Temp_cutscen;
    Ref<Object> TurningTransform;
    Ref<Text> QuestVideoTextField;
    // The fight.
    bool QuestSpawning = false;
    int WaveKillCount = 0;
    Ref<Object> QuestKillBox;
    Ref<Text> CurrentQuestKillsText, MaximumQuestKillsText;
    Ref<Object> QuestCompletedFightText;
    // The delivery: the item on the ground, and the badge while it is carried.
    Ref<Object> CollectibleItem, QuestCollectibleItemBox;
    Ref<Text> QuestCollectibleItemBoxText;
    // The route line.
    Ref<MapPathCreator> MapTarget;
    // The flying forms' quest arrows.
    Ref<Object> DirectionArrow, DragonDirectionArrow;
    // The pan over the enemies.
    Ref<Object> FocalCamera, Camera_moving, CameraPaningPanal;
    Ref<Text> CameraPaningText;
    // The quest's dogs; nothing in the flow shows them.
    bool isDogsOn = false;
    Ref<Object> NewQuest_Dogs;
    // The flying forms' prompt to land at the fight.
    Ref<Object> QuestTransformationCTR, QuestTransformationFCTR;
    bool isButtonPressed = false;
    bool NotRotate = false;
    // Heard when the scene is hushed for a quest's dialogue.
    Ref<AudioSource> PopUpSound;

    // The skip offers of the quest's cut scenes and of the new character's.
    Ref<Object> Skip_btn, SkipWithout_Ad, TapToSkip_btn, WatchVideoPanal, adNotAvaible, timerTextBg;
    Ref<Text> TimerText;
    float currentTime = 0;
    bool TimerStart = false;
    bool isTimercomplete = false;
    bool isPanter_CutScen = false;
    Ref<Object> Panterwatch_box, skipPanterCutsenBtn, skipPanterCusenBtn_withad, skipPanterCusenBtn_withoutad;

    // The quest's end: the banner, the celebration, the tally and the passed screen.
    Ref<Object> QuestAbortedMap, PowerUpWindow;
    Ref<Text> PowerUpText;
    Ref<Object> QuestCompletePopup, QuestUp_Celebration;
    Ref<::QuestUpManager> QuestUpManager;
    // The skin offered is the robot's, else Lirra's.
    bool isRobotSkin = false;
    // A quest has ended and play has not yet gone back to free roam: the way back runs once for each end.
    bool questEndPending = false;
    // Watching a video for coins.
    Ref<Object> RewardedVideoQuestionWindow, RewardedVideoFailureWindow, RewardedVideoSuccessWindow;
    // The older quest window.
    Ref<Object> QuestWindow;
    // The notice before a rewarded interstitial, and the box that it shares with the quest's end.
    Ref<Object> RewardBox, RewardedInterstialAdPanel;
    Ref<Text> RewardedInterstialAdPanelText;
    bool startAd = false;

    // The first visit's tour of the city's machines: one camera, caption and time for each shot.
    Ref<Object> InteractableTutorialObject, InteractableTutorialObjectModels;
    std::vector<Ref<Object>> InteractableTutorialCameras;
    std::vector<std::string> InteractableTutorialTexts;
    std::vector<float> InteractableTutorialSkipTimes;
    int InteractableWindowCounter = 0;
    Ref<Text> InteractableTutorialDialogText;
    bool InteractableTutorialPlaying = false;
    Ref<Object> ObjectivePanal;
    // The agent's first call, its cut scene and the coins that it gives.
    Ref<Object> CallScreenPanal_QPA;
    Template QuestPlayerAgent;
    float QuestPlayerAgent_time = 0;
    Ref<Object> Temp_QuestStartCutscen;
    Ref<Object> CoinsCollectPanal;
    // The guide to buying a gun that follows the gift, found in the scene at creation.
    Ref<ShopTutorialGunBuy> shopTutorialGunBuy;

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
    // Nothing while the hero is invincible, or while the game holds the controls (see `ControlsInHand`).
    void PlayerDamage(int Damage);
    // The player can act: the form's controls and the heads-up display are both up.
    bool ControlsInHand() const;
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

    // The calls (calls.cpp).
    void CheckCallFirstTime();
    void CheckCallTime();
    void InitateCallScreen();
    void NextCallScreen();
    void AcceptCall_fun();
    void DeclineCall();
    void callResumeMathod();
    void MapQuestStart_fun();
    void TimerSet(bool active) { IsTimeStop = active; }
    void QuestTimeStop_fun() { CallTimerStop = true; }
    void QuestTimeResume_fun() { CallTimerStop = false; }
    void EnableButton();

    // The quest's start (quest_start.cpp): the marker, the agent's cut scene and its skip, the pan.
    void ActivateQuest();
    void PlayCutSceneAgentLocation();
    void DelayForCutScene();
    void SkipCutScen_AgentLocation();
    void OnSkipButtonClick();
    void SkipButtonLogic();
    void BackToCutscen();
    void SpawnQuestEnemies();
    void EnemiesLoactionCam();
    void Camera_paningSpeed(float speed);
    void CameraPaning_fun();
    void FocalCamera_fun();
    void StartQuest();
    void LoadTimer();
    void LockFlyingCarCamera(float UnlockTime);
    void Cam_PlayerToEnemy_pos();
    void InitializePreQuestData();
    void show_indicator_fun();
    void RewardedbarOFF();
    // The record's cut scene as `Temp_cutscen`, unless one is already running.
    void ShowQuestCutScene();
    // The active form's front camera, which films the hero for the call screen.
    void FrontCamera_OnOff(bool isOn);

    // The quest's fight and delivery (quest_fight.cpp).
    void PlayQuest();
    void checkButtonPressed(bool active);
    void isButtonPressedFun();
    void StartQuestNow();
    void QuestStartDelay();
    void QuestStartDelayAfterCutScene();
    void ActivateEnemies();
    void EnablecarControlsrigidbody();
    void InstantiateQuestCollectible(Object& Caller);
    void InstantiateQuestCollectibleScreen();
    void EnableSound();
    void DeliveryQuest();
    void DeliverQuestNow();
    void StopEnemyDogs();
    void TurnONDongsAfterTransformation();
    void Active_QuestDogs() {}

    // The quest's end (quest_end.cpp).
    void CompleteQuest();
    void FlashPowerUpText(int a);
    void QuestComplete_Celebration();
    void ShowRewarded();
    void NewSkinUnlocked();
    void afterCompleteVideo();
    void AfterQuestEndAd();
    // Back to free roam; the story moves on only once for each quest that was played.
    void DeactivateQuest();
    void show_Shop();
    void LoadScrectMode();
    void MapQuest_tutorial_Start();
    void UnlockNewCharacterManager_fun();

    // The windows that pay for adverts, the notice before one, the older quest window (reward_windows.cpp).
    void OpenRewardedVideoWindow();
    void NoToRewardedVideo();
    void YesToRewardedVideo();
    void AddCoinsByVideo();
    void BackFromRewardedSuccess();
    void BackFromRewardedFailure();
    void ShowInterstialRewardedAd(Completion action);
    void ShowInterstialRewardedAdForSkin(Completion action);
    void ShowInterstialRewardedAdForEvironmentthings(Completion action);
    void DirectAds();
    void CloseDirectAds();
    void AcceptQuest();
    void DeclineQuest();
    void EndQuest();
    void WinQuest();

    // The first visit (tour.cpp).
    void ActivateInteractableTutorial();
    void InteractableTutorialNextStep();
    void SkipInteractableTutorial();
    void ActivateMasterUI();
    void ActivateFullUi();
    void CallPanal_StartCutscen();
    void PlayerAgentCutscen_Start();
    void PlayerAgentCutscen_End();
    void CollectCoins_fun();
    void ShowBuyGunPopup_fun();
    void BuyGunTutoroial();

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

    // Taking over what stands parked, and the boxing ring (take_over.cpp; the ring's own rules are its
    // manager's). `current_triggerCar_Id` names the parked object that the hero is at.
    static constexpr int NoTriggerCar = 10000;
    std::vector<Ref<pickableCarinfo>> allEnvPickable_Cars;
    int current_triggerCar_Id = NoTriggerCar;
    Ref<Object> pickCar_button;
    // The taken-over car's paint, and the last paint copied into it.
    MaterialPtr PickableCarmatis;
    TexturePtr tex;
    std::vector<Ref<Object>> StandCarArrows;
    Ref<RingFightManager> RingFight;
    Ref<Object> RingFightButton, PlayerRingControlls;
    // Offers the take-over, or takes over at once; bound to the pick button.
    void Pick_PickableEnv_Car_fun_Transformation();
    // The scan; `RobotScan_fun` follows it after the form's scan time and puts the hero in the new rig.
    void PickableCar_fun();
    void RobotScan_fun();
    // The parked object that the hero is at, if any; copies a car's paint into the taken-over car's.
    Ref<pickableCarinfo> CurrentTriggerCar();
    void StandCarArrows_fun(bool on);
    // Every parked object but the one that the hero is at.
    void Activate_all_Env_pickableCar();
    // The offer through a rewarded interstitial instead.
    void ShowRewarded_ad();
    // A take-over that cannot finish gives the hero back the form that it left, with its controls.
    void AbandonTakeOver();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitialiseGameValues();
    void StartWithTour();
    void StartWithoutTour();
    void CountHurtScreenDown();
    void LoadQuestList();
    // The call countdowns from the remote record: at creation, and again when the agent's visit begins.
    void LoadCallTimes();
    // Shows the tour's present shot and times the next.
    void ShowTourShot();
    void FollowRouteTarget();
    void PointFlyingArrows();
    void CountSkipDown();
    // The skip's advert has paid out.
    void SkipRewarded();
    Routine Traffic_on();
    Routine PauseAdvert();
    Routine QuestUpPanal();
    void OfferSkin(AdManager& ads);
    void DeclineSkinOffer();
    void CloseNoVideoForSkin();
    void LeaveSkinReward();
    void OpenMapBoardGuide();
    // The board was opened for its guide in an earlier visit, which ended before the guide did.
    bool BoardGuideLeftUnfinished() const;
    // The new character's scene or guide is on; the way back to free roam waits for it.
    bool NewCharacterOnItsWay() const;
    Routine showAds();
    Routine continueQuest();
    Routine StartShowingAd1(Completion action);
};

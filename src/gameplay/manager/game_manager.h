// The hub of the open world. It owns the play state that more than one system reads (health, energy, the call
// timers and their stop flags), holds the heads-up display's canvases and panels, and offers the operations
// through which enemies, pick-ups, abilities and screens act on that state. It ends with its scene, so
// whoever lasts longer asks whether there is one. One source file per flow: vitals, exits, and so on.
#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Button;
class GameUI;
class HudPanelHandler;
class Image;
class Text;
class TouchButton;

class GameManager : public Component {
public:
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
    int Energy = 1000;
    float EnergyUnit = 0.001f;
    Ref<Object> EnergyShield;
    Ref<Button> EnergyLightningButton;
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

    // World links.
    Ref<Object> TrafficSystem;
    Ref<Object> PlayerTornado;
    Ref<TouchButton> SprintButton, ShootButton;
    bool isTransforming = false;
    Ref<Object> skyCloude;
    int CurrentGun = 0;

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

    // Coins and labels.
    void addcoins(int amount);
    void UpdateEconmyText();
    void RegisterEnemyKill(int value);
    void ShowInteractableTutorialBox(int MessageIdentifier);

    // Pause and the ways out.
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void RestartWithDelay();
    void HomeWithDelay();

    // Controls, cameras and the city.
    void DisconnectStickyInput();
    void DisableAllAxis();
    void PlayerCamera_OnOff(bool isOn);
    void ResetCamera();
    void RotateTowardEnemies(Object& rotateToTransform);
    void SHowTrafic();
    void EndTornado_fun();
    void DisbaleButtonsInput();

private:
    void OnCreate() override { Instance = this; }
};

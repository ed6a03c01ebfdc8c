// The secret mode's scene controller: switches the level on, plays the boss's cut scene, and holds the
// throw button's cooldown.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class Image;

namespace secret_mode {

class UIManager;

class ScrectModCutScenSys : public Component {
public:
    static inline Ref<ScrectModCutScenSys> Instance;

    Ref<Object> BossCutScen;
    Ref<Object> EnemyBoss;
    Ref<Object> Player;
    Ref<UIManager> Uimmm;
    // Switched on at the start.
    std::vector<Ref<Object>> startObjects;
    // The play screens.
    Ref<Object> Canvasss;
    Ref<Object> BatRangBtn;
    Ref<Object> FillBatRangBtn;
    // The cooldown twin's fill, which sweeps round from empty to full as the throw comes back.
    Ref<Image> FillBatRangImage;
    // The throw button's cooldown, in seconds; it counts down while `TimeStart` holds.
    float time = 10;
    bool TimeStart = false;

    void GameStartFun_();
    void BossCutscen_start();
    void BoSsCutscenEnd();
    void OnclickBtn();
    void hideAds() {}
    void PlaySFX() {}
    void Death() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace secret_mode

/*
 * Runs the scene's start, the boss's cut scene and the throw button's cooldown. The start fills in
 * the player and the screens, which both halves of the cut scene then use: the first hides and
 * freezes the fighters, the second undoes that and gives the boss its target. The cooldown is
 * separate: a click swaps the button for its twin and sets a flag, and the update counts down and
 * swaps them back.
 */
#include "gameplay/secret_mode/flow/secret_mode_controller.h"

#include "core/analytics/fb_analytics.h"
#include "core/tags.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "platform/base/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"

namespace secret_mode {

namespace {

constexpr float ThrowCooldown = 10;

void Analytics(const char* name) { FbAnalytics::Instance().LogEvent(name); }

void SetKinematic(const Ref<Object>& fighter, bool kinematic) {
    if (!fighter) return;
    if (const Ref<Rigidbody> body = fighter->Get<Rigidbody>()) body->SetKinematic(kinematic);
}

void Switch(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ScrectModCutScenSys::OnCreate() { Instance = *this; }

void ScrectModCutScenSys::OnEnable() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
}

void ScrectModCutScenSys::OnStart() { GameStartFun_(); }

void ScrectModCutScenSys::GameStartFun_() {
    for (const Ref<Object>& object : startObjects) Switch(object, true);
    // Looked up after the start objects are on, so a player that is one of them is already active.
    Player = FindWithTag(tags::Player);
    Uimmm = FindComponent<UIManager>();
}

void ScrectModCutScenSys::BossCutscen_start() {
    if (Uimmm) Uimmm->Self().Hide();
    // A kinematic body is not moved by forces or gravity, so both fighters keep their places until
    // the end of the scene clears this.
    SetKinematic(EnemyBoss, true);
    SetKinematic(Player, true);
    Switch(Player, false);
    Switch(Canvasss, false);
    Switch(BossCutScen, true);
    Analytics("BossCutscenStart");
}

void ScrectModCutScenSys::BoSsCutscenEnd() {
    if (Uimmm) Uimmm->Self().Show();
    SetKinematic(EnemyBoss, false);
    if (EnemyBoss) {
        if (const Ref<EnemyAI> boss = EnemyBoss->Get<EnemyAI>()) boss->target = Player;
    }
    SetKinematic(Player, false);
    Switch(Player, true);
    Switch(Canvasss, true);
    Analytics("BossCutscenEnd");
}

void ScrectModCutScenSys::OnclickBtn() {
    Switch(BatRangBtn, false);
    Switch(FillBatRangBtn, true);
    if (FillBatRangImage) FillBatRangImage->SetFillAmount(0);
    TimeStart = true;
}

void ScrectModCutScenSys::OnUpdate() {
    if (!TimeStart) return;
    time -= Time::Delta();
    // With 10 seconds left the fill is 0, with 4 left it is 1 - 4 / 10 = 0.6, and at zero it is
    // full.
    if (FillBatRangImage) FillBatRangImage->SetFillAmount(1 - time / ThrowCooldown);
    if (time >= 0) return;
    TimeStart = false;
    // Refilled here and not on the click, so the next throw finds a whole cooldown waiting.
    time = ThrowCooldown;
    Switch(BatRangBtn, true);
    Switch(FillBatRangBtn, false);
}

}  // namespace secret_mode

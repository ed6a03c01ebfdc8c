#include "gameplay/secret_mode/support/hud_health_bar.h"

#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace secret_mode {

namespace {
constexpr float HideDelay = 2;
}

void UIHUDHealthBar::OnCreate() {
    // Listens from the start to the end, hidden or not: the enemy's bar comes back with the next enemy hit.
    HealthSystem::OnAnyHealthChange.Add(*this, &UIHUDHealthBar::OnHealthChange);
}

void UIHUDHealthBar::OnStart() {
    // A bar that rides on a fighter, over its head, follows that one.
    if (!fighter) {
        if (const Ref<HealthSystem> own = Self().GetInParents<HealthSystem>()) fighter = own->Self();
    }
    if (!fighter && isPlayer) fighter = FindWithTag("Player");
    if (fighter) {
        if (const Ref<HealthSystem> health = fighter->Get<HealthSystem>()) {
            ShowFighter(*health);
            if (HpSlider)
                HpSlider->SetValue(health->MaxHp > 0 ? float(health->CurrentHp) / health->MaxHp : 0);
        }
    } else if (!isPlayer) {
        // No enemy has been hit yet.
        Hide();
    }
}

bool UIHUDHealthBar::Follows(const Object& owner) const {
    if (fighter) return fighter.Ptr() == &owner;
    return isPlayer ? owner.HasTag("Player") : owner.HasTag("Enemy");
}

void UIHUDHealthBar::ShowFighter(const HealthSystem& health) {
    std::string name = health.PlayerName;
    if (name.empty()) {
        if (const Ref<EnemyActions> enemy = health.Self().Get<EnemyActions>()) name = enemy->enemyName;
    }
    if (nameField) nameField->SetText(name);
    if (playerPortrait && health.HUDPortrait) playerPortrait->SetSprite(health.HUDPortrait);
}

void UIHUDHealthBar::OnHealthChange(float fraction, Object& owner) {
    if (!Follows(owner)) return;
    // An enemy's health that is merely starting is no hit: the HUD's bar waits for a blow.
    if (!isPlayer && !fighter && fraction >= 1) return;
    if (HpSlider) HpSlider->SetValue(fraction);
    if (isPlayer) {
        if (const Ref<HealthSystem> health = owner.Get<HealthSystem>()) ShowFighter(*health);
        return;
    }
    if (fraction > 0) {
        // Another enemy was hit before the bar of the last one went.
        CancelCall(&UIHUDHealthBar::HideOnDestroy);
        if (const Ref<HealthSystem> health = owner.Get<HealthSystem>()) ShowFighter(*health);
        Show();
    } else if (!IsCallPending(&UIHUDHealthBar::HideOnDestroy)) {
        CallAfter(HideDelay, &UIHUDHealthBar::HideOnDestroy);
    }
}

void UIHUDHealthBar::HideOnDestroy() { Hide(); }

void UIHUDHealthBar::Follow(Object& one) {
    fighter = one;
    // The last of the gang going down may have the bar's hiding on its way.
    CancelCall(&UIHUDHealthBar::HideOnDestroy);
    if (const Ref<HealthSystem> health = one.Get<HealthSystem>()) {
        ShowFighter(*health);
        if (HpSlider) HpSlider->SetValue(health->MaxHp > 0 ? float(health->CurrentHp) / health->MaxHp : 0);
    }
    Show();
}

}  // namespace secret_mode

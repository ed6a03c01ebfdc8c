#include "gameplay/hud/hurt_fade.h"

#include "gameplay/manager/game_manager.h"
#include "platform/ui/canvas_group.h"

// Squared, so that it goes quickly at first and lingers faintly.
float HurtFade::Strength(float shareLeft) {
    const float left = Clamp01(shareLeft);
    return left * left;
}

void HurtFade::OnCreate() { group = Get<CanvasGroup>(); }

void HurtFade::OnUpdate() {
    if (!group || !GameManager::Instance) return;
    const float frames = static_cast<float>(GameManager::Instance->HurtScreenTimer);
    group->Alpha = Strength(frames / GameManager::HurtFrames);
}

// What a boss's clips show: its anger as it rises, and the flash of each punch. Bound by content to the
// boss animator's events.
//
//     animator.On("Punch").Bind(effects, &BossEnemyEffects::ShowPunchEffect);
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class CharacterAI;

class BossEnemyEffects : public Component {
public:
    // Taken from the same object when enabled.
    Ref<CharacterAI> characterAI;
    Ref<Object> AngryEffect;
    Template PunchEffect;

    void ShowAngryEffect();
    // The punch's blow goes through the kit, which the game leaves harmless: bosses never lower the hero's
    // health.
    void ShowPunchEffect();

private:
    void OnEnable() override;
};

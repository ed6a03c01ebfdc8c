// A health bar of the secret mode's HUD. The player's shows the hero's portrait and name and follows the
// hero's hit points; the enemy's shows the enemy that was hit last and hides 2 s after that one is down.
#pragma once

#include "platform/scene/component.h"

class Image;
class Slider;
class Text;

namespace secret_mode {

class UIHUDHealthBar : public Component {
public:
    Ref<Text> nameField;
    Ref<Image> playerPortrait;
    Ref<Slider> HpSlider;
    bool isPlayer = false;

    // Hides the bar: 2 s after its enemy's hit points have run out.
    void HideOnDestroy();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnHealthChange(float fraction, Object& fighter);
};

}  // namespace secret_mode

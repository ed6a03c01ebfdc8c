// A health bar of the secret mode. The player's shows the hero's portrait and name and follows the hero's
// hit points; the enemy's shows the enemy that was hit last and hides 2 s after that one is down. On a
// fighter, as a bar over its head, or given one, it follows that one alone.
#pragma once

#include "platform/scene/component.h"

class Image;
class Slider;
class Text;

namespace secret_mode {

class HealthSystem;

class UIHUDHealthBar : public Component {
public:
    Ref<Text> nameField;
    Ref<Image> playerPortrait;
    Ref<Slider> HpSlider;
    bool isPlayer = false;
    // The one fighter that it follows: the one that it rides on, by default; none for the HUD's bars.
    Ref<Object> fighter;

    // Hides the bar: 2 s after its enemy's hit points have run out.
    void HideOnDestroy();
    // From now on it follows that one alone, and shows it at once: its name and what health it has.
    void Follow(Object& one);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHealthChange(float fraction, Object& owner);
    bool Follows(const Object& owner) const;
    void ShowFighter(const HealthSystem& health);
};

}  // namespace secret_mode

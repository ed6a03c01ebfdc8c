/*
 * The image overload hands over to the object one, which switches the `TouchButton` and every
 * `Control` found on that object.
 */
#include "combat/specials/attack_button.h"

#include "platform/input/on_screen/touch_button.h"
#include "platform/scene/object.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace Zorvik {

void SetAttackButtonLive(Object* button, bool live) {
    if (!button) return;
    if (const Ref<TouchButton> touch = button->Get<TouchButton>()) touch->SetEnabled(live);
    for (const Ref<Control>& control : button->GetAll<Control>()) control->SetInteractable(live);
}

void SetAttackButtonLive(const Ref<Image>& image, bool live) {
    // An empty image becomes a null object, which the other overload ignores.
    SetAttackButtonLive(image ? &image->Self() : nullptr, live);
}

}  // namespace Zorvik

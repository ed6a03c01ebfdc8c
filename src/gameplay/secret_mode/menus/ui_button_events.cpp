/*
 * Maps the fighting controls onto a list of buttons by index. A direction event becomes a step of
 * one, `Select` wraps it, rescales the buttons and raises `onSelect`, and a confirming press
 * raises the chosen button's own `OnClick`. It listens only while enabled.
 */
#include "gameplay/secret_mode/menus/ui_button_events.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/menus/menu_steps.h"
#include "platform/ui/button.h"

namespace secret_mode {

void UIButtonEvents::OnEnable() {
    InputManager::onDirectionInputEvent.Add(*this, &UIButtonEvents::OnDirection);
    InputManager::onInputEvent.Add(*this, &UIButtonEvents::OnAction);
    // Applies the scale at once and tells listeners the current choice, each time the menu is
    // enabled.
    Select(selected);
}

void UIButtonEvents::OnDisable() {
    InputManager::onDirectionInputEvent.RemoveAll(*this);
    InputManager::onInputEvent.RemoveAll(*this);
}

void UIButtonEvents::Select(int index) {
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    // Wraps at both ends: with 4 buttons, -1 becomes 3 and 4 becomes 0.
    selected = (index % count + count) % count;
    for (int i = 0; i < count; ++i) {
        if (buttons[i]) buttons[i]->Self().SetLocalScale(Vec3(i == selected ? selectedScale : 1));
    }
    onSelect.Raise(selected);
}

void UIButtonEvents::ClickSelected() {
    // `Select` leaves the index alone when the list is empty, so the range is checked here as
    // well.
    if (selected < static_cast<int>(buttons.size()) && buttons[selected]) buttons[selected]->OnClick.Raise();
}

void UIButtonEvents::OnDirection(Vec2 direction, bool) {
    // Up is positive y but the list runs downwards, so y is negated: a push down of -1 becomes a
    // step of +1.
    const int step = menu_steps::Step(horizontal ? direction.x : -direction.y, pushed);
    if (step == 0) return;
    Select(selected + step);
    if (!selectSFX.empty()) GlobalAudioPlayer::PlaySFX(selectSFX);
}

void UIButtonEvents::OnAction(const std::string& action, BUTTONSTATE state) {
    if (state == BUTTONSTATE::PRESS && menu_steps::Confirms(action)) ClickSelected();
}

}  // namespace secret_mode

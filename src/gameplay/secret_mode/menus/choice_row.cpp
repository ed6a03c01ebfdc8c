/*
 * Keeps one selected index for a row whose size, marks and confirmation come from the derived
 * class. Direction steps and taps both go through `Select`, which marks the choices before it
 * calls `OnSelected`. Input events are heard only between enabling and disabling.
 */
#include "gameplay/secret_mode/menus/choice_row.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/menus/menu_steps.h"

namespace secret_mode {

void ChoiceRow::Select(int index) {
    const int count = Count();
    // An empty row would make the remainder below divide by zero.
    if (count == 0) return;
    // The remainder of a negative index is negative, hence the added count: with 3 choices, -1
    // becomes 2 and 3 becomes 0.
    selected = (index % count + count) % count;
    for (int i = 0; i < count; ++i) Mark(i, i == selected);
    OnSelected();
}

void ChoiceRow::Tapped(int index) {
    if (index == selected) return Confirm();
    Select(index);
    PlaySelect();
}

void ChoiceRow::PlaySelect() const {
    if (!selectSFX.empty()) GlobalAudioPlayer::PlaySFX(selectSFX);
}

void ChoiceRow::PlayConfirm() const {
    if (!confirmSFX.empty()) GlobalAudioPlayer::PlaySFX(confirmSFX);
}

void ChoiceRow::OnEnable() {
    InputManager::onDirectionInputEvent.Add(*this, &ChoiceRow::OnDirection);
    InputManager::onInputEvent.Add(*this, &ChoiceRow::OnAction);
}

void ChoiceRow::OnDisable() {
    InputManager::onDirectionInputEvent.RemoveAll(*this);
    InputManager::onInputEvent.RemoveAll(*this);
}

void ChoiceRow::OnDirection(Vec2 direction, bool) {
    // `pushed` carries over between events, so a held direction steps once until it comes back
    // near the centre.
    const int step = menu_steps::Step(direction.x, pushed);
    if (step == 0) return;
    Select(selected + step);
    PlaySelect();
}

void ChoiceRow::OnAction(const std::string& action, BUTTONSTATE state) {
    if (state == BUTTONSTATE::PRESS && menu_steps::Confirms(action)) Confirm();
}

}  // namespace secret_mode

#include "gameplay/secret_mode/menus/ui_char_selection.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/menus/menu_steps.h"
#include "gameplay/secret_mode/menus/ui_scene_loader.h"
#include "platform/ui/text.h"

namespace secret_mode {

void UICharSelectionPortrait::Select(bool on) {
    isSelected = on;
    if (selectedMark) selectedMark->SetActive(on);
}

void UICharSelectionPortrait::OnPointerClick(const Pointer&) {
    if (selection) selection->Select(*this);
}

void UICharSelection::OnEnable() {
    InputManager::onDirectionInputEvent.Add(*this, &UICharSelection::OnDirection);
    InputManager::onInputEvent.Add(*this, &UICharSelection::OnAction);
}

void UICharSelection::OnDisable() {
    InputManager::onDirectionInputEvent.RemoveAll(*this);
    InputManager::onInputEvent.RemoveAll(*this);
}

void UICharSelection::OnStart() {
    for (const Ref<UICharSelectionPortrait>& portrait : portraits) {
        if (portrait) portrait->selection = this;
    }
    Select(selected);
}

void UICharSelection::Select(int index) {
    if (portraits.empty()) return;
    const int count = static_cast<int>(portraits.size());
    selected = (index % count + count) % count;
    for (int i = 0; i < count; ++i) {
        if (portraits[i]) portraits[i]->Select(i == selected);
    }
    if (nameField && portraits[selected]) nameField->SetText(portraits[selected]->characterName);
}

void UICharSelection::Select(UICharSelectionPortrait& portrait) {
    for (size_t i = 0; i < portraits.size(); ++i) {
        if (portraits[i].Ptr() != &portrait) continue;
        // A tap on the fighter that is already chosen takes it.
        if (static_cast<int>(i) == selected) return Confirm();
        Select(static_cast<int>(i));
        if (!selectSFX.empty()) GlobalAudioPlayer::PlaySFX(selectSFX);
    }
}

void UICharSelection::Confirm() {
    if (confirmed || selected >= static_cast<int>(portraits.size()) || !portraits[selected]) return;
    confirmed = true;
    GlobalGameSettings().Player1Prefab = portraits[selected]->playerPrefab;
    if (!confirmSFX.empty()) GlobalAudioPlayer::PlaySFX(confirmSFX);
    onConfirm.Raise(selected);
    if (loader && !nextScene.empty()) loader->LoadScene(nextScene);
}

void UICharSelection::OnDirection(Vec2 direction, bool) {
    const int step = menu_steps::Step(direction.x, pushed);
    if (step == 0) return;
    Select(selected + step);
    if (!selectSFX.empty()) GlobalAudioPlayer::PlaySFX(selectSFX);
}

void UICharSelection::OnAction(const std::string& action, BUTTONSTATE state) {
    if (state == BUTTONSTATE::PRESS && menu_steps::Confirms(action)) Confirm();
}

}  // namespace secret_mode

#include "gameplay/secret_mode/menus/ui_level_selection.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/menus/menu_steps.h"
#include "gameplay/secret_mode/menus/ui_scene_loader.h"
#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace secret_mode {

void UILevelItem::Show(const ::secret_mode::LevelData& data) {
    level = data;
    if (title) title->SetText(data.levelTitle);
    if (picture) picture->SetSprite(data.levelSprite);
}

void UILevelItem::Select(bool on) {
    if (selectedMark) selectedMark->SetActive(on);
}

void UILevelItem::OnPointerClick(const Pointer&) {
    if (selection) selection->Select(*this);
}

void UILevelSelection::OnEnable() {
    InputManager::onDirectionInputEvent.Add(*this, &UILevelSelection::OnDirection);
    InputManager::onInputEvent.Add(*this, &UILevelSelection::OnAction);
}

void UILevelSelection::OnDisable() {
    InputManager::onDirectionInputEvent.RemoveAll(*this);
    InputManager::onInputEvent.RemoveAll(*this);
}

void UILevelSelection::OnStart() {
    Object& parent = itemParent ? *itemParent : Self();
    for (const ::secret_mode::LevelData& level : GlobalGameSettings().LevelData) {
        if (!levelItemPrefab) break;
        const Ref<UILevelItem> item = Spawn(levelItemPrefab, parent).GetInTree<UILevelItem>(Search::All);
        if (!item) continue;
        item->selection = this;
        item->Show(level);
        items.push_back(item);
    }
    Select(selected);
}

void UILevelSelection::Select(int index) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    selected = (index % count + count) % count;
    for (int i = 0; i < count; ++i) {
        if (items[i]) items[i]->Select(i == selected);
    }
}

void UILevelSelection::Select(UILevelItem& item) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Ptr() != &item) continue;
        if (static_cast<int>(i) == selected) return Confirm();
        Select(static_cast<int>(i));
        if (!selectSFX.empty()) GlobalAudioPlayer::PlaySFX(selectSFX);
    }
}

void UILevelSelection::Confirm() {
    if (confirmed || selected >= static_cast<int>(items.size()) || !items[selected]) return;
    const ::secret_mode::LevelData& level = items[selected]->level;
    if (level.sceneToLoad.empty()) return;
    confirmed = true;
    GlobalGameSettings().currentLevelId = level.levelId;
    if (!confirmSFX.empty()) GlobalAudioPlayer::PlaySFX(confirmSFX);
    loader ? loader->LoadScene(level.sceneToLoad) : Scenes::Load(level.sceneToLoad);
}

void UILevelSelection::OnDirection(Vec2 direction, bool) {
    const int step = menu_steps::Step(direction.x, pushed);
    if (step == 0) return;
    Select(selected + step);
    if (!selectSFX.empty()) GlobalAudioPlayer::PlaySFX(selectSFX);
}

void UILevelSelection::OnAction(const std::string& action, BUTTONSTATE state) {
    if (state == BUTTONSTATE::PRESS && menu_steps::Confirms(action)) Confirm();
}

}  // namespace secret_mode

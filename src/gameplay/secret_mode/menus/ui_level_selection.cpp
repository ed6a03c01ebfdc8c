/*
 * Spawns the items from the global level list at the start, then lets the shared row logic move
 * among them. A click reaches the row as a tap on the item's index. Confirming records the level
 * as current and loads its scene.
 */
#include "gameplay/secret_mode/menus/ui_level_selection.h"

#include "gameplay/secret_mode/menus/ui_scene_loader.h"
#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace secret_mode {

void UILevelItem::Show(const ::secret_mode::LevelData& data) {
    // The item keeps its own copy of the data, which `Confirm` reads later.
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

void UILevelSelection::OnStart() {
    Object& parent = itemParent ? *itemParent : Self();
    for (const ::secret_mode::LevelData& level : GlobalGameSettings().LevelData) {
        // Without a template the row stays empty and selecting in it does nothing.
        if (!levelItemPrefab) break;
        const Ref<UILevelItem> item = Spawn(levelItemPrefab, parent).GetInTree<UILevelItem>(Search::All);
        // A spawned object without the component is left out, so an index into `items` may differ
        // from one into the level list.
        if (!item) continue;
        item->selection = this;
        item->Show(level);
        items.push_back(item);
    }
    // Has to follow the loop, because selecting in an empty row returns at once and would mark
    // nothing.
    Select(selected);
}

void UILevelSelection::Mark(int index, bool on) {
    if (items[index]) items[index]->Select(on);
}

void UILevelSelection::Select(UILevelItem& item) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Ptr() == &item) Tapped(static_cast<int>(i));
    }
}

void UILevelSelection::Confirm() {
    if (confirmed || selected >= Count() || !items[selected]) return;
    const ::secret_mode::LevelData& level = items[selected]->level;
    // Checked before `confirmed` is set, so a level without a scene leaves the row usable and
    // another can still be taken.
    if (level.sceneToLoad.empty()) return;
    confirmed = true;
    // The game over screen looks up this id to find the level that follows.
    GlobalGameSettings().currentLevelId = level.levelId;
    PlayConfirm();
    loader ? loader->LoadScene(level.sceneToLoad) : Scenes::Load(level.sceneToLoad);
}

}  // namespace secret_mode

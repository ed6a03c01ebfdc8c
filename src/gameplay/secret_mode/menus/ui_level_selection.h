// Choosing a level: one item per entry of `GlobalGameSettings().LevelData`, made from `levelItemPrefab` under
// `itemParent`, stepped through with the direction (or tapped) and started with "Punch" or "Jump".
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/menus/choice_row.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

class Image;
class Text;

namespace secret_mode {

class UILevelSelection;
class UISceneLoader;

class UILevelItem : public Component, public PointerHandler {
public:
    ::secret_mode::LevelData level;
    Ref<Text> title;
    Ref<Image> picture;
    // Shown while this one is chosen.
    Ref<Object> selectedMark;
    Ref<UILevelSelection> selection;

    void Show(const ::secret_mode::LevelData& data);
    void Select(bool on);
    void OnPointerClick(const Pointer&) override;
};

class UILevelSelection : public ChoiceRow {
public:
    // Its object has a `UILevelItem`.
    Template levelItemPrefab;
    Ref<Object> itemParent;
    std::vector<Ref<UILevelItem>> items;
    Ref<UISceneLoader> loader;

    using ChoiceRow::Select;
    void Select(UILevelItem& item);
    // Starts the chosen level.
    void Confirm() override;

private:
    void OnStart() override;
    int Count() const override { return static_cast<int>(items.size()); }
    void Mark(int index, bool on) override;
};

}  // namespace secret_mode

// Choosing a fighter: a row of portraits, stepped through left and right with the direction (or tapped), and
// taken with "Punch" or "Jump". The choice becomes the level's hero (`GlobalGameSettings().Player1Prefab`).
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/menus/choice_row.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

class Text;

namespace secret_mode {

class UICharSelection;
class UISceneLoader;

class UICharSelectionPortrait : public Component, public PointerHandler {
public:
    Template playerPrefab;
    std::string characterName;
    // Shown while this one is chosen.
    Ref<Object> selectedMark;
    bool isSelected = false;
    Ref<UICharSelection> selection;

    void Select(bool on);
    void OnPointerClick(const Pointer&) override;
};

class UICharSelection : public ChoiceRow {
public:
    std::vector<Ref<UICharSelectionPortrait>> portraits;
    // Shows the chosen fighter's name.
    Ref<Text> nameField;
    // Where to go once a fighter is taken; nowhere when empty.
    std::string nextScene;
    Ref<UISceneLoader> loader;
    Event<int> onConfirm;

    using ChoiceRow::Select;
    void Select(UICharSelectionPortrait& portrait);
    void Confirm() override;

private:
    void OnStart() override;
    int Count() const override { return static_cast<int>(portraits.size()); }
    void Mark(int index, bool on) override;
    void OnSelected() override;
};

}  // namespace secret_mode

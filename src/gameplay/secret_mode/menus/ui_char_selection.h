// Choosing a fighter: a row of portraits, stepped through left and right with the direction (or tapped), and
// taken with "Punch" or "Jump". The choice becomes the level's hero (`GlobalGameSettings().Player1Prefab`).
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

class Text;

namespace secret_mode {

enum class BUTTONSTATE;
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

class UICharSelection : public Component {
public:
    std::vector<Ref<UICharSelectionPortrait>> portraits;
    int selected = 0;
    // Shows the chosen fighter's name.
    Ref<Text> nameField;
    // Where to go once a fighter is taken; nowhere when empty.
    std::string nextScene;
    Ref<UISceneLoader> loader;
    std::string selectSFX;
    std::string confirmSFX = "ButtonStart";
    Event<int> onConfirm;

    void Select(int index);
    void Select(UICharSelectionPortrait& portrait);
    void Confirm();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDirection(Vec2 direction, bool doubleTapped);
    void OnAction(const std::string& action, BUTTONSTATE state);

    bool pushed = false;
    bool confirmed = false;
};

}  // namespace secret_mode

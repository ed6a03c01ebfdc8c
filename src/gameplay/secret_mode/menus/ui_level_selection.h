// Choosing a level: one item per entry of `GlobalGameSettings().LevelData`, made from `levelItemPrefab` under
// `itemParent`, stepped through with the direction (or tapped) and started with "Punch" or "Jump".
#pragma once

#include <string>
#include <vector>

#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

class Image;
class Text;

namespace secret_mode {

enum class BUTTONSTATE;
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

class UILevelSelection : public Component {
public:
    // Its object has a `UILevelItem`.
    Template levelItemPrefab;
    Ref<Object> itemParent;
    std::vector<Ref<UILevelItem>> items;
    int selected = 0;
    Ref<UISceneLoader> loader;
    std::string selectSFX;
    std::string confirmSFX = "ButtonStart";

    void Select(int index);
    void Select(UILevelItem& item);
    // Starts the chosen level.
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

/*
 * Builds the rows from the bindings of the current input type and compares that type every frame
 * to notice a change. A rebuild destroys the old rows first, so rows for two devices are never
 * kept together. On a touch screen it makes no rows and shows the note instead.
 */
#include "gameplay/secret_mode/menus/ui_input_list.h"

#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace secret_mode {

void UIInputList::OnStart() { Rebuild(); }

void UIInputList::OnUpdate() {
    const Ref<InputManager> input = inputManager ? inputManager : InputManager::Instance;
    // `shownType` starts at -1, which matches no input type, so a manager that appears after the
    // start still triggers a build.
    if (input && static_cast<int>(input->inputType) != shownType) Rebuild();
}

void UIInputList::Rebuild() {
    for (const Ref<Object>& row : rows) {
        if (row) Destroy(*row);
    }
    rows.clear();
    const Ref<InputManager> input = inputManager ? inputManager : InputManager::Instance;
    if (!input) return;
    // Recorded before the early return below, so a touch screen or an absent row template does not
    // cause a rebuild every frame.
    shownType = static_cast<int>(input->inputType);
    const bool touch = input->inputType == INPUTTYPE::TOUCHSCREEN;
    if (touchNote) touchNote->SetActive(touch);
    const Template* row = Resources::FindTemplate(RowResource);
    if (touch || !row) return;

    Object& parent = list ? *list : Self();
    // Any type that gets this far and is not the joypad uses the keyboard list.
    const auto& controls =
        input->inputType == INPUTTYPE::JOYPAD ? input->joypadControls : input->keyBoardControls;
    for (const InputControl& control : controls) {
        Object& shown = Spawn(*row, parent);
        if (const Ref<Object> label = shown.Find("Label")) {
            if (const Ref<Text> text = label->Get<Text>())
                text->SetText(control.key.Name() + "  " + control.Action);
        }
        const auto icon = actionIcons.find(control.Action);
        // Both the child and an icon for the action are needed; otherwise the row keeps the
        // picture it was spawned with.
        if (const Ref<Object> picture = shown.Find("Icon"); picture && icon != actionIcons.end()) {
            if (const Ref<Image> image = picture->Get<Image>()) image->SetSprite(icon->second);
        }
        rows.push_back(shown);
    }
}

}  // namespace secret_mode

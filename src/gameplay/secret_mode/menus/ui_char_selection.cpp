/*
 * Ties portraits to the shared row logic: a click goes from the portrait to its selection, which
 * finds the index and treats it as a tap. Confirming stores the fighter in the global settings,
 * then announces it and may load the next scene.
 */
#include "gameplay/secret_mode/menus/ui_char_selection.h"

#include "gameplay/secret_mode/flow/level_init.h"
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

void UICharSelection::OnStart() {
    for (const Ref<UICharSelectionPortrait>& portrait : portraits) {
        // A portrait ignores clicks until this link is set.
        if (portrait) portrait->selection = this;
    }
    // Runs the full selection once, so the mark and the name match the starting index.
    Select(selected);
}

void UICharSelection::Mark(int index, bool on) {
    if (portraits[index]) portraits[index]->Select(on);
}

void UICharSelection::OnSelected() {
    if (nameField && portraits[selected]) nameField->SetText(portraits[selected]->characterName);
}

void UICharSelection::Select(UICharSelectionPortrait& portrait) {
    for (size_t i = 0; i < portraits.size(); ++i) {
        // `Tapped` rather than `Select`, so that tapping the chosen portrait again confirms it.
        if (portraits[i].Ptr() == &portrait) Tapped(static_cast<int>(i));
    }
}

void UICharSelection::Confirm() {
    // `confirmed` makes the choice final, and the range check covers an empty row.
    if (confirmed || selected >= Count() || !portraits[selected]) return;
    confirmed = true;
    // Stored before the event and the load, so both find the new hero in place.
    GlobalGameSettings().Player1Prefab = portraits[selected]->playerPrefab;
    PlayConfirm();
    onConfirm.Raise(selected);
    if (loader && !nextScene.empty()) loader->LoadScene(nextScene);
}

}  // namespace secret_mode

/*
 * Steps through the guns and hands the chosen number to the play manager. `Refresh` fills in the
 * name and bars and shows the model at `CurrentIndex`, at creation and after each move. It hides
 * nothing, so each move hides the old model before changing the index. Records and models are
 * separate lists matched by gun number.
 */
#include "frontend/carousels/gun_inventory.h"

#include "frontend/carousels/carousel_stats.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void GunInventory::OnEnable() {
    if (Showroom) Showroom->Show();
}

void GunInventory::OnDisable() {
    if (Showroom) Showroom->Hide();
}

void GunInventory::Refresh() {
    // The two lists are checked apart, so a model without a record still appears, and a record
    // without a model still fills in the text and bars.
    if (CurrentIndex < static_cast<int>(GunsData.size())) {
        if (const Ref<GunStats>& gun = GunsData[CurrentIndex]) {
            if (GunNameText) GunNameText->SetText(gun->Name);
            // Holds references to the panel's own fillers, not copies; the array lasts only for
            // this call.
            const std::pair<const Ref<Image>&, float> bars[] = {{PowerFiller, gun->Power},
                                                                {DamageFiller, gun->Damage},
                                                                {RangeFiller, gun->Range},
                                                                {ReloadFiller, gun->Reload}};
            for (const auto& [filler, amount] : bars) {
                if (filler) filler->SetFillAmount(amount);
            }
        }
    }
    if (CurrentIndex < static_cast<int>(Guns.size()) && Guns[CurrentIndex]) Guns[CurrentIndex]->Show();
}

void GunInventory::HideGun(int index) const {
    if (index < static_cast<int>(Guns.size()) && Guns[index]) Guns[index]->Hide();
}

void GunInventory::NextItem() {
    // The models set the range, not the records: with 4 models, index 3 is the last and a further
    // step does nothing.
    if (CurrentIndex + 1 >= static_cast<int>(Guns.size())) return;
    HideGun(CurrentIndex);
    ++CurrentIndex;
    Refresh();
}

void GunInventory::PreviousItem() {
    if (CurrentIndex <= 0) return;
    HideGun(CurrentIndex);
    --CurrentIndex;
    Refresh();
}

void GunInventory::ResetList() {
    CurrentIndex = 0;
    // Hides them all, not just the current one, and leaves `Refresh` to show gun 0.
    for (int i = 0; i < static_cast<int>(Guns.size()); ++i) HideGun(i);
    Refresh();
}

void GunInventory::SelectGun() {
    Log::Debug("Current Gun Index is {}", CurrentIndex);
    // Without a play manager nothing is equipped and the screen stays open.
    if (!GameManager::Instance) return;
    GameManager& game = *GameManager::Instance;
    game.CurrentGun = CurrentIndex;
    game.CloseInventory();
    game.ActivateGun(CurrentIndex);
}

void GunInventory::Back() {
    if (GameManager::Instance) GameManager::Instance->CloseInventory();
}

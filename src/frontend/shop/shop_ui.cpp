/*
 * Carries out on the shop's screen what the shop decides: texts, upgrade bars, rows of toggles,
 * camera and preview models. The calls keep no record of the selection, so the caller passes the
 * category or item each time. References that are not set are skipped, and the screen may lack
 * parts.
 */
#include "frontend/shop/shop_ui.h"

#include "core/settings/keys.h"
#include "frontend/shop/shop_item.h"
#include "platform/scene/object.h"
#include "platform/sequence/tweens.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace KVShop {

namespace {

// Shared by the move and the turn, so both end together.
constexpr float CameraSeconds = 0.2f;

void Glide(Object& camera, const Object& pose) {
    Tweens::Move(camera, pose.Position(), CameraSeconds).InRealTime();
    Tweens::Rotate(camera, pose.Rotation(), CameraSeconds).InRealTime();
}

}  // namespace

void UpgradeUIItem::SetUI(const ItemUpgrades& upgrades) {
    if (upgradeName) upgradeName->SetText(upgrades.upgradeName);
    if (upgradeImageFill) {
        // The tween reads the bar's present fill, so a bar reused for the next item slides from
        // the old value, say 0.2 to 0.8, rather than from empty.
        Tweens::To(*upgradeImageFill, &Image::FillAmount, &Image::SetFillAmount, upgrades.upgradeValue,
                   FillSeconds)
            .InRealTime();
    }
}

void UpgradesUI::SetUpgrades(const std::vector<ItemUpgrades>& upgradesList) {
    // All bars go first, so none stays from an item with more upgrades. With 5 bars, 3 upgrades
    // leave 2 hidden, and 7 upgrades lose their last 2.
    for (const Ref<UpgradeUIItem>& bar : allUpgradeUIItems) {
        if (bar) bar->Hide();
    }
    for (size_t j = 0; j < upgradesList.size() && j < allUpgradeUIItems.size(); ++j) {
        // An empty slot drops its own upgrade; the later ones keep their places.
        if (!allUpgradeUIItems[j]) continue;
        allUpgradeUIItems[j]->Show();
        allUpgradeUIItems[j]->SetUI(upgradesList[j]);
    }
}

void MainToggleItem::EnableSubToggles(bool enable) {
    for (const Ref<Toggle>& toggle : subCategoryTogglesList) {
        if (!toggle) continue;
        toggle->SetActive(enable);
        if (!enable) continue;
        if (Ref<ToggleItem> item = toggle->Get<ToggleItem>()) item->Toggled(false);
    }
}

// The map's values all point at the first toggle's check mark, which is therefore switched once for each
// owned item.
void MainToggleItem::EnableSubToggles(const std::vector<std::pair<int, int>>& toggleIndexes, bool enable,
                                      int toggleToSwitchOn) {
    // An empty list changes nothing, not even the tint.
    if (toggleIndexes.empty()) return;
    const auto at = [this](int index) -> Ref<Toggle> {
        if (index < 0 || index >= static_cast<int>(subCategoryTogglesList.size())) return {};
        return subCategoryTogglesList[index];
    };
    for (const auto& [key, value] : toggleIndexes) {
        // The key is the place of the toggle to switch, the value the place of the one whose check
        // mark follows.
        if (Ref<Toggle> toggle = at(key)) toggle->SetActive(enable);
        if (Ref<Toggle> toggle = at(value); toggle && toggle->CheckMark())
            toggle->CheckMark()->SetActive(enable);
    }
    // A place outside the row, such as -1, switches none on.
    if (Ref<Toggle> toggle = at(toggleToSwitchOn)) toggle->SetOnSilently(true);
    const Color tint = enable ? colors::Black : colors::White;
    if (weaponImage) weaponImage->SetColor(tint);
    if (weaponText) weaponText->SetColor(tint);
}

void MainToggleItem::CurrentIndexUpdate(int i) { Settings::SetInt(keys::CurrentItemIndex, i); }

void ShopUI::UpdateDescription(const ShopItem* item) {
    if (!item) return;
    if (itemNameText) itemNameText->SetText(item->itemName);
    if (itemDescription) itemDescription->SetText(item->description);
    upgradesUI.SetUpgrades(item->upgradesList);
}

void ShopUI::LerpToFacePosition() {
    if (cameraTransform && camFacePosition) Glide(*cameraTransform, *camFacePosition);
}

void ShopUI::ResetCamToDefaultPos() {
    if (cameraTransform && camDefaultPosition) Glide(*cameraTransform, *camDefaultPosition);
}

void ShopUI::EnableShopObjects(bool enable) {
    for (const Ref<Object>& object : othershopRelatedObjects) {
        if (object) object->SetActive(enable);
    }
}

void ShopUI::EnablePlayerOrBike(ShopItemMainCategory category) {
    // These five models are required together: if one is missing, none is changed. Only the
    // crocodile may be absent.
    if (!player || !Lirra || !Car || !Panther || !Eagle) return;
    // Each model is set on every call, so the category shown before does not matter. For CROCODILE
    // the robot goes off and only the crocodile shows; for MASK only the robot does.
    player->SetActive(!IsFormSkin(category));
    Lirra->SetActive(category == ShopItemMainCategory::VEHICLES);
    Car->SetActive(category == ShopItemMainCategory::VEHICLES2);
    Panther->SetActive(category == ShopItemMainCategory::PANTHER);
    if (Crocodile) Crocodile->SetActive(category == ShopItemMainCategory::CROCODILE);
    Eagle->SetActive(category == ShopItemMainCategory::EAGLE);
}

}  // namespace KVShop

#include "frontend/carousels/coin_carousel.h"

#include <string>

#include "core/settings/keys.h"
#include "frontend/carousels/carousel_stats.h"
#include "frontend/menu/main_menu.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* PricePrefix = "BUY $ ";

template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : Ref<T>();
}

}  // namespace

void CoinCarousel::OnEnable() {
    if (Showroom) Showroom->Show();
    Refresh();
}

void CoinCarousel::OnDisable() {
    if (Showroom) Showroom->Hide();
}

void CoinCarousel::ShowCurrent() {
    const Ref<CarouselEntry> entry = EntryAt(CurrentIndex);
    if (!entry) return;
    // A prize of the daily reward may have come since the record was made.
    if (!entry->IsUnlocked) entry->CheckUnlockStatus();
    if (const Ref<Text> name = NameText()) name->SetText(entry->Name);
    const std::array<float, 4> bars = entry->Bars();
    const std::array<Ref<Image>, 4> fillers = Fillers();
    for (size_t i = 0; i < bars.size(); ++i) {
        if (fillers[i]) fillers[i]->SetFillAmount(bars[i]);
    }
    if (PriceTag) PriceTag->SetText(PricePrefix + std::to_string(entry->UnlockPrice));
    LockedItem(!entry->IsUnlocked);
    if (const Ref<Object> model = ModelAt(CurrentIndex)) model->Show();
    Settings::SetInt(SelectionKey(), CurrentIndex);
    ShowCoins();
}

void CoinCarousel::ShowCoins() const {
    if (CoinsText) CoinsText->SetText(std::to_string(Settings::GetInt(keys::Coins)));
}

void CoinCarousel::LockedItem(bool locked) {
    if (NextButton) NextButton->SetActive(!locked);
    if (BuySingleItemButton) BuySingleItemButton->SetActive(locked);
    if (Locked) Locked->SetActive(locked);
}

void CoinCarousel::HideModel(int index) const {
    if (const Ref<Object> model = ModelAt(index)) model->Hide();
}

void CoinCarousel::Step(int by) {
    const int count = Count();
    if (count == 0) return;
    HideModel(CurrentIndex);
    CurrentIndex = ((CurrentIndex + by) % count + count) % count;
    Refresh();
}

void CoinCarousel::NextItem() { Step(1); }
void CoinCarousel::PreviousItem() { Step(-1); }

void CoinCarousel::ResetList() {
    CurrentIndex = 0;
    for (int i = 0; i < Count(); ++i) HideModel(i);
}

void CoinCarousel::Buy() {
    const Ref<CarouselEntry> entry = EntryAt(CurrentIndex);
    // A second tap before the buttons have changed must not charge twice.
    if (!entry || entry->IsUnlocked) return;
    const int coins = Settings::GetInt(keys::Coins);
    if (coins < entry->UnlockPrice) {
        if (NoCashWindow) NoCashWindow->Show();
        return;
    }
    LockedItem(false);
    entry->UnlockItem();
    Settings::SetInt(keys::Coins, coins - entry->UnlockPrice);
    if (MainMenuController) MainMenuController->UpdateEconomy();
    Settings::SetInt(SelectionKey(), CurrentIndex);
    ShowCoins();
}

Ref<CarouselEntry> CarSelectionController::EntryAt(int index) const { return At(CarsData, index); }
Ref<Object> CarSelectionController::ModelAt(int index) const { return At(CarCharacters, index); }
const char* CarSelectionController::SelectionKey() const { return keys::SelectedCar; }

Ref<CarouselEntry> AnimalSelectionController::EntryAt(int index) const { return At(AnimalsData, index); }
Ref<Object> AnimalSelectionController::ModelAt(int index) const { return At(AnimalsCharacters, index); }
const char* AnimalSelectionController::SelectionKey() const { return keys::SelectedAnimal; }

Ref<CarouselEntry> RobotSelection::EntryAt(int index) const { return At(RobotsData, index); }
Ref<Object> RobotSelection::ModelAt(int index) const { return At(RobotCharacters, index); }
const char* RobotSelection::SelectionKey() const { return keys::SelectedRobot; }

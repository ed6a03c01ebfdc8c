/*
 * Runs the shared carousel on whatever lists and widgets `Own` hands it. Opening the screen or
 * stepping ends in `ShowCurrent`, which fills in the texts and bars, shows the model and stores
 * the selection. Coins and unlock flags live in the settings, and are read again at each refresh.
 * Models are only shown there, so whoever moves `CurrentIndex` must hide the old one first.
 */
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

// Gives an empty reference for an index outside the list, so callers need only one test for a
// missing entry and a short list. It returns a copy, which outlives the temporary lists that `Own`
// makes.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : Ref<T>();
}

// Turns references to a carousel's own record type into references to the shared base, which is
// all that the common code uses.
template <class Entry>
std::vector<Ref<CarouselEntry>> AsEntries(const std::vector<Ref<Entry>>& records) {
    return {records.begin(), records.end()};
}

}  // namespace

void CoinCarousel::OnEnable() {
    if (Showroom) Showroom->Show();
    ShowCurrent();
}

void CoinCarousel::OnDisable() {
    if (Showroom) Showroom->Hide();
}

Ref<CarouselEntry> CoinCarousel::Current() const { return At(Own().entries, CurrentIndex); }

void CoinCarousel::ShowCurrent() {
    // Each call of `Own` builds new lists, so one result serves the whole refresh.
    const Parts own = Own();
    const Ref<CarouselEntry> entry = At(own.entries, CurrentIndex);
    // With no entry here, nothing on the screen changes and the stored selection stays as it was.
    if (!entry) return;
    // A prize of the daily reward may have come since the record was made.
    if (!entry->IsUnlocked) entry->CheckUnlockStatus();
    if (own.name) own.name->SetText(entry->Name);
    const std::array<float, 4> bars = entry->Bars();
    for (size_t i = 0; i < bars.size(); ++i) {
        // Bars and fillers are matched by position alone, and a screen may lack some of the
        // fillers.
        if (own.fillers[i]) own.fillers[i]->SetFillAmount(bars[i]);
    }
    if (PriceTag) PriceTag->SetText(PricePrefix + std::to_string(entry->UnlockPrice));
    LockedItem(!entry->IsUnlocked);
    if (const Ref<Object> model = At(own.models, CurrentIndex)) model->Show();
    Settings::SetInt(own.selectionKey, CurrentIndex);
    ShowCoins();
}

void CoinCarousel::ShowCoins() const {
    if (CoinsText) CoinsText->SetText(std::to_string(Settings::GetInt(keys::Coins)));
}

// Changes only the widgets; the entry's own `IsUnlocked` and its stored flag are left alone.
void CoinCarousel::LockedItem(bool locked) {
    if (NextButton) NextButton->SetActive(!locked);
    if (BuySingleItemButton) BuySingleItemButton->SetActive(locked);
    if (Locked) Locked->SetActive(locked);
}

void CoinCarousel::HideModel(int index) const {
    if (const Ref<Object> model = At(Own().models, index)) model->Hide();
}

void CoinCarousel::Step(int by) {
    const int count = static_cast<int>(Own().entries.size());
    if (count == 0) return;
    // Must come before the index moves, or the old model would stay on the turntable beside the
    // new one.
    HideModel(CurrentIndex);
    // The remainder of a negative number is negative in C++, hence the added count. Of 3 entries,
    // stepping back from 0 gives -1, then 2; stepping on from 2 gives 3, then 0.
    CurrentIndex = ((CurrentIndex + by) % count + count) % count;
    ShowCurrent();
}

void CoinCarousel::NextItem() { Step(1); }
void CoinCarousel::PreviousItem() { Step(-1); }

void CoinCarousel::ResetList() {
    CurrentIndex = 0;
    for (const Ref<Object>& model : Own().models) {
        if (model) model->Hide();
    }
}

void CoinCarousel::Buy() {
    const Ref<CarouselEntry> entry = Current();
    // A second tap before the buttons have changed must not charge twice.
    if (!entry || entry->IsUnlocked) return;
    const int coins = Settings::GetInt(keys::Coins);
    // Coins equal to the price are enough, and leave 0.
    if (coins < entry->UnlockPrice) {
        if (NoCashWindow) NoCashWindow->Show();
        return;
    }
    LockedItem(false);
    entry->UnlockItem();
    Settings::SetInt(keys::Coins, coins - entry->UnlockPrice);
    // Comes after the new total is stored, so that the menu can pick it up.
    if (MainMenuController) MainMenuController->UpdateEconomy();
    Settings::SetInt(Own().selectionKey, CurrentIndex);
    ShowCoins();
}

// The fillers must stand in the order of `CarStats::Bars`: speed, handling, braking, fuel.
CoinCarousel::Parts CarSelectionController::Own() const {
    return {AsEntries(CarsData),
            CarCharacters,
            CarNameText,
            {SpeedFiller, HandlingFiller, BrakingFiller, FuelFiller},
            keys::SelectedCar};
}

CoinCarousel::Parts AnimalSelectionController::Own() const {
    return {AsEntries(AnimalsData),
            AnimalsCharacters,
            AnimalNameText,
            {SpeedFiller, HandlingFiller, BrakingFiller, FuelFiller},
            keys::SelectedAnimal};
}

// Here the order is that of `RobotStats::Bars`: power, damage, range, reload.
CoinCarousel::Parts RobotSelection::Own() const {
    return {AsEntries(RobotsData),
            RobotCharacters,
            RobotNameText,
            {PowerFiller, DamageFiller, RangeFiller, ReloadFiller},
            keys::SelectedRobot};
}

// The main menu's older selection screens: vehicles, animals and robots, stepped through one at a time on a
// turntable, each with its name, four bars and a price in coins. A locked entry offers Buy in place of Next;
// buying takes the price straight from the stored coins. The entry on show is the stored selection.
//
//     carousel.NextButton->Get<Button>()->OnClick.Bind(window, &Object::Hide);  // Next: on with this one
#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

class CarouselEntry;
class CarStats;
class Image;
class MainMenu;
class RobotStats;
class Text;

// What the three share. Each keeps its own names for its lists, texts and bars.
class CoinCarousel : public Component {
public:
    // Reads "BUY $ " and the price.
    Ref<Text> PriceTag;
    // Next goes on with the entry shown; `Locked` covers the model of an entry not yet bought.
    Ref<Object> NextButton, Locked, NoCashWindow, BuySingleItemButton;
    Ref<MainMenu> MainMenuController;
    int CurrentIndex = 0;
    // The stage and its camera, far from the scene: shown only while the carousel is.
    Ref<Object> Showroom;
    // The coins that the player has, when the window covers the menu's own count.
    Ref<Text> CoinsText;

    // One step, round from the last to the first and back.
    void NextItem();
    void PreviousItem();
    // Back to the first, with every model hidden until the next refresh.
    void ResetList();
    // With too few coins, opens `NoCashWindow` and changes nothing.
    void Buy();
    void LockedItem(bool locked);

protected:
    // A carousel's own lists, texts and bars, by the names that it keeps for them.
    struct Parts {
        std::vector<Ref<CarouselEntry>> entries;
        std::vector<Ref<Object>> models;
        Ref<Text> name;
        std::array<Ref<Image>, 4> fillers;
        const char* selectionKey;
    };
    virtual Parts Own() const = 0;

    // Shows the entry at `CurrentIndex`: its name, bars, price, lock and model, and stores the selection.
    void ShowCurrent();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CarouselEntry> Current() const;
    void HideModel(int index) const;
    void ShowCoins() const;
    void Step(int by);
};

class CarSelectionController : public CoinCarousel {
public:
    std::vector<Ref<CarStats>> CarsData;
    std::vector<Ref<Object>> CarCharacters;
    Ref<Text> CarNameText;
    Ref<Image> SpeedFiller, HandlingFiller, BrakingFiller, FuelFiller;

    void UpdateCar() { ShowCurrent(); }

private:
    Parts Own() const override;
};

class AnimalSelectionController : public CoinCarousel {
public:
    std::vector<Ref<CarStats>> AnimalsData;
    std::vector<Ref<Object>> AnimalsCharacters;
    Ref<Text> AnimalNameText;
    Ref<Image> SpeedFiller, HandlingFiller, BrakingFiller, FuelFiller;

    void UpdateAnimal() { ShowCurrent(); }

private:
    Parts Own() const override;
};

class RobotSelection : public CoinCarousel {
public:
    std::vector<Ref<RobotStats>> RobotsData;
    std::vector<Ref<Object>> RobotCharacters;
    Ref<Text> RobotNameText;
    Ref<Image> PowerFiller, DamageFiller, RangeFiller, ReloadFiller;

    void UpdateRobot() { ShowCurrent(); }

private:
    Parts Own() const override;
};

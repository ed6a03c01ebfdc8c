// The entries of the older selection screens: what each vehicle, animal, robot or gun is called and how it
// rates on four bars (0 to 1), and, for the coin carousels, its price and whether it is unlocked.
//
//     auto& car = entry.Add<CarStats>();
//     car.Index = 2;
//     car.Key = keys::CarUnlocked;  // stored as "CarUnlocked2" once bought
#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

// What the coin carousels share of an entry. Its unlock flag is stored under `Key` followed by `Index`.
class CarouselEntry : public Component {
public:
    int Index = 0;
    std::string Name;
    std::string Key;
    // Reads the flag under `Key` alone as well. Buying still stores it under `Key` and `Index`, so both
    // count: otherwise an entry bought in one run would be locked again in the next.
    bool OverRideKeyIndexing = false;
    bool IsUnlocked = false;
    int UnlockPrice = 0;  // coins
    bool DefaultUnlockedItem = false;

    // Unlocked for good.
    void UnlockItem();
    // Unlocks it when its stored flag says so. It never locks it again.
    void CheckUnlockStatus();

    // The four bars, in the order that the carousel shows them.
    virtual std::array<float, 4> Bars() const = 0;

private:
    void OnCreate() override;
};

// A vehicle or an animal.
class CarStats : public CarouselEntry {
public:
    float Speed = 0, Handling = 0, Braking = 0, Fuel = 0;

    std::array<float, 4> Bars() const override { return {Speed, Handling, Braking, Fuel}; }
};

class RobotStats : public CarouselEntry {
public:
    float Power = 0, Damage = 0, Range = 0, Reload = 0;

    std::array<float, 4> Bars() const override { return {Power, Damage, Range, Reload}; }
};

// A gun of the jet robot's carousel; guns cost nothing there.
class GunStats : public Component {
public:
    std::string Name;
    float Power = 0, Damage = 0, Range = 0, Reload = 0;
};

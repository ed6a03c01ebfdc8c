// The jet robot's gun carousel: its guns one at a time on a turntable, with each one's name and four bars.
// It stops at either end. Picking one closes the screen and puts that gun in the robot's hands; gun 0 is
// none. The play manager's `OpenInventory` shows it, with the game's time stopped.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class GunStats;
class Image;
class Text;

class GunInventory : public Component {
public:
    // The models on the turntable and their records, by gun number.
    std::vector<Ref<Object>> Guns;
    std::vector<Ref<GunStats>> GunsData;
    Ref<Text> GunNameText;
    Ref<Image> PowerFiller, DamageFiller, RangeFiller, ReloadFiller;
    int CurrentIndex = 0;
    // The stage and its camera, far from the city: shown only while the carousel is.
    Ref<Object> Showroom;

    void NextItem();
    void PreviousItem();
    void ResetList();
    // Equips the gun on show and closes the screen.
    void SelectGun();
    void Back();

private:
    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void HideGun(int index) const;
};

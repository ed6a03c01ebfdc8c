// The provider that fills every slot with one of the game's own cards. It has nothing to offer until content
// has added a `HouseStudio`, and never puts one full-screen advert over another.
#pragma once

#include "platform/services/adverts/advert_network.h"

class HouseCard;

class HouseNetwork : public AdvertNetwork {
public:
    std::vector<AdapterStatus> Start() override { return {{"House", true}}; }
    void Load(const AdvertPtr& advert) override;
    bool Show(const AdvertPtr& advert) override;

private:
    Ref<HouseCard> onScreen;  // the latest full-screen one
    int cardsShown = 0;
};

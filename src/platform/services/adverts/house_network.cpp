/*
 * Fills adverts with cards made under the `HouseStudio`, which is looked up anew for each load and
 * show. A load can therefore succeed and its show still fail.
 */
#include "platform/services/adverts/house_network.h"

#include "platform/scene/find.h"
#include "platform/services/adverts/house_card.h"

void HouseNetwork::Load(const AdvertPtr& advert) {
    advert->Report(FindComponent<HouseStudio>() ? Advert::News::Loaded : Advert::News::Failed);
}

bool HouseNetwork::Show(const AdvertPtr& advert) {
    const Ref<HouseStudio> studio = FindComponent<HouseStudio>();
    const bool fillsScreen = advert->Request.FillsScreen();
    if (!studio || (fillsScreen && onScreen && onScreen->IsRunning())) return false;

    // The number is taken as the lambda is made, after the refusals above, so a refused show uses
    // none: cards get 0, 1, 2 and so on.
    const Object& card =
        studio->Self().AddChild("HouseCard", [advert, studio, number = cardsShown++](Object& object) {
            studio->Dress(object.Add<HouseCard>(advert, number));
        });
    if (fillsScreen) onScreen = card.Get<HouseCard>();
    return true;
}

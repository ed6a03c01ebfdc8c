// A button that drives the shop by a step of a guide (open, pick the rifles, pick the first, continue, buy)
// rather than by the player's own choice.
#pragma once

#include "frontend/shop/kavrin_shop.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class EventBasedShopButton : public Component {
public:
    // The step and the seconds before the next one: `delay` when `useDelayForNextStep`, else 0.
    static inline Event<KVShop::ShopEventBtnType, float> btnClickedEvent;

    bool useDelayForNextStep = false;
    float delay = 3;
    KVShop::ShopEventBtnType btnType = KVShop::ShopEventBtnType::OPEN;

    void Clicked();

private:
    void OnStart() override;
};

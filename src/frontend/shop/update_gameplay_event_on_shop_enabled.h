// Stops the game's time while the shop is open and lets it run again when it closes.
#pragma once

#include "platform/scene/component.h"

class UpdateGameplayEventOnShopEnabled : public Component {
public:
    void ShopEnabled(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override;
};

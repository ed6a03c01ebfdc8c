// A heads-up button that asks for coins or XP for an advert: through the offer dialog, or straight to the
// advert. It binds its own button when it starts.
#pragma once

#include "platform/scene/component.h"

enum class Buttonis { Xp = 0, Coin = 1 };

class CoinsXpButton : public Component {
public:
    Buttonis ThisButtonUsefor = Buttonis::Coin;
    bool isShowBox = true;

    void Clicked();

private:
    void OnStart() override;
};

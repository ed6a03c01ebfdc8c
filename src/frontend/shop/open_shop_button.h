// A button outside the shop that opens it. In the city it also puts the play's screens away, shop or none.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class OpenShopButton : public Component {
public:
    static inline Event<> buttonClickedEvent;

    void Clicked();

private:
    void OnStart() override;
};

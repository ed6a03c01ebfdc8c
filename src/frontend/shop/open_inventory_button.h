// A button that opens the weapon inventory during play.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class OpenInventoryButton : public Component {
public:
    static inline Event<> buttonClickedEvent;

    void Clicked();

private:
    void OnStart() override;
};

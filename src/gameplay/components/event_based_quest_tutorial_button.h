// A button that tells whoever listens that it was pressed, and how long the next step should wait: for guides
// that advance on a press anywhere in a panel.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class EventBasedQuestTutorialButton : public Component {
public:
    // The seconds to wait, or 0.
    using ButtonClicked = Event<float>;
    static inline ButtonClicked btnClickedEvent;

    bool useDelayForNextStep = false;
    float delay = 3;

    void OnStart() override;

private:
    void Clicked();
};

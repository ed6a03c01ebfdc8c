// A reward popup that swings open when shown and swings shut from its close button. Its animator has the
// states "OpenPanel" and "ClosePanel", and the closing clip raises "PanelClosed" at its end.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;

class RewardPanel : public Component {
public:
    static inline Event<> panelClosedEvent;

    Ref<Animator> m_Animator;

    void ClosePanel();
    // From the closing clip's end.
    void PanelClosed();

private:
    void OnCreate() override;
    void OnEnable() override;
};

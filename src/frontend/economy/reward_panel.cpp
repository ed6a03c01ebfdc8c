/*
 * Plays the opening clip from its start at each enabling and the closing clip on request, and
 * passes that clip's end on through a static event.
 */
#include "frontend/economy/reward_panel.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

void RewardPanel::OnCreate() { m_Animator = Self().Get<Animator>(); }

void RewardPanel::OnEnable() {
    if (m_Animator) m_Animator->PlayFrom("OpenPanel", 0);
}

void RewardPanel::ClosePanel() {
    if (m_Animator) m_Animator->PlayFrom("ClosePanel", 0);
}

void RewardPanel::PanelClosed() {
    if (panelClosedEvent.HasListeners()) panelClosedEvent.Raise();
}

// Shows the game's tips in turn on its object's text, in real time. Each screen goes on from where the last
// one stopped, so that a player sees them all.
#pragma once

#include "platform/ui/widget_part.h"

class TipTicker : public WidgetPart {
private:
    void OnEnable() override { ShowNext(); }
    void OnUpdate() override;
    void Affect(PlacedWidget& placed) const override;

    void ShowNext();
    float Age() const;

    double shownAt = 0;
};

// Makes a dialog or a toast pop up each time it is shown, in real time. Only the picture moves: it can be
// touched, in its final place, from the first frame.
#pragma once

#include "platform/ui/widget_part.h"

namespace theme {

class Entrance : public WidgetPart {
public:
    // Seconds until it fades and hides its object.
    float StaysFor = Infinity;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Affect(PlacedWidget& placed) const override;
    float Age() const;

    double shownAt = 0;
};

}  // namespace theme

// Makes a dialog or a toast pop up each time it is shown, in real time. Only the picture moves: it can be
// touched, in its final place, from the first frame. With a `DeactiveDelayCash` beside it, which hides the
// object, it also fades out just before.
#pragma once

#include "platform/ui/widget_part.h"

namespace theme {

class Entrance : public WidgetPart {
public:
    void OnEnable() override;

private:
    void Affect(PlacedWidget& placed) const override;
    float Age() const;

    double shownAt = 0;
    // Real seconds until it is hidden.
    float staysFor = Infinity;
};

}  // namespace theme

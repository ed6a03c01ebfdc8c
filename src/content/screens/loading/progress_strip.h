// The bottom of the splash and of every loading screen: a heading, a percentage, a bar and changing tips, on
// a shade. It leaves room for an advert in the bottom left corner.
#pragma once

#include "content/screens/theme/bars.h"

struct ProgressStrip {
    Text& heading;
    Text& percentage;
    Object& bar;

    // Makes the bar an empty gauge, with a gleam that runs along its filled part.
    Slider& AddGauge() const;
};

ProgressStrip AddProgressStrip(Object& parent, std::string_view heading);

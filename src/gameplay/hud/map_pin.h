// Keeps a widget over a place in the city as the big map's picture shows it, so that what is laid over the
// picture (the mission board's icons, a guide's button) follows the map's zoom. The widget's parent is the
// widget that shows the picture, kept square.
//
//     AddWidget(overPicture, "Mission").Pin(anchor::Center, {}, {64, 64}).Add<MapPin>().Place = spot;
#pragma once

#include "platform/scene/component.h"

class MapPin : public Component {
public:
    Vec3 Place;

private:
    void OnLateUpdate() override;
};
